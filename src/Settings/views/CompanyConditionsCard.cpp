// The default-conditions card of the company form: payment term and quote validity, and the three
// printed texts of each document language.
#include "Documents/Engine/CompanyTexts.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Settings/CompanySettings.h"
#include "Settings/views/CompanyCards.h"
#include "Settings/views/CompanyForm.h"
#include "UI/Environment.h"
#include "UI/FormControls.h"
#include "UI/GrowingTextField.h"
#include "UI/KeyboardAccess.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavolin {

using namespace CompanyCards;

namespace {

// Reads the company when its rows are laid out and has no refresh() of its own, so a value changed
// elsewhere shows up here once the card is laid out again.
class ConditionsCard final : public CompanyFormCard {
public:
    using CompanyFormCard::CompanyFormCard;
    // The language alone decides the rows. Moving a stepper or typing a text keeps the shape
    // equal, so rebuildIfChanged() leaves the rows in place and the cursor where it is.
    QVariant shape() const override { return int(m_form.conditionsLanguage()); }

protected:
    void fill() override
    {
        setSectionTitle(L("Conditions par défaut"), QStringLiteral("doc.plaintext.fill"), Palette::blue());
        Company& company = m_form.company();
        const AppLanguage language = m_form.conditionsLanguage();

        auto* steppers = new AdaptiveStack(20, Qt::AlignVCenter);
        // The term may go down to 0 days, where the less button is disabled. The stepper signals
        // after a real move, so laying out the card writes nothing to the company.
        auto* term = new SettingsStepper(QStringLiteral("paymentTermDays"), company.paymentTermDays(), 0,
            CompanySettings::paymentTermMaximum, 1, CompanySettings::paymentTermTitle);
        connect(term, &SettingsStepper::valueChanged, this, [this](qint64 days) {
            m_form.company().setPaymentTermDays(days);
            m_form.edited();
        });
        auto* validity = new SettingsStepper(QStringLiteral("quoteValidityDays"), company.quoteValidityDays(),
            CompanySettings::quoteValidityMinimum, CompanySettings::quoteValidityMaximum, 1,
            CompanySettings::quoteValidityTitle);
        connect(validity, &SettingsStepper::valueChanged, this, [this](qint64 days) {
            m_form.company().setQuoteValidityDays(days);
            m_form.edited();
        });
        // The two steppers side by side on the leading side, not spread over the card.
        for (SettingsStepper* stepper : {term, validity}) {
            // Maximum takes the size hint as the upper limit, so the stretch that ends a stepper's
            // own layout gets no spare width.
            stepper->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
            steppers->addWidget(stepper);
        }
        rows()->addWidget(steppers, 0, Qt::AlignLeft);

        QList<PremiumSegmented::Option> languages;
        for (AppLanguage option : AppLanguage::allCases())
            languages.append(
                {int(option), CompanySettings::conditionsLanguageLabel(option, Environment::isCompact())});
        auto* choice = new PremiumSegmented(int(language), languages, Palette::blue(), false);
        choice->setObjectName(QStringLiteral("company-conditionsLanguage"));
        choice->setAccessibleName(L("Langue des conditions"));
        // The option's int comes back in the QVariant and becomes the language again. The form
        // answers with edited(), whose rebuild is queued, so this control is replaced after its
        // signal has returned.
        connect(choice, &PremiumSegmented::selectionChanged, this, [this](const QVariant& value) {
            m_form.setConditionsLanguage(AppLanguage::Case(value.toInt()));
        });
        rows()->addWidget(choice, 0, Qt::AlignLeft);

        const bool french = language == AppLanguage::french;
        if (!french) {
            // clang-format off
            rows()->addWidget(settingsCaption(L("Sur un devis ou une facture dans cette langue, le texte français reste imprimé, suivi de cette traduction (loi n° 94-665 du 4 août 1994, art. 2).")));
            // clang-format on
        }
        // Empty for French, which leaves the discount field without a placeholder; the footer gets
        // an example of its own instead.
        const QString translation = french ? QString() : L("Traduction (facultatif)");

        auto* penalty = new GrowingTextField(
            CompanyTexts::text(company, CompanyTextKind::latePenalty, language), translation, 1, 3, false);
        penalty->setObjectName(QStringLiteral("company-latePenalty"));
        // The language is captured by value. Between a change of language and the queued rebuild,
        // these fields still stand for the old one, and what is typed then must go to the texts
        // they were built for.
        connect(penalty, &GrowingTextField::edited, this, [this, language](const QString& text) {
            CompanyTexts::setText(m_form.company(), text, CompanyTextKind::latePenalty, language);
            m_form.edited();
        });
        rows()->addWidget(box(
            L("Pénalités de retard"), QStringLiteral("exclamationmark.circle"), Palette::orange(), penalty));
        rows()->addWidget(box(L("Escompte"), QStringLiteral("percent"), Palette::teal(),
            line(QStringLiteral("discount"), CompanyTextKind::discount, language, translation)));
        rows()->addWidget(
            box(L("Pied de page (facultatif)"), QStringLiteral("text.append"), Palette::violet(),
                line(QStringLiteral("footer"), CompanyTextKind::footer, language,
                    french ? L("Ex. : Membre d'une association agréée") : translation)));
    }

private:
    // The name is set here, before box() reads it: "discount" gives the field "company-discount"
    // and its box "box-company-discount". The prefix has to match the one CompanyForm::control()
    // puts before a name.
    QLineEdit* line(
        const QString& name, CompanyTextKind kind, AppLanguage language, const QString& placeholder)
    {
        auto* field = new QLineEdit(CompanyTexts::text(m_form.company(), kind, language));
        field->setObjectName(QStringLiteral("company-") + name);
        field->setPlaceholderText(placeholder);
        field->setFrame(false);
        connect(field, &QLineEdit::textEdited, this, [this, kind, language](const QString& text) {
            CompanyTexts::setText(m_form.company(), text, kind, language);
            m_form.edited();
        });
        return field;
    }
};

} // namespace

// The card comes back without a parent and without rows: CompanyForm takes it into its widget tree
// and calls build() when its turn comes.
CompanyFormCard* makeConditionsCard(CompanyForm& form)
{
    return new ConditionsCard(form);
}

} // namespace tavolin
