/*
 * Draws the card that closes a company's books through a chosen date, and carries out that
 * closure. The card's contents are rebuilt from the company's ledger at construction, after a date
 * is picked and after a closure succeeds. Closing takes two steps: askToClose fixes the date in
 * m_confirming and raises an alert, and the alert's action, closeBooks, closes through that date.
 * m_selected holds just the user's pick; the date in force is worked out again from it and the
 * dates now open to closing.
 */
#include "Accounting/views/ClosureCard.h"

#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Declarations/ClosureCardModel.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "UI/ButtonStyles.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"
#include "UI/SymbolLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// The history's tinted block.
class TintedBlock : public QWidget {
protected:
    // The tint is painted by hand at 5 % opacity, so the card shows through it; the history lines
    // are child widgets and draw on top.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = Palette::violet();
        fill.setAlphaF(0.05);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

} // namespace

ClosureCard::ClosureCard(Company& company, const Instant& today, StoreContext& context, QWidget* parent)
    : QWidget(parent)
    , m_company(company)
    , m_today(today)
    , m_context(context)
{
    setObjectName(QStringLiteral("closureCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* surface = new PremiumCard(13);
    outer->addWidget(surface);
    // The column outlives each rebuild: rebuild empties and refills it, while the surface and its
    // margins stay.
    m_column = new QVBoxLayout(surface);
    m_column->setContentsMargins(14, 14, 14, 14);
    m_column->setSpacing(10);
    rebuild();
}

// Passes the pick through the same model call as rebuild, so the date shown in the picker and the
// one askToClose takes agree. Empty when there is nothing to close.
std::optional<Instant> ClosureCard::effectiveDate() const
{
    return ClosureCardModel::effectiveDate(closingChoices(m_company, m_today), m_selected);
}

void ClosureCard::select(const Instant& date)
{
    // Runs inside the picker's own selectionChanged, and the rebuild replaces the very picker that
    // is emitting. The retired widgets therefore have to outlive this call.
    m_selected = date;
    rebuild();
}

void ClosureCard::askToClose()
{
    const std::optional<Instant> date = effectiveDate();
    if (!date) return;
    // The count is taken before the question is put, since the message quotes it; pending() gives
    // the same number.
    m_pending = ClosureActions::closeThrough(m_company, *date, Instant::now(), m_context);
    // The date is frozen with the question: closeBooks closes through this one even if the
    // selection changes while the alert is up.
    m_confirming = date;
    // An alert from an earlier request is replaced, because its message carries the old date and
    // count. Its deletion waits for the event loop.
    if (m_confirmation) m_confirmation->deleteLater();
    m_confirmation = premiumAlert(this, ClosureCardModel::confirmationTitle(*date),
        ClosureCardModel::confirmationMessage(m_pending), L("Clôturer"), false, QStringLiteral("lock.fill"),
        true, [this] { closeBooks(); });
    m_confirmation->setPresented(true);
}

void ClosureCard::closeBooks()
{
    // Without a question pending there is nothing to close. Since m_confirming is cleared just
    // below, a second run of the action for the same question stops here.
    if (!m_confirming) return;
    // Copied out before the reset, which destroys the value inside the optional.
    const Instant date = *m_confirming;
    m_confirming.reset();
    m_failure.reset(); // a new attempt replaces the account of the last one
    // All or nothing: a refused closure or a failed save leaves no closure behind.
    if (auto closed = ClosureActions::close(m_company, date, Instant::now(), m_context); !closed) {
        // On failure the card is not rebuilt and m_selected is kept, so the user can try the same
        // date again, starting from askToClose. The text stays available through failure() until
        // the alert's button clears it.
        m_failure = closed.error().message();
        if (m_failureAlert) m_failureAlert->deleteLater();
        m_failureAlert = premiumAlert(this, L("Clôture impossible"), *m_failure, L("Compris"), false,
            QStringLiteral("exclamationmark.triangle.fill"), false, [this] { m_failure.reset(); });
        m_failureAlert->setPresented(true);
        return;
    }
    // The pick has just been closed, so it is dropped before the rebuild, which then starts from
    // the choices that remain.
    m_selected.reset();
    rebuild();
}

void ClosureCard::rebuild()
{
    // Reads the ledger afresh rather than keeping one in the card, so a closure just made shows in
    // the pill, the state line, the choices and the history.
    retireItems(m_column);
    // The button is created again further down when a date can be closed. In the other case
    // closeButton() must return null rather than a retired button.
    m_closeButton = nullptr;
    const ClosureLedger ledger = closureLedger(m_company);
    const Calendar& calendar = ledger.calendar();

    auto* header = new QHBoxLayout;
    header->addWidget(
        new SectionTitle(L("Clôture des comptes"), QStringLiteral("lock.fill"), Palette::violet()));
    header->addStretch(1);
    if (const std::optional<Instant> closed = ledger.lastClosedThrough())
        header->addWidget(new StatusPill(
            L("Clos jusqu'au %1").arg(numericDayText(calendar.day(*closed))), Palette::violet()));
    m_column->addLayout(header);

    const bool anyClosure = !ledger.closures().isEmpty();
    m_column->addWidget(
        symbolLine(anyClosure ? QStringLiteral("lock.fill") : QStringLiteral("lock.open.fill"),
            ClosureCardModel::stateText(ledger), anyClosure ? Palette::violet() : Palette::secondary(), 12.5,
            QFont::DemiBold));
    QLabel* explanation = makeWrappedLabel(
        ClosureCardModel::explanation(ledger.basis()), 11.5, QFont::Normal, Palette::secondary());
    m_column->addWidget(explanation);
    if (const std::optional<QString> advice = ClosureCardModel::declarationAdvice(m_company, ledger, m_today))
        m_column->addWidget(symbolLine(
            QStringLiteral("calendar.badge.exclamationmark"), *advice, Palette::red(), 12, QFont::DemiBold));

    const QList<Instant> choices = closingChoices(m_company, m_today);
    const std::optional<Instant> date = ClosureCardModel::effectiveDate(choices, m_selected);
    if (date) {
        // The fiscal year ends go to dateLabel both for the current date and for each option, so
        // that the same date reads alike in the closed picker and in its list.
        QList<Instant> yearEnds;
        for (const FiscalYear& year : fiscalYears(m_company, m_today))
            yearEnds.append(year.end);
        QList<PremiumPicker::Option> options;
        for (const Instant& choice : choices)
            options.append({choice.secondsSinceReference, ClosureCardModel::dateLabel(choice, yearEnds)});
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        auto* picker = new PremiumPicker(date->secondsSinceReference,
            ClosureCardModel::dateLabel(*date, yearEnds), true, QStringLiteral("calendar"), options);
        // A date travels through the picker as its number of seconds, and select receives an
        // Instant rebuilt from that number.
        connect(picker, &PremiumPicker::selectionChanged, this,
            [this](const QVariant& value) { select(Instant{value.toDouble()}); });
        row->addWidget(picker);
        m_closeButton = new QPushButton(L("Clôturer…"));
        m_closeButton->setIcon(QIcon(symbolPixmap(QStringLiteral("lock.fill"), Qt::white, 14, 2)));
        m_closeButton->setToolTip(L("Valider les pièces datées jusqu'à cette date : irréversible"));
        PremiumButtonStyle::apply(m_closeButton, Palette::violet(), true);
        connect(m_closeButton, &QPushButton::clicked, this, &ClosureCard::askToClose);
        row->addWidget(m_closeButton);
        row->addStretch(1);
        m_column->addLayout(row);
    } else {
        QLabel* none = makeWrappedLabel(L("Aucune date à clôturer pour l'instant : la prochaine clôture sera "
                                          "possible après la fin du mois en cours."),
            12, QFont::Normal, Palette::secondary());
        m_column->addWidget(none);
    }

    // The model is also told whether a date can be closed, so the history may depend on that as
    // well as on the ledger.
    if (ClosureCardModel::showsHistory(ledger, date.has_value())) {
        auto* block = new TintedBlock;
        auto* lines = new QVBoxLayout(block);
        lines->setContentsMargins(10, 10, 10, 10);
        lines->setSpacing(4);
        lines->addWidget(makeLabel(L("Historique"), 11.5, QFont::DemiBold, Palette::secondary()));
        for (const QString& line : ClosureCardModel::history(ledger))
            lines->addWidget(makeLabel(line, 11.5, QFont::Normal, Palette::secondary()));
        m_column->addWidget(block);
    }
}

// Gathers label texts first, then pill texts, searching through nested widgets too. The order
// follows the widget tree, not the layout on screen, and empty labels are left out.
QStringList ClosureCard::texts() const
{
    QStringList found;
    for (const QLabel* label : findChildren<QLabel*>())
        if (!label->text().isEmpty()) found.append(label->text());
    for (const StatusPill* pill : findChildren<StatusPill*>())
        found.append(pill->text());
    return found;
}

} // namespace tavolin
