/*
 * Shows a company's settings as a column of cards whose controls write into the company, and keeps
 * the cards in step with it. A control's handler stores its value and calls edited(), which
 * updates the warning line and queues a check of the cards. A card compares its shape with the one
 * it was built for and is then refreshed or laid out again. The first cards are built in the
 * constructor; the rest wait in a list, emptied in order as the screen asks or all at once when a
 * control is looked up.
 */
#include "Settings/views/CompanyForm.h"

#include "Accounting/Declarations/views/StatusGuideView.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Settings/CompanySettings.h"
#include "Settings/LogoImport.h"
#include "Settings/views/BrandsCard.h"
#include "Settings/views/CompanyCards.h"
#include "Settings/views/LegalFormPicker.h"
#include "Store/StoreContext.h"
#include "UI/AppearanceFollower.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/DateField.h"
#include "UI/FileChoosers.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/SymbolIcon.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr qreal missingLineSize = 13;
constexpr qreal stepperButtonSize = 22;
constexpr char controlPrefix[] = "company-";

// Controls get their object name here and control() looks them up with it, so both sides use the
// bare name: "siren" becomes "company-siren".
QString controlName(const QString& name)
{
    return QString::fromLatin1(controlPrefix) + name;
}

// The rows the status card shows: the picker, then the line that leads to the guide.
class StatusCard final : public CompanyFormCard {
public:
    using CompanyFormCard::CompanyFormCard;
    QVariant shape() const override
    {
        const Company& company = m_form.company();
        return QVariantList{company.legalFormRaw(), company.activityCategoryRaw()};
    }

protected:
    void fill() override
    {
        setSectionTitle(L("Statut"), QStringLiteral("arrow.left.arrow.right.circle.fill"), Palette::violet());
        const Company& company = m_form.company();
        auto* picker = new LegalFormPicker(legalForm(company), activityCategory(company),
            [this](LegalForm form) { m_form.chooseLegalForm(form); });
        picker->setObjectName(controlName(QStringLiteral("legalForm")));
        rows()->addWidget(picker);
        auto* guideRow = new AdaptiveStack(10, Qt::AlignVCenter);
        guideRow->addWidget(settingsCaption(
            L("EI ou société, micro ou réel, IR ou IS : l'essentiel sur une page, avec votre situation.")));
        // Looked at while the rows are laid out and not part of shape(), so the function has to be
        // set before the card is built for the button to appear.
        if (m_form.showStatusGuide) {
            guideRow->addWidget(makeStatusGuideButton([this] { m_form.showStatusGuide(this); }));
        }
        rows()->addWidget(guideRow);
    }
};

} // namespace

// ---- cards

CompanyFormCard::CompanyFormCard(CompanyForm& form, QWidget* parent)
    : SettingsCard(parent)
    , m_form(form)
{ }

void CompanyFormCard::build()
{
    // The title row stays (the card may set a new one); every other row goes.
    QList<QWidget*> retired;
    // Goes from the last row to the first because takeAt() shifts the rows that follow. With a
    // title and two rows, index 2 goes, then 1, and the title at 0 stays.
    for (int index = rows()->count() - 1; index >= 0; --index) {
        QLayoutItem* item = rows()->itemAt(index);
        if (item->widget() == sectionTitle()) continue;
        rows()->takeAt(index);
        if (QWidget* widget = item->widget()) retired.append(widget);
        delete item;
    }
    for (QWidget* widget : retired) {
        // Until the event loop deletes them, these widgets are still children of the card, so they
        // are hidden to stay off the new rows. A direct delete could destroy a widget that is
        // still handling its own signal.
        widget->hide();
        widget->deleteLater();
    }
    // Recorded before fill(), so a change made to the company while the rows are laid out is still
    // found by the next comparison.
    m_builtShape = shape();
    m_built = true;
    fill();
}

void CompanyFormCard::rebuildIfChanged()
{
    if (!m_built) return;
    if (shape() == m_builtShape) {
        refresh();
        return;
    }
    // Read before build(), which hides the old rows and so takes the focus off them. Focus outside
    // this card gives an empty name and is left where it is.
    const QWidget* focused = QApplication::focusWidget();
    const QString focusedName = focused && isAncestorOf(focused) ? focused->objectName() : QString();
    build();
    refresh();
    // Skipped when the shape is equal, so what isShown() depends on has to be part of shape() or
    // be followed in refresh().
    setVisible(isShown());
    if (!focusedName.isEmpty()) {
        if (auto* again = findChild<QWidget*>(focusedName)) again->setFocus(Qt::OtherFocusReason);
    }
}

// ---- shared controls

namespace CompanyCards {

// Reads the content's name at this moment, so the content must be named first. A field
// "company-siren" gives "box-company-siren"; an unnamed one leaves the box unnamed.
PremiumFieldBox* box(const QString& label, const QString& icon, const QColor& tint, QWidget* content)
{
    auto* field = new PremiumFieldBox(label, icon, tint, content);
    if (!content->objectName().isEmpty())
        field->setObjectName(QStringLiteral("box-") + content->objectName());
    return field;
}

QWidget* labelledRow(const QString& label, QWidget* control)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    QLabel* text = makeWrappedLabel(label, 13, QFont::Normal, Palette::primary());
    tieCaption(text, control);
    layout->addWidget(text, 1);
    layout->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

QCheckBox* checkbox(const QString& name, const QString& text, bool on, std::function<void(bool)> toggled)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(controlName(name));
    box->setFont(styleFont(13));
    // Set before the connection, so creating the box for an option that is on does not call the
    // callback and count as an edit.
    box->setChecked(on);
    QObject::connect(box, &QCheckBox::toggled, box, std::move(toggled));
    return box;
}

QDateEdit* datePicker(const QString& name, const Instant& value, std::function<void(const Instant&)> store)
{
    const Calendar calendar = Calendar::current();
    auto* picker = new DateField(calendar.day(value));
    picker->setObjectName(controlName(name));
    picker->setCalendarPopup(true);
    // Connected once the initial date is in place. A picked day is stored as the start of that
    // day, so the time of day of the first value is not kept; the calendar is read again at that
    // moment.
    QObject::connect(picker, &QDateEdit::userDateChanged, picker,
        [store = std::move(store)](const QDate& day) { store(Calendar::current().startOfDay(day)); });
    return picker;
}

QPushButton* tintedButton(const QString& objectName, const QString& text, const QColor& color)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    PremiumButtonStyle::apply(button, color);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

QWidget* symbolLabel(const QString& icon, const QString& text, const QColor& color, qreal size, int weight)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* symbol = new QLabel;
    setSymbolPixmap(symbol, icon, color, qRound(size + 1), true);
    layout->addWidget(symbol, 0, Qt::AlignTop);
    QLabel* label = makeWrappedLabel(text, size, weight, color);
    label->setObjectName(QStringLiteral("text"));
    layout->addWidget(label, 1);
    return row;
}

} // namespace CompanyCards

SettingsStepper::SettingsStepper(const QString& name, qint64 value, qint64 minimum, qint64 maximum,
    qint64 stepSize, std::function<QString(qint64)> title, QWidget* parent)
    : QWidget(parent)
    , m_value(value)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_step(stepSize)
    , m_titleOf(std::move(title))
{
    setObjectName(controlName(name));
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_title = makeLabel(QString(), 13, QFont::Normal, Palette::primary());
    layout->addWidget(m_title);
    auto* less
        = new CircleIconButton(QStringLiteral("minus"), Palette::gray(), stepperButtonSize, L("Moins"));
    auto* more = new CircleIconButton(QStringLiteral("plus"), Palette::gray(), stepperButtonSize, L("Plus"));
    less->setObjectName(QStringLiteral("less"));
    more->setObjectName(QStringLiteral("more"));
    connect(less, &CircleIconButton::clicked, this, [this] { step(-1); });
    connect(more, &CircleIconButton::clicked, this, [this] { step(1); });
    m_less = less;
    m_more = more;
    layout->addWidget(less);
    layout->addWidget(more);
    layout->addStretch(1);
    // Comes last because it writes to the title and both buttons. The starting value is shown as
    // given, without clamping or a signal.
    display();
}

// Buttons and keys both come through here. When stepped() gives back the present value there is no
// redraw and no signal; otherwise the value is stored first, so a listener that calls value() gets
// the new one.
void SettingsStepper::step(int steps)
{
    const qint64 next = CompanySettings::stepped(m_value, steps, m_step, m_minimum, m_maximum);
    if (next == m_value) return;
    m_value = next;
    display();
    Q_EMIT valueChanged(m_value);
}

void SettingsStepper::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Right || event->key() == Qt::Key_Plus) {
        step(1);
        return;
    }
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Left || event->key() == Qt::Key_Minus) {
        step(-1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsStepper::display()
{
    m_title->setText(m_titleOf(m_value));
    // Its title says the value ("Échéance : 30 jours"): the name a screen reader gives it.
    setAccessibleName(m_title->text());
    m_less->setEnabled(m_value > m_minimum);
    m_more->setEnabled(m_value < m_maximum);
}

// ---- the form

CompanyForm::CompanyForm(Company& company, StoreContext& context, QWidget* parent)
    : QWidget(parent)
    , m_company(company)
    , m_context(context)
    , m_conditionsLanguage(AppLanguage::current())
{
    // Set before the status card is built below, since its fill() decides on the guide button from
    // it. It keeps a reference to the context, which has to outlive the form.
    showStatusGuide = [&context](QWidget* over) { StatusGuideView::present(over, &context); };
    // It grows downwards as its cards come: what it showed stays as it was painted.
    setAttribute(Qt::WA_StaticContents);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(cardSpacing);

    // The status and identity cards fill the first screenful and are built now; the others wait,
    // hidden and outside the column, until the screen asks for them.
    const auto add = [&](CompanyFormCard* card, const QString& name, bool now) {
        card->setObjectName(QStringLiteral("card-") + name);
        // Waiting cards are listed too, so edited() reaches them; rebuildIfChanged() returns at
        // once until they are built.
        m_cards.append(card);
        if (now) {
            card->build();
            card->refresh();
            if (!card->isShown()) card->hide();
            column->addWidget(card);
            return;
        }
        card->setParent(this);
        card->hide();
        m_waiting.append([card] {
            card->build();
            card->refresh();
            return card;
        });
    };
    // Built while m_missing is still null, so nothing in this card's build may call edited(),
    // which writes to that label.
    add(makeStatusCard(*this), QStringLiteral("status"), true);

    // Outside any card, and only while something is missing.
    m_missingRow = new QWidget;
    auto* missingLayout = new QHBoxLayout(m_missingRow);
    missingLayout->setContentsMargins(0, 0, 0, 0);
    missingLayout->setSpacing(6);
    auto* warning = new QLabel;
    warning->setPixmap(symbolPixmap(QStringLiteral("exclamationmark.triangle.fill"), Palette::orange(),
        qRound(missingLineSize + 1), devicePixelRatioF(), true));
    missingLayout->addWidget(warning, 0, Qt::AlignTop);
    m_missing = makeWrappedLabel(QString(), missingLineSize, QFont::DemiBold, Palette::orange());
    m_missing->setObjectName(QStringLiteral("missingIdentification"));
    missingLayout->addWidget(m_missing, 1);
    column->addWidget(m_missingRow);

    add(makeIdentityCard(*this), QStringLiteral("identity"), true);
    // The brands card is not put in m_cards, so edited() and card() pass it by. Its turn comes
    // between the identity and contact cards, and m_brands stays null until then.
    m_waiting.append([this] {
        m_brands = new BrandsCard(m_context);
        return m_brands;
    });
    add(makeContactCard(*this), QStringLiteral("contact"), false);
    add(makeActivityCard(*this), QStringLiteral("activity"), false);
    add(makeAccountingCard(*this), QStringLiteral("accounting"), false);
    add(makeConditionsCard(*this), QStringLiteral("conditions"), false);

    // The starting point for edited(): without it, the first edit of a plain text would be
    // signalled as a change of regime.
    m_regime = QVariantList{company.legalFormRaw(), company.activityCategoryRaw(), company.vatFranchise()};
    refreshMissingLine();
}

bool CompanyForm::buildWaiting()
{
    if (m_waiting.isEmpty()) return false;
    // Taken off the list before it runs, so a builder that came back into buildWaiting() would go
    // on to the next card and not build this one twice.
    QWidget* card = m_waiting.takeFirst()();
    auto* column = static_cast<QVBoxLayout*>(layout());
    auto* formCard = qobject_cast<CompanyFormCard*>(card);
    // With the form off screen, or nothing to show, the card goes in plainly. Even a hidden card
    // takes its place in the column, ready for a later rebuild to show it there. The cast gives
    // null for a card of another type, which is then shown.
    if (!isVisible() || (formCard && !formCard->isShown())) {
        column->addWidget(card);
        card->setVisible(!formCard || formCard->isShown());
    } else {
        insertShown(*column, column->count(), *card);
    }
    return true;
}

void CompanyForm::buildNextCard()
{
    if (buildWaiting() && isVisible()) Q_EMIT cardsBuilt();
}

void CompanyForm::buildAllCards()
{
    bool built = false;
    while (buildWaiting())
        built = true;
    // One signal covers the whole batch, and none is sent if nothing was waiting, so lookups such
    // as control() can call this repeatedly.
    if (built && isVisible()) Q_EMIT cardsBuilt();
}

BrandsCard* CompanyForm::brandsCard()
{
    buildAllCards();
    return m_brands;
}

CompanyFormCard* CompanyForm::card(const QString& name)
{
    buildAllCards();
    for (CompanyFormCard* card : m_cards) {
        if (card->objectName() == QStringLiteral("card-") + name) return card;
    }
    return nullptr;
}

// The company's text is read once, at creation. textEdited comes from the user's typing and not
// from setText(), so filling the field from code neither writes back nor calls edited().
QLineEdit* CompanyForm::textField(const QString& name, const QString& placeholder, Getter get, Setter set)
{
    auto* field = new QLineEdit((m_company.*get)());
    field->setObjectName(controlName(name));
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    connect(field, &QLineEdit::textEdited, this, [this, set](const QString& text) {
        (m_company.*set)(text);
        edited();
    });
    return field;
}

// The warning line follows at once, the cards when the event loop turns. regimeChanged() goes out
// in between, so a listener finds the company up to date but the cards possibly still as they
// were. Several edits in a row queue several checks; once a card is rebuilt, the later ones find
// its shape equal and just refresh it.
void CompanyForm::edited()
{
    refreshMissingLine();
    for (CompanyFormCard* card : m_cards) {
        // The control that made the change may be among the rows laid out again: once it is done.
        QMetaObject::invokeMethod(card, &CompanyFormCard::rebuildIfChanged, Qt::QueuedConnection);
    }
    const QVariant regime
        = QVariantList{m_company.legalFormRaw(), m_company.activityCategoryRaw(), m_company.vatFranchise()};
    if (regime != m_regime) {
        m_regime = regime;
        Q_EMIT regimeChanged();
    }
}

void CompanyForm::refreshMissingLine()
{
    // A business that charges VAT cannot issue without its VAT number: the line says so too.
    QStringList missing;
    for (CompanyField field : missingForIssuing(m_company, !m_company.vatFranchise()))
        missing.append(missingItemName(field, legalForm(m_company)));
    const std::optional<QString> line = CompanySettings::missingIdentificationLine(missing);
    m_missing->setText(line.value_or(QString()));
    m_missingRow->setVisible(line.has_value());
}

// Choosing the current form asks nothing. Another one is put aside, and the company keeps its
// status until confirmLegalForm().
void CompanyForm::chooseLegalForm(LegalForm form)
{
    if (form == legalForm(m_company)) return;
    m_pendingLegalForm = form;
    presentStatusConfirmation();
}

void CompanyForm::presentStatusConfirmation()
{
    // Title and message follow the choice: each choice asks through an alert of its own.
    if (m_statusAlert) {
        m_statusAlert->setPresented(false);
        m_statusAlert->deleteLater();
    }
    const LegalForm current = legalForm(m_company);
    const LegalForm target = m_pendingLegalForm.value_or(current);
    m_statusAlert = premiumAlert(this, CompanySettings::statusChangeTitle(current, target),
        CompanySettings::statusChangeMessage(current, target, activityCategory(m_company)),
        L("Changer de statut"), false, QStringLiteral("arrow.triangle.swap"), true,
        [this] { confirmLegalForm(); });
    // Closing the alert without confirming leaves nothing to undo, since the company has not been
    // touched: forgetting the choice is enough.
    connect(m_statusAlert, &PremiumAlertModifier::presentedChanged, this, [this](bool presented) {
        if (!presented) m_pendingLegalForm.reset();
    });
    m_statusAlert->setPresented(true);
}

void CompanyForm::confirmLegalForm()
{
    if (m_pendingLegalForm) setLegalForm(m_company, *m_pendingLegalForm);
    m_pendingLegalForm.reset();
    // Saved at once, where textField() leaves its edit for a later save. A failure is shown by
    // save(), and edited() runs regardless because the company object already holds the new form.
    save();
    edited();
}

void CompanyForm::cancelLegalForm()
{
    if (m_statusAlert && m_statusAlert->isPresented()) m_statusAlert->setPresented(false);
    m_pendingLegalForm.reset();
}

void CompanyForm::setConditionsLanguage(AppLanguage language)
{
    if (language == m_conditionsLanguage) return;
    m_conditionsLanguage = language;
    // Nothing in the company changes here, but the conditions card has the language as its shape,
    // and edited() is what gets it laid out again.
    edited();
}

void CompanyForm::chooseLogoFile()
{
    const QString path = FileChoosers::chooseFileToOpen(
        this, FileKind::logo, L("Choisir un logo"), LogoImport::fileFilter());
    if (!path.isEmpty()) importLogoFile(path);
}

bool CompanyForm::importLogoFile(const QString& path)
{
    const auto prepared = LogoImport::fromFile(path);
    // A refused file leaves the company's present logo in place and sets the message; an accepted
    // one clears it. edited() runs in both cases, since the message can change without the logo.
    m_logoError = prepared ? QString() : message(prepared.error());
    if (prepared) m_company.setLogoData(*prepared);
    edited();
    return prepared.has_value();
}

bool CompanyForm::importLogoBytes(const QByteArray& bytes)
{
    const auto prepared = LogoImport::prepare(bytes);
    m_logoError = prepared ? QString() : message(prepared.error());
    if (prepared) m_company.setLogoData(*prepared);
    edited();
    return prepared.has_value();
}

std::expected<void, StoreError> CompanyForm::save()
{
    const auto saved = m_context.save();
    // The failure is shown here and also returned, so a caller needs no message of its own.
    if (!saved)
        showFailure(
            this, L("Les réglages de l'entreprise n'ont pas pu être enregistrés"), message(saved.error()));
    return saved;
}

QWidget* CompanyForm::control(const QString& name)
{
    buildAllCards();
    return findChild<QWidget*>(controlName(name));
}

bool CompanyForm::focusField(CompanyField field)
{
    // The cards still waiting, and the rows laid out again by a pending change, are in place first.
    buildAllCards();
    // Done directly, because the rebuild queued by edited() may not have run and the field asked
    // for may depend on it. When the queued call comes, the shape is equal and the rows are not
    // replaced again.
    for (CompanyFormCard* card : m_cards)
        card->rebuildIfChanged();
    QWidget* target = control(CompanySettings::focusTarget(field, m_company.addressLine1()));
    // The rows may be laid out without a VAT number field; the franchise control then takes the
    // focus, if there is one.
    if (!target && field == CompanyField::vatNumber) target = control(QStringLiteral("vatFranchise"));
    if (!target) return false;
    target->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(target)) line->selectAll();
    Q_EMIT focusRequested(target);
    return true;
}

// ---- the status card

CompanyFormCard* makeStatusCard(CompanyForm& form)
{
    return new StatusCard(form);
}

} // namespace tavolin
