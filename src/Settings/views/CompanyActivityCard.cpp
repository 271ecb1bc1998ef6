// The activity card of the company form: activity or category of operations, declaration rhythm,
// activity start, VAT franchise and its rows, start-up exemption and custom contribution rate.
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/OperationCategory.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Settings/CompanySettings.h"
#include "Settings/views/CompanyCards.h"
#include "Settings/views/CompanyForm.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavolin {

using namespace CompanyCards;

namespace {

constexpr qreal rateWidth = 200;

// The selection and the label are passed separately, so the caller must make them agree. The name
// gets the "company-" prefix here and is given without it. The menu keeps its natural size unless
// the caller sets another policy, as the default VAT rate does.
PremiumPicker* picker(const QString& name, const QVariant& selection, const QString& label, bool boxed,
    const QList<PremiumPicker::Option>& options)
{
    auto* menu = new PremiumPicker(selection, label, boxed, std::nullopt, options);
    menu->setObjectName(QStringLiteral("company-") + name);
    menu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return menu;
}

// fill() chooses the rows from the legal form, the VAT franchise and two optional values; the
// handlers write to the company and then call edited(), leaving it to a new build to add or remove
// rows. shape() holds the facts such a build depends on, and refresh() takes care of the one
// caption that follows typed text.
class ActivityCard final : public CompanyFormCard {
public:
    using CompanyFormCard::CompanyFormCard;
    QVariant shape() const override
    {
        // Holds what selects the rows, and the values behind the menus, whose labels are set at
        // building. Optional values count by their presence: ticking the ACRE box turns false into
        // true and changes the shape, while moving its end date does not. The activity start, the
        // debits option and the VAT mention are absent because their own controls already display
        // them and no row appears or disappears with them.
        const Company& company = m_form.company();
        return QVariantList{company.legalFormRaw(), company.activityCategoryRaw(), company.vatFranchise(),
            company.acreEnd().has_value(), company.customContributionRateBP().has_value(),
            company.declarationPeriodRaw(), company.vatReturnPeriodRaw(), company.defaultVATRateBP()};
    }

    void refresh() override
    {
        // The caption depends on the wording of the mention, which changes while the user types.
        // Showing or hiding it here leaves the text field in place. The pointer is null outside
        // the franchise, where the caption does not exist.
        if (m_caption2027)
            m_caption2027->setVisible(CompanySettings::shows2027Caption(m_form.company().vatMention()));
    }

protected:
    void fill() override
    {
        // This reference serves the building only; the handlers ask the form for the company again
        // when they run.
        Company& company = m_form.company();
        const LegalForm form = legalForm(company);
        const ActivityCategory activity = activityCategory(company);
        setSectionTitle(CompanySettings::activityCardTitle(form), QStringLiteral("building.columns.fill"),
            Palette::green());
        // Reset first, since only the franchise branch sets it: switching to VAT must not leave
        // refresh() with the caption of an earlier fill.
        m_caption2027 = nullptr;

        if (isCompany(form)) {
            // A company chooses between two categories only, derived from the stored activity:
            // bicSales shows as goods, and every other activity shows as services. The choice goes
            // back through setOperationCategory(), not directly into the activity.
            const OperationCategory operations = activity == ActivityCategory::bicSales
                ? OperationCategory::goods
                : OperationCategory::services;
            auto* menu = picker(QStringLiteral("operationCategory"), int(operations), label(operations), true,
                {{int(OperationCategory::services), label(OperationCategory::services)},
                    {int(OperationCategory::goods), label(OperationCategory::goods)}});
            // The enum travels through the picker as an int, as in the other enum menus of this
            // card, so the values offered and the cast back must use the same enum.
            connect(menu, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
                setOperationCategory(m_form.company(), OperationCategory(value.toInt()));
                m_form.edited();
            });
            rows()->addWidget(labelledRow(L("Catégorie des opérations"), menu));
        } else {
            // Outside a company, every activity category is offered, in the order allCases() gives
            // them.
            QList<PremiumPicker::Option> options;
            for (ActivityCategory category : allCases<ActivityCategory>())
                options.append({int(category), label(category)});
            auto* menu
                = picker(QStringLiteral("activityCategory"), int(activity), label(activity), true, options);
            connect(menu, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
                setActivityCategory(m_form.company(), ActivityCategory(value.toInt()));
                m_form.edited();
            });
            // The label above the menu when the two do not fit side by side.
            auto* fitting = new AdaptiveStack(6, Qt::AlignVCenter);
            QLabel* caption = new QLabel(L("Catégorie d'activité"));
            caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            // The caption and the menu are separate widgets here, not made by labelledRow(), so
            // they have to be tied by hand.
            tieCaption(caption, menu);
            fitting->addWidget(caption);
            fitting->addWidget(menu);
            rows()->addWidget(fitting);
            if (form == LegalForm::eiReal)
                rows()->addWidget(settingsCaption(bookkeepingSummary(accountingBasis(company))));
            if (form == LegalForm::ei) {
                // The company stores a raw value: declarationPeriod() turns it into the enum for
                // the menu, and rawValue() turns the choice back before it is stored.
                const DeclarationPeriod period = declarationPeriod(company);
                auto* rhythm = picker(QStringLiteral("declarationPeriod"), int(period), label(period), true,
                    {{int(DeclarationPeriod::monthly), label(DeclarationPeriod::monthly)},
                        {int(DeclarationPeriod::quarterly), label(DeclarationPeriod::quarterly)}});
                connect(rhythm, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
                    m_form.company().setDeclarationPeriodRaw(rawValue(DeclarationPeriod(value.toInt())));
                    m_form.edited();
                });
                rows()->addWidget(labelledRow(L("Déclaration du chiffre d'affaires"), rhythm));
            }
        }

        rows()->addWidget(labelledRow(L("Début d'activité"),
            datePicker(QStringLiteral("activityStart"), company.activityStart(), [this](const Instant& day) {
                // Changes the start alone. An ACRE end computed earlier from the previous start is
                // not recomputed by this handler.
                m_form.company().setActivityStart(day);
                m_form.edited();
            })));
        rows()->addWidget(checkbox(QStringLiteral("vatFranchise"), L("Franchise en base de TVA"),
            company.vatFranchise(), [this](bool on) {
                // This switch decides between the two sets of rows below, the mention for a
                // franchise or the VAT number, rate and return period otherwise. Nothing is erased
                // on switching here, so the fields of the other set keep their stored values.
                m_form.company().setVatFranchise(on);
                m_form.edited();
            }));
        if (company.vatFranchise())
            fillFranchiseRows();
        else
            fillVATRows(form);

        // clang-format off
        rows()->addWidget(settingsCaption(CompanySettings::operationNote(activity, AppLanguage::current())));
        // clang-format on
        if (form == LegalForm::ei) fillContributionRows(activity);
    }

private:
    // The text field is given the company's getter and setter, so it needs no handler here.
    // Whether the caption is visible is settled by refresh().
    void fillFranchiseRows()
    {
        rows()->addWidget(
            box(L("Mention portée sur les documents"), QStringLiteral("text.quote"), Palette::green(),
                m_form.textField(
                    QStringLiteral("vatMention"), QString(), &Company::vatMention, &Company::setVatMention)));
        m_caption2027 = settingsCaption(CompanySettings::caption2027());
        m_caption2027->setObjectName(QStringLiteral("company-caption2027"));
        rows()->addWidget(m_caption2027);
    }

    // The rows for a company that charges VAT. Like the franchise rows, they use the stored values
    // as they are and fill in nothing on their own.
    void fillVATRows(LegalForm form)
    {
        Company& company = m_form.company();
        rows()->addWidget(settingsCaption(CompanySettings::outsideFranchiseCaption(form)));
        auto* numbers = new AdaptiveStack(12, Qt::AlignVCenter);
        numbers->addWidget(
            box(L("N° de TVA intracommunautaire (obligatoire)"), QStringLiteral("number"), Palette::green(),
                m_form.textField(QStringLiteral("vatNumber"), QStringLiteral("FR…"), &Company::vatNumber,
                    &Company::setVatNumber)));
        const QLocale& locale = AppLanguage::current().locale();
        QList<PremiumPicker::Option> rates;
        // Each option carries the rate as a number and its text in the current language. The
        // menu's own label is made from the stored rate, not looked up among the options, so a
        // rate absent from the choices still has a text.
        for (qint64 rate : CompanySettings::vatRateChoices())
            rates.append({rate, percentText(rate, locale)});
        auto* rate = picker(QStringLiteral("defaultVATRate"), company.defaultVATRateBP(),
            percentText(company.defaultVATRateBP(), locale), false, rates);
        connect(rate, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
            // Read back as a 64-bit integer, the type in which the options hold the rate.
            m_form.company().setDefaultVATRateBP(value.toLongLong());
            m_form.edited();
        });
        // Replaces the fixed width set by picker(), so the menu fills its box, whose width is
        // governed by rateWidth.
        rate->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        numbers->addWidget(new RegularWidth(
            rateWidth, box(L("Taux par défaut"), QStringLiteral("percent"), Palette::green(), rate)));
        rows()->addWidget(numbers);

        const VATReturnPeriod period = vatReturnPeriod(company);
        auto* returns = picker(QStringLiteral("vatReturnPeriod"), int(period), label(period), true,
            {{int(VATReturnPeriod::quarterly), label(VATReturnPeriod::quarterly)},
                {int(VATReturnPeriod::monthly), label(VATReturnPeriod::monthly)}});
        connect(returns, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
            // Stored as a raw value like the declaration rhythm, but in a field of its own: the
            // two periods are independent of each other.
            m_form.company().setVatReturnPeriodRaw(rawValue(VATReturnPeriod(value.toInt())));
            m_form.edited();
        });
        rows()->addWidget(labelledRow(L("Déclaration de TVA (CA3)"), returns));
        // clang-format off
        rows()->addWidget(settingsCaption(L("À partir du 1er janvier 2027 (fin du régime simplifié et de la CA12 annuelle) : trimestrielle jusqu'à 1 million d'euros de chiffre d'affaires, mensuelle au-delà ou sur option. Récapitulatif par période dans Déclarations.")));
        // clang-format on
        rows()->addWidget(
            checkbox(QStringLiteral("vatOnDebits"), L("Option pour le paiement de la TVA d'après les débits"),
                company.vatOnDebits(), [this](bool on) {
                    // No other row depends on this option, so the box's own state is enough and
                    // shape() does not mention it.
                    m_form.company().setVatOnDebits(on);
                    m_form.edited();
                }));
        rows()->addWidget(settingsCaption(CompanySettings::debitsCaption()));
    }

    // Two optional values each serve as a switch and as a value: present, the box is ticked and
    // its rows exist; empty, neither. Called for LegalForm::ei only.
    void fillContributionRows(ActivityCategory activity)
    {
        Company& company = m_form.company();
        rows()->addWidget(checkbox(QStringLiteral("acre"), L("Bénéficiaire de l'ACRE"),
            company.acreEnd().has_value(), [this](bool on) {
                Company& company = m_form.company();
                // Ticking computes an end date from the activity start. Unticking drops the date,
                // so an end adjusted by hand is replaced by the computed one at the next tick. The
                // reduction is stored apart and is not reset here.
                company.setAcreEnd(on ? std::optional(CompanySettings::acreEndFromActivityStart(
                                       company.activityStart(), Calendar::current()))
                                      : std::nullopt);
                m_form.edited();
            }));
        // The end date and the reduction come as a pair and both hang on the end date being set;
        // the reduction alone shows nothing.
        if (const std::optional<Instant> end = company.acreEnd()) {
            rows()->addWidget(labelledRow(
                L("Fin de l'ACRE"), datePicker(QStringLiteral("acreEnd"), *end, [this](const Instant& day) {
                    m_form.company().setAcreEnd(day);
                    m_form.edited();
                })));
            // Runs from 0 to acreMaximumBP in steps of acreStepBP, starting from the stored
            // reduction.
            auto* reduction = new SettingsStepper(QStringLiteral("acreReduction"), company.acreReductionBP(),
                0, CompanySettings::acreMaximumBP, CompanySettings::acreStepBP,
                CompanySettings::acreReductionTitle);
            connect(reduction, &SettingsStepper::valueChanged, this, [this](qint64 value) {
                m_form.company().setAcreReductionBP(value);
                m_form.edited();
            });
            rows()->addWidget(reduction);
        }
        // Given an empty callback because the handler connected below must hold the box itself to
        // be able to untick it.
        auto* custom = checkbox(QStringLiteral("customRate"), L("Taux de cotisation personnalisé"),
            company.customContributionRateBP().has_value(), [](bool) {});
        // The activity is captured as it was when the card was built. That stays correct as long
        // as a change of activity leads to a new build, and shape() includes the raw activity.
        connect(custom, &QCheckBox::toggled, this, [this, activity, custom](bool on) {
            Company& company = m_form.company();
            // The custom rate starts from the one in force today for the activity, so ticking the
            // box alone does not change the rate applied. Unticking forgets the custom rate.
            company.setCustomContributionRateBP(on
                    ? CompanySettings::currentSocialRate(activity, Instant::now(), Calendar::current())
                    : std::nullopt);
            // Without a rate in force for the activity the switch stays off.
            if (on && !company.customContributionRateBP()) {
                // Keeps the untick silent: otherwise the handler would run again with `on` false,
                // store an empty rate a second time and call edited() twice.
                const QSignalBlocker quiet(custom);
                custom->setChecked(false);
            }
            m_form.edited();
        });
        rows()->addWidget(custom);
        // The stepper exists only with a custom rate. Stepping down to 0 stores 0, which is still
        // a rate: the box stays ticked and the row stays. Only the box can empty the value.
        if (const std::optional<qint64> rate = company.customContributionRateBP()) {
            auto* social = new SettingsStepper(QStringLiteral("socialRate"), *rate, 0,
                CompanySettings::socialRateMaximumBP, CompanySettings::socialRateStepBP,
                CompanySettings::socialRateTitle);
            connect(social, &SettingsStepper::valueChanged, this, [this](qint64 value) {
                m_form.company().setCustomContributionRateBP(value);
                m_form.edited();
            });
            rows()->addWidget(social);
        }
        rows()->addWidget(settingsCaption(CompanySettings::scalesCaption(), 11));
    }

    // Set in fillFranchiseRows(), null in the VAT case. It points to a widget laid out in the rows
    // and does not own it.
    QLabel* m_caption2027 = nullptr;
};

} // namespace

// Gives other code the card as a CompanyFormCard; ActivityCard itself cannot be named outside this
// unnamed namespace.
CompanyFormCard* makeActivityCard(CompanyForm& form)
{
    return new ActivityCard(form);
}

} // namespace tavolin
