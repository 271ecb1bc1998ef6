// The accounting card of the company form: the fiscal year under accrual bookkeeping, and the chart
// of accounts of the accountant's export.
#include "Foundation/FiscalYearCheck.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Settings/CompanySettings.h"
#include "Settings/views/CompanyCards.h"
#include "Settings/views/CompanyForm.h"
#include "UI/ButtonStyles.h"
#include "UI/Divider.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavolin {

using namespace CompanyCards;

namespace {

// The hairline of the style kit at half its opacity.
constexpr qreal dividerOpacity = 0.06;

// Feeds the company's dates to the check. The closing day goes in as stored, not as the menu shows
// it. refresh() uses the result for the summary of the first year and for both warnings.
FiscalYearCheck::First firstYearCheck(const Company& company)
{
    return FiscalYearCheck::first(company.activityStart(), int(company.fiscalYearEndMonth()),
        int(company.fiscalYearEndDay()), company.firstFiscalYearEnd(), Calendar::current());
}

// Reaches into the composite widget by the object name "text"; if there is no such child, nothing
// changes and nothing is reported.
void setText(QWidget* symbolLabel, const QString& text)
{
    if (auto* label = symbolLabel->findChild<QLabel*>(QStringLiteral("text"))) label->setText(text);
}

// The closing date of the fiscal year and the first fiscal year; nothing of its own is kept.
class FiscalYearSection final : public QWidget {
public:
    // Each control writes straight to the company and then calls edited(), in that order, so that
    // whatever the form does in response reads the new value. The widgets reflect the company at
    // the time of building; refresh() later updates the day, the summaries and the warnings, but
    // not the month menu, the list of days or the first closing row.
    explicit FiscalYearSection(CompanyForm& form)
        : m_form(form)
    {
        setObjectName(QStringLiteral("fiscalYearSection"));
        Company& company = form.company();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);

        auto* closing = new AdaptiveStack(10, Qt::AlignVCenter);
        closing->addWidget(
            makeLabel(L("Date de clôture de l'exercice"), 13, QFont::Normal, Palette::primary()));
        auto* menus = new QWidget;
        auto* menusRow = new QHBoxLayout(menus);
        menusRow->setContentsMargins(0, 0, 0, 0);
        menusRow->setSpacing(8);
        const qint64 month = company.fiscalYearEndMonth();
        QList<PremiumPicker::Option> days;
        // The list of days stops at the length of the month: if monthLength() gives 30, the menu
        // offers 1 to 30. It is filled only here, so another month needs a new section, and the
        // month is part of AccountingCard::shape().
        for (int day = 1; day <= CompanySettings::monthLength(month); ++day)
            days.append({day, QString::number(day)});
        // The day shown may differ from the day stored, and showing it does not write it back.
        // refresh() applies the same conversion, so both agree.
        const qint64 shownDay = CompanySettings::shownClosingDay(company.fiscalYearEndDay(), month);
        m_day = new PremiumPicker(int(shownDay), QString::number(shownDay), true, std::nullopt, days);
        m_day->setObjectName(QStringLiteral("company-fiscalYearEndDay"));
        // The caption beside them names the first; the second says what it is.
        nameField(m_day, L("Date de clôture de l'exercice"));
        connect(m_day, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
            m_form.company().setFiscalYearEndDay(value.toInt());
            m_form.edited();
        });
        QList<PremiumPicker::Option> months;
        // The option's value is the month number itself, 1 to 12, which the handler below stores
        // unchanged.
        for (int index = 1; index <= 12; ++index)
            months.append({index, CompanySettings::monthName(index, AppLanguage::current())});
        m_month = new PremiumPicker(int(std::clamp<qint64>(month, 1, 12)),
            CompanySettings::monthName(int(month), AppLanguage::current()), true, QStringLiteral("calendar"),
            months);
        m_month->setObjectName(QStringLiteral("company-fiscalYearEndMonth"));
        nameField(m_month, L("Mois de clôture de l'exercice"));
        connect(m_month, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
            Company& company = m_form.company();
            company.setFiscalYearEndMonth(value.toInt());
            // A change of month can leave a day that no longer fits. The month is written first,
            // then the day if it has to move: should the function answer 30 for a stored 31, 30 is
            // written; should it answer 31, the day is left alone. edited() comes once, after
            // both, so the form is not told of a half-changed date.
            const qint64 day
                = CompanySettings::closingDayAfterMonthChange(company.fiscalYearEndDay(), value.toInt());
            if (day != company.fiscalYearEndDay()) company.setFiscalYearEndDay(day);
            m_form.edited();
        });
        menusRow->addWidget(m_day);
        menusRow->addWidget(m_month);
        closing->addWidget(menus);
        // Takes the spare width, so the two menus keep together beside their caption.
        auto* closingSpacer = new QWidget;
        closingSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        closing->addWidget(closingSpacer);
        column->addWidget(closing);

        // The callback passed here does nothing, because the real handler needs the box itself to
        // untick it and is connected once the box exists.
        auto* other = checkbox(QStringLiteral("otherFirstClosing"),
            L("Premier exercice plus court ou plus long (clôture à une autre date)"),
            company.firstFiscalYearEnd().has_value(), [](bool) {});
        connect(other, &QCheckBox::toggled, this, [this, other](bool on) {
            Company& company = m_form.company();
            // Ticking stores a proposed date computed from the activity start and the closing day;
            // unticking erases the date, so one picked by hand does not come back when the box is
            // ticked again.
            company.setFirstFiscalYearEnd(
                on ? CompanySettings::proposedFirstClosing(company.activityStart(),
                    int(company.fiscalYearEndMonth()), int(company.fiscalYearEndDay()), Calendar::current())
                   : std::nullopt);
            // There may be no date to propose. The box then goes back to unticked, to match a
            // company without a first closing. The blocker matters: without it, setChecked(false)
            // would run this handler a second time and call edited() twice.
            if (on && !company.firstFiscalYearEnd()) {
                const QSignalBlocker quiet(other);
                other->setChecked(false);
            }
            m_form.edited();
        });
        column->addWidget(other);
        // The date row exists only while a first closing is stored. Ticking the box does not add
        // it here; it takes a new build, and shape() carries whether the date is set.
        if (const std::optional<Instant> firstEnd = company.firstFiscalYearEnd()) {
            QDateEdit* picker
                = datePicker(QStringLiteral("firstFiscalYearEnd"), *firstEnd, [this](const Instant& day) {
                      m_form.company().setFirstFiscalYearEnd(day);
                      m_form.edited();
                  });
            // The first year cannot close before the activity starts; the starting day itself is
            // still accepted. QDateEdit raises a date already below the minimum to that minimum.
            picker->setMinimumDate(Calendar::current().day(company.activityStart()));
            column->addWidget(labelledRow(L("Clôture du premier exercice"), picker));
        }

        auto* summary = new QWidget;
        auto* summaryColumn = new QVBoxLayout(summary);
        summaryColumn->setContentsMargins(0, 0, 0, 0);
        summaryColumn->setSpacing(4);
        // Both summaries start empty and depend on the "text" child for their content, which
        // refresh() sets.
        m_firstYear
            = symbolLabel(QStringLiteral("1.circle.fill"), QString(), Palette::teal(), 12, QFont::Medium);
        m_firstYear->setObjectName(QStringLiteral("firstYearSummary"));
        m_current = symbolLabel(
            QStringLiteral("calendar.badge.clock"), QString(), Palette::teal(), 12, QFont::Medium);
        m_current->setObjectName(QStringLiteral("currentYearSummary"));
        summaryColumn->addWidget(m_firstYear);
        summaryColumn->addWidget(m_current);
        column->addWidget(summary);
        // The two warnings have a fixed text; only their visibility changes, and it is right only
        // after a first refresh().
        m_tooLong = symbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
            CompanySettings::tooLongWarning(), Palette::orange(), 12, QFont::DemiBold);
        m_tooLong->setObjectName(QStringLiteral("firstYearTooLong"));
        m_ignored = symbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
            CompanySettings::chosenEndIgnoredWarning(), Palette::orange(), 12, QFont::DemiBold);
        m_ignored->setObjectName(QStringLiteral("chosenEndIgnored"));
        column->addWidget(m_tooLong);
        column->addWidget(m_ignored);
        column->addWidget(settingsCaption(CompanySettings::fiscalYearNote()));
        // The texts are set by refresh(), which the card runs once it is built.
    }

    // Recomputes everything from the company, so it can be run after any edit and as often as
    // needed. The summary of the current year also depends on the present moment.
    void refresh()
    {
        const Company& company = m_form.company();
        const Calendar calendar = Calendar::current();
        const FiscalYearCheck::First check = firstYearCheck(company);
        const qint64 day
            = CompanySettings::shownClosingDay(company.fiscalYearEndDay(), company.fiscalYearEndMonth());
        // The picker holds the selected value and the text it displays separately, so both have to
        // be set or the menu would show one day and have another selected.
        m_day->setSelection(int(day));
        m_day->setLabel(QString::number(day));
        setText(m_firstYear, CompanySettings::firstYearSummary(check, calendar));
        setText(m_current, CompanySettings::currentYearSummary(company, Instant::now(), calendar));
        m_tooLong->setVisible(check.isTooLong);
        m_ignored->setVisible(check.ignoresChosenEnd);
    }

private:
    // A reference, not owned: the form has to outlive this section, whose handlers go through it
    // at each change.
    CompanyForm& m_form;
    PremiumPicker* m_day;
    PremiumPicker* m_month;
    QWidget* m_firstYear;
    QWidget* m_current;
    QWidget* m_tooLong;
    QWidget* m_ignored;
};

// fill() builds the rows from the company, refresh() updates what can change without adding or
// removing rows, and shape() lists the facts the built rows depend on. A new condition in fill()
// therefore needs its counterpart in shape().
class AccountingCard final : public CompanyFormCard {
public:
    using CompanyFormCard::CompanyFormCard;
    QVariant shape() const override
    {
        // The closing day is left out because refresh() can follow it, while the month is in
        // because the list of days depends on it. For the first closing only its presence counts:
        // moving it from one date to another gives an equal shape, clearing it does not. The
        // account plan callback counts as set or not set.
        const Company& company = m_form.company();
        const LegalForm form = legalForm(company);
        const ActivityCategory activity = activityCategory(company);
        return QVariantList{CompanySettings::showsAccountingCard(form, activity),
            CompanySettings::showsFiscalYearSection(form, activity), company.fiscalYearEndMonth(),
            company.firstFiscalYearEnd().has_value(), company.accountOverrides().size(),
            bool(m_form.showAccountPlan)};
    }

    bool isShown() const override
    {
        const Company& company = m_form.company();
        return CompanySettings::showsAccountingCard(legalForm(company), activityCategory(company));
    }

    void refresh() override
    {
        // Null when the company has no fiscal year section, or no card at all.
        if (m_fiscalYear) m_fiscalYear->refresh();
    }

protected:
    void fill() override
    {
        setSectionTitle(L("Comptabilité"), QStringLiteral("books.vertical.fill"), Palette::teal());
        // Cleared before anything else can return, so that refresh() does not follow a pointer to
        // the section of an earlier fill.
        m_fiscalYear = nullptr;
        const Company& company = m_form.company();
        const LegalForm form = legalForm(company);
        const ActivityCategory activity = activityCategory(company);
        // A card that is not to be shown gets its title but no rows. This is the same test the
        // form can ask through isShown().
        if (!isShown()) return;

        if (CompanySettings::showsFiscalYearSection(form, activity)) {
            m_fiscalYear = new FiscalYearSection(m_form);
            rows()->addWidget(m_fiscalYear);
            rows()->addWidget(new Divider(dividerOpacity));
        }
        QLabel* caption = settingsCaption(
            // clang-format off
            L("Plan de comptes de l'export pour l'expert-comptable (FEC) : comptes du plan comptable général proposés pour chaque usage, à remplacer par ceux de votre cabinet si besoin."));
        // clang-format on
        // The chart editor comes with the accountant's export; the button waits for it.
        if (!m_form.showAccountPlan) {
            rows()->addWidget(caption);
        } else {
            // The caption takes the free width and the button, fixed below, keeps its natural
            // size.
            caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            auto* chart = new AdaptiveStack(10, Qt::AlignVCenter);
            chart->addWidget(caption);
            auto* open = new QPushButton(L("Plan de comptes…"));
            open->setObjectName(QStringLiteral("company-accountPlan"));
            open->setIcon(paletteSymbolImage(QStringLiteral("list.number"), Palette::teal()));
            PremiumButtonStyle::apply(open, Palette::teal());
            open->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            // The callback is read from the form at the click, not copied when the card is built,
            // and it receives this card.
            connect(open, &QPushButton::clicked, this, [this] { m_form.showAccountPlan(this); });
            chart->addWidget(open);
            rows()->addWidget(chart);
        }
        // No row at all when there is no line to show for this number of replaced accounts.
        if (const auto line = CompanySettings::replacedAccountsLine(company.accountOverrides().size())) {
            QLabel* count = makeLabel(*line, 11.5, QFont::DemiBold, Palette::teal());
            count->setObjectName(QStringLiteral("company-replacedAccounts"));
            rows()->addWidget(count);
        }
    }

private:
    // Set by fill(), null without the section. The widget belongs to its Qt parent, not to this
    // pointer.
    FiscalYearSection* m_fiscalYear = nullptr;
};

} // namespace

// The only way to get this card from outside, since its class sits in the unnamed namespace.
CompanyFormCard* makeAccountingCard(CompanyForm& form)
{
    return new AccountingCard(form);
}

} // namespace tavolin
