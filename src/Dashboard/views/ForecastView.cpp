/*
 * Builds the treasury screen and keeps its figures in step with the store, the settings and the
 * day. Changes lead to refresh, which either works the months out at once from the context or
 * starts a worker that reads the file; both routes end in showOutcome, which fills the cards,
 * chart and note and has the month sections rebuilt. One job runs at a time: a refresh asked for
 * meanwhile is remembered, and the job's result is dropped if the data moved. A worker's sections
 * are built over several turns of the event loop, so m_shown can lag behind m_months. The worker
 * gets copies and touches no widget.
 */
#include "Dashboard/views/ForecastView.h"

#include "Accounting/Pieces/StoredPieces.h"
#include "Dashboard/ForecastInput.h"
#include "Dashboard/ForecastPresentation.h"
#include "Dashboard/views/ForecastChart.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/ReleaseOffThread.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WorkerPool.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/IconChip.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"

#include <QCheckBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace tavolin {

namespace {

constexpr int sideInset = 22;
constexpr int balanceBoxWidth = 280;
// Below this width the settings and the key figures stack.
constexpr int narrowWidth = 720;
// The choices of the picker, in months; the 6 that m_horizon starts with is one of them.
const int horizons[] = {3, 6, 12};

// The entities the forecast reads: a save touching one of them makes the figures again.
bool concernsForecast(const QStringList& names)
{
    // These names must match the kinds listed in revisions(). One missing here means that a save
    // of that entity alone leaves old figures on the screen; one missing there means that a job
    // does not notice the change while it runs.
    static const QStringList read{QStringLiteral("Company"), QStringLiteral("Document"),
        QStringLiteral("Payment"), QStringLiteral("RecurringInvoice"), QStringLiteral("RecurringExpense"),
        QStringLiteral("Expense"), QStringLiteral("Client")};
    for (const QString& name : names)
        if (read.contains(name)) return true;
    return false;
}

QString subtitle(int horizon)
{
    return L("Prévisionnel sur %1 mois").arg(horizon);
}

} // namespace

// One key figure: chip, title, value and detail on a card.
class ForecastFigureCard : public PremiumCard {
public:
    ForecastFigureCard(const QString& icon)
        : PremiumCard(16)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(6);
        m_top = new QHBoxLayout;
        m_top->setSpacing(10);
        m_chip = new IconChip(icon, Palette::teal(), 30);
        m_top->addWidget(m_chip);
        m_title = new ElidingLabel(QString(), styleFont(12.5, QFont::DemiBold), Palette::secondary());
        m_top->addWidget(m_title, 1);
        layout->addLayout(m_top);
        m_value = makeLabel(QString(), 22, QFont::Bold, Palette::primary());
        layout->addWidget(m_value);
        m_detail = new ElidingLabel(QString(), styleFont(11.5), Palette::secondary());
        layout->addWidget(m_detail);
    }
    // Hides QWidget::show() for callers that hold a ForecastFigureCard, since a function of the
    // same name in a derived class hides the base's.
    void show(const QString& title, const QString& value, const QString& detail, const QColor& color)
    {
        if (m_chip->color() != color) {
            // The chip takes its colour when made.
            auto* chip = new IconChip(m_chip->systemName(), color, 30);
            // replaceWidget hands back the layout item of the old chip, which the caller then
            // owns, and leaves the old widget alive. So both are deleted here, the item first and
            // the chip after it has left the layout.
            delete m_top->replaceWidget(m_chip, chip);
            delete m_chip;
            m_chip = chip;
        }
        m_title->setText(title);
        m_value->setText(value);
        m_detail->setText(detail);
        m_color = color;
    }
    // The title and detail are read back as full texts, so the answer does not depend on how much
    // of them fits the card's width.
    ForecastView::Figure figure() const
    {
        return {m_title->fullText(), m_value->text(), m_detail->fullText(), m_color};
    }

private:
    QHBoxLayout* m_top;
    IconChip* m_chip;
    ElidingLabel* m_title;
    QLabel* m_value;
    ElidingLabel* m_detail;
    // Invalid until the first call of show(); the chip's starting teal is not recorded here.
    QColor m_color;
};

// The widgets are all made before refresh() is called on the last line, because showLoading and
// showOutcome write to the cards, the chart and the labels without checking that they exist.
ForecastView::ForecastView(StoreContext& context, UserDefaults& defaults, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_defaults(defaults)
{
    setObjectName(QStringLiteral("screen-forecast"));
    QVBoxLayout* column = screenColumn(this);
    QWidget* background = column->parentWidget();

    QList<PremiumSegmented::Option> options;
    for (int months : horizons)
        options.append({months, L("%1 mois").arg(months)});
    m_horizonPicker = new PremiumSegmented(m_horizon, options, Palette::teal(), false);
    m_horizonPicker->setAccessibleName(L("Horizon"));
    // A choice made here comes back to the picker through setSelection in setHorizon. The round
    // ends there, since m_horizon already holds the new value and a second call returns at once.
    connect(m_horizonPicker, &PremiumSegmented::selectionChanged, this,
        [this](const QVariant& value) { setHorizon(value.toInt()); });
    m_header = new PremiumHeader(L("Trésorerie"), subtitle(m_horizon),
        QStringLiteral("chart.line.uptrend.xyaxis"), Palette::teal(), {m_horizonPicker});
    column->addWidget(m_header);
    // Filled in by makeScrollColumn below: it is the layout inside the scroll area that receives
    // the rows of the page.
    QBoxLayout* page = nullptr;
    column->addWidget(new NarrowBelow(narrowWidth,
                          makeScrollColumn(background, page, sideInset, 0, sideInset, sideInset, 18)),
        1);

    // The account's balance and the quotes switch, both kept in the settings as soon as changed.
    const ForecastInput::Settings settings = ForecastInput::stored(m_defaults, m_horizon);
    auto* settingsRow = new AdaptiveStack(14, Qt::AlignVCenter);
    m_balance
        = new AmountField(plainAmountText(0, AppLanguage::current().locale()), settings.startingBalanceCents);
    m_balance->setFrame(false);
    connect(m_balance, &AmountField::valueEdited, this, [this](qint64 cents) {
        ForecastInput::storeStartingBalance(m_defaults, cents);
        scheduleRefresh();
    });
    settingsRow->addWidget(new RegularWidth(balanceBoxWidth,
        new PremiumFieldBox(L("Solde actuel du compte professionnel"),
            QStringLiteral("building.columns.fill"), Palette::indigo(), m_balance)));
    m_quotes = new QCheckBox(L("Compter les devis acceptés à facturer (probables)"));
    // Set before the signal is connected: toggled is also emitted for changes made by code, so the
    // other order would write the stored setting back and ask for a needless refresh.
    m_quotes->setChecked(settings.includeQuotes);
    connect(m_quotes, &QCheckBox::toggled, this, [this](bool checked) {
        ForecastInput::storeIncludeQuotes(m_defaults, checked);
        scheduleRefresh();
    });
    settingsRow->addWidget(m_quotes);
    // Takes the width left over, so that the field and the switch stay together at the start of
    // the row. Its height is zero, so it adds none of its own when the row stacks.
    auto* space = new QWidget;
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    space->setFixedHeight(0);
    settingsRow->addWidget(space);
    page->addWidget(settingsRow);

    auto* summaryRow = new AdaptiveStack(14, Qt::AlignVCenter);
    // The order counts: showLoading and showOutcome reach the cards by position, 0 for money in, 1
    // for money out and 2 for the balance.
    for (const char* icon : {"arrow.down.circle.fill", "arrow.up.circle.fill", "chart.line.uptrend.xyaxis"}) {
        auto* card = new ForecastFigureCard(QString::fromLatin1(icon));
        m_figures.append(card);
        summaryRow->addWidget(card);
    }
    page->addWidget(summaryRow);

    m_failure = makeWrappedLabel(QString(), 12.5, QFont::DemiBold, Palette::red());
    m_failure->hide();
    page->addWidget(m_failure);

    auto* chartCard = new PremiumCard(16);
    auto* chartColumn = new QVBoxLayout(chartCard);
    chartColumn->setContentsMargins(16, 16, 16, 16);
    chartColumn->setSpacing(10);
    chartColumn->addWidget(
        new SectionTitle(L("Mois par mois"), QStringLiteral("chart.bar.fill"), Palette::teal()));
    m_chart = new ForecastChart;
    chartColumn->addWidget(m_chart);
    page->addWidget(chartCard);

    auto* sections = new QWidget;
    m_sections = new QVBoxLayout(sections);
    m_sections->setContentsMargins(0, 0, 0, 0);
    m_sections->setSpacing(18);
    page->addWidget(sections);

    m_note = makeWrappedLabel(QString(), 11.5, QFont::Normal, Palette::secondary());
    page->addWidget(m_note);
    page->addStretch(1);

    // Fires once, and each refresh that goes past the job check sets it again or stops it. The
    // timer therefore never runs on with a time worked out for an earlier day.
    m_nextDay = new QTimer(this);
    m_nextDay->setSingleShot(true);
    connect(m_nextDay, &QTimer::timeout, this, [this] { refresh(); });
    connect(&m_context, &StoreContext::saved, this, [this](const QStringList& names) {
        if (concernsForecast(names)) scheduleRefresh();
    });
    // Unlike a save, these two bring no entity names to filter by here, so each of them asks for
    // new figures.
    connect(&m_context, &StoreContext::rolledBack, this, [this] { scheduleRefresh(); });
    connect(&m_context, &StoreContext::reloaded, this, [this] { scheduleRefresh(); });
    refresh();
}

// With a fixed moment, refresh also stops the day timer; passing none goes back to the clock and
// starts it again.
void ForecastView::setNow(std::optional<Instant> now)
{
    m_now = now;
    refresh();
}

void ForecastView::setHorizon(int months)
{
    if (months == m_horizon) return;
    // Stored before the picker is told, so that a selectionChanged coming back from setSelection
    // finds nothing left to do.
    m_horizon = months;
    m_horizonPicker->setSelection(months);
    m_header->setSubtitle(subtitle(months));
    refresh();
}

void ForecastView::scheduleRefresh()
{
    // Several saves in one turn of the event loop make the figures once.
    if (m_refreshPending) return;
    m_refreshPending = true;
    // A zero timer runs once control is back in the event loop, after the code that is saving has
    // returned. With this as its context, the call is dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

// What a worker hands back: the months or the message saying why there are none; `unusable` when
// the file could not be read or a document needs its entity (the context then gives the pieces).
struct ForecastView::Outcome {
    QList<CashForecast::Month> months;
    QString failure;
    bool unusable = false;
};

// A snapshot of the store's state for the entities read, compared whole with a later one. The
// kinds fill the array exactly, so adding one means changing the size here, in the header's
// declaration and in m_jobRevisions.
std::array<quint64, 7> ForecastView::revisions() const
{
    std::array<quint64, 7> revisions{};
    const EntityKind kinds[] = {EntityKind::company, EntityKind::document, EntityKind::payment,
        EntityKind::expense, EntityKind::client, EntityKind::recurringInvoice, EntityKind::recurringExpense};
    for (size_t index = 0; index < revisions.size(); ++index)
        revisions[index] = m_context.revision(kinds[index]);
    return revisions;
}

void ForecastView::refresh()
{
    // Cleared before the early return below, so that a change arriving while a job runs can be
    // scheduled again.
    m_refreshPending = false;
    // The job under way is dropped when it ends, and the figures worked out again then.
    if (m_job) {
        m_refreshAgain = true;
        return;
    }
    const Calendar calendar = Calendar::current();
    const ForecastInput::Settings settings = ForecastInput::stored(m_defaults, m_horizon);
    const Instant now = m_now.value_or(Instant::now());
    if (!m_now) {
        const Instant tomorrow = calendar.startOfDay(calendar.day(now).addDays(1));
        const double seconds = tomorrow.secondsSinceReference - now.secondsSinceReference;
        // The wait ends a second past midnight: at 22:00, 7200 seconds are left and the timer gets
        // 7,201,000 ms. The clamp keeps it between 2 seconds and two days plus a second,
        // 172,801,000 ms, which fits an int.
        m_nextDay->start(int(std::clamp(seconds, 1.0, 86400.0 * 2) * 1000) + 1000);
    } else {
        m_nextDay->stop();
    }
    // When refreshFromFile returns true nothing new has been worked out yet; the figures arrive
    // through the watcher. When it returns false, the same settings, moment and calendar go
    // through the context below.
    if (!m_fileUnusable && StoredPieces::readOffThread(m_context) && refreshFromFile(settings, now, calendar))
        return;

    Outcome outcome;
    const auto input = ForecastInput::assemble(m_context, settings, now, calendar);
    if (!input) {
        // Three cases: an error gives its message, an input gives months, and neither (no company)
        // leaves the outcome empty, so the screen shows no months and no failure.
        outcome.failure = message(input.error());
    } else if (*input) {
        auto months = CashForecast::months(**input, calendar);
        if (months)
            outcome.months = std::move(*months);
        else
            outcome.failure = message(months.error());
    }
    showOutcome(outcome, false);
}

bool ForecastView::refreshFromFile(
    const ForecastInput::Settings& settings, const Instant& now, const Calendar& calendar)
{
    auto prepared = ForecastInput::prepare(m_context, settings, now, calendar);
    // The error itself is dropped here. The caller goes on to ForecastInput::assemble and takes
    // the message from that result.
    if (!prepared || !*prepared) return false; // a failure or no company: nothing to read
    if (!m_loaded) showLoading();
    // Taken before the job starts, so that a save landing while the worker reads makes the two
    // snapshots differ when it ends.
    m_jobRevisions = revisions();
    // Everything the job needs is captured by value or moved in, so the worker uses neither the
    // context nor this screen, which may be gone before it ends.
    const QFuture<std::shared_ptr<const Outcome>> future
        = runOnWorker([prepared = std::move(**prepared), path = m_context.path(), calendar,
                          language = AppLanguage::current()]() mutable {
              // The items' and messages' texts in the screen's language, whatever the worker's.
              const AppLanguage::Override speaking(language);
              auto outcome = std::make_shared<Outcome>();
              const std::optional<StoredPieces> pieces = StoredPieces::read(path, calendar, true);
              // The layers are the reverse of those in refresh: the outer optional is empty when
              // the pieces cannot be used, and the inner result carries an error to show.
              const auto input = pieces
                  ? ForecastInput::withStoredPieces(std::move(prepared), *pieces, calendar)
                  : std::nullopt;
              if (!input) {
                  outcome->unusable = true;
              } else if (!*input) {
                  outcome->failure = message(input->error());
              } else {
                  auto months = CashForecast::months(**input, calendar);
                  if (months)
                      outcome->months = std::move(*months);
                  else
                      outcome->failure = message(months.error());
              }
              return std::shared_ptr<const Outcome>(std::move(outcome));
          });
    // The watcher goes with the screen: nothing arrives once it is gone.
    m_job = new QFutureWatcher<std::shared_ptr<const Outcome>>(this);
    connect(m_job, &QFutureWatcherBase::finished, this, [this] {
        // Taken out of the watcher, so that what the screen does not keep of it (every item of figures
        // dropped) is freed on a worker rather than with the watcher.
        std::shared_ptr<const Outcome> outcome = m_job->future().takeResult();
        m_job->deleteLater();
        // Must be cleared before refresh() is called below, which would otherwise take this
        // finished job for one still running and only set m_refreshAgain.
        m_job = nullptr;
        // A store or a setting that changed meanwhile makes figures that are no longer true.
        const bool stale = m_refreshAgain || m_jobRevisions != revisions();
        m_refreshAgain = false;
        // Never set back, so from here on this screen takes its pieces from the context.
        if (outcome->unusable) m_fileUnusable = true;
        if (stale || outcome->unusable)
            refresh();
        else
            showOutcome(*outcome, true);
        releaseOffThread(std::move(outcome));
    });
    // Given to the watcher after the connection is made, so that a job that is already done still
    // has its end reported.
    m_job->setFuture(future);
    return true;
}

void ForecastView::showLoading()
{
    const QString loading = L("Chargement des chiffres…");
    m_figures[0]->show(L("Encaissements attendus"), QStringLiteral("…"), loading, Palette::green());
    m_figures[1]->show(L("Décaissements prévus"), QStringLiteral("…"), loading, Palette::red());
    m_figures[2]->show(L("Solde prévu"), QStringLiteral("…"), loading, Palette::teal());
    m_failure->hide();
    m_chart->setMonths({}, Calendar::current());
}

void ForecastView::showOutcome(const Outcome& outcome, bool staged)
{
    const Calendar calendar = Calendar::current();
    const ForecastInput::Settings settings = ForecastInput::stored(m_defaults, m_horizon);
    // With no company, value(0) gives null and the legal form is passed on as unknown.
    const Company* company = m_context.fetch<Company>().value(0);
    const bool micro
        = ForecastPresentation::isMicro(company ? std::optional(legalForm(*company)) : std::nullopt);
    m_loaded = true;
    QString failure = outcome.failure;
    // The months shown before, thousands of items for a long horizon, are freed on a worker.
    releaseOffThread(std::exchange(m_months, outcome.months));
    auto summary = ForecastPresentation::summary(m_months, settings.startingBalanceCents, calendar);
    if (!summary) {
        failure = message(summary.error());
        // When the totals cannot be made, the cards fall back to a summary of no months with the
        // starting balance, and the failure label says why. The chart and the sections still get
        // m_months.
        summary = ForecastPresentation::summary({}, settings.startingBalanceCents, calendar);
    }
    m_failure->setText(failure);
    m_failure->setVisible(!failure.isEmpty());

    m_figures[0]->show(L("Encaissements attendus"), ForecastPresentation::euroText(summary->inflowCents),
        ForecastPresentation::inflowDetail(settings.includeQuotes), Palette::green());
    m_figures[1]->show(L("Décaissements prévus"), ForecastPresentation::euroText(summary->outflowCents),
        ForecastPresentation::outflowDetail(micro), Palette::red());
    m_figures[2]->show(summary->balanceTitle, ForecastPresentation::euroText(summary->balanceCents),
        ForecastPresentation::balanceDetail(summary->goesNegative),
        summary->goesNegative ? Palette::orange() : Palette::teal());
    m_chart->setMonths(m_months, calendar);
    rebuildSections(staged);
    m_note->setText(ForecastPresentation::note(micro));
}

// A year of items laid out at once would hold the window up: figures from a worker come a month with
// items per turn of the event loop. The sections shown stay until their replacement is there, and those
// of unchanged months stay as they are.
void ForecastView::rebuildSections(bool staged)
{
    m_sectionsBuilt = 0;
    // Turns still waiting belong to the figures before these; the count has just gone back to 0
    // and the new run queues its own.
    m_sectionTurns.drop();
    if (staged)
        m_sectionTurns.later([this] { addSections(false); });
    else
        addSections(true);
}

// Unchanged months and months without items do not use up a turn. With months 0 and 3 new, 1
// unchanged and 2 empty, the first turn builds 0, and the second passes over 1, clears 2 and
// builds 3.
void ForecastView::addSections(bool all)
{
    const Calendar calendar = Calendar::current();
    while (m_sectionsBuilt < m_months.size()) {
        const qsizetype index = m_sectionsBuilt++;
        const CashForecast::Month& month = m_months.at(index);
        if (index < m_shown.size() && m_shown[index].month == month) continue;
        if (month.items.isEmpty()) { // shown in the chart only
            placeSection(index, nullptr, {});
            // Written after placeSection, which grows m_shown when the index is past its end.
            // Storing the month is what lets the next rebuild recognise it as unchanged.
            m_shown[index].month = month;
            continue;
        }
        auto* section = new QWidget;
        auto* column = new QVBoxLayout(section);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        auto* header = new QHBoxLayout;
        const QString title = ForecastPresentation::monthTitle(month.start, calendar);
        header->addWidget(new SectionTitle(title, QStringLiteral("calendar"), Palette::teal()));
        header->addStretch(1);
        const QString balance = ForecastPresentation::monthBalanceText(month.balanceCents);
        const QColor balanceColor = month.balanceCents < 0 ? Palette::red() : Palette::secondary();
        header->addWidget(makeLabel(balance, 12, QFont::DemiBold, balanceColor));
        column->addLayout(header);
        auto* items = new ForecastMonthItems(month.items, calendar);
        column->addWidget(items);
        placeSection(index, section, {title, balance, balanceColor, items});
        m_shown[index].month = month;
        if (!all) break;
    }
    if (m_sectionsBuilt < m_months.size()) {
        m_sectionTurns.later([this] { addSections(false); });
    } else {
        // A shorter horizon: the months past it go.
        while (m_shown.size() > m_months.size()) {
            placeSection(m_shown.size() - 1, nullptr, {});
            m_shown.removeLast();
        }
    }
    // Lays the sections out now rather than when the pending layout request is handled.
    m_sections->activate();
}

void ForecastView::placeSection(qsizetype index, QWidget* made, const Section& section)
{
    // A month never shown holds one that matches none (no start).
    if (m_shown.size() <= index) m_shown.resize(index + 1);
    QWidget* old = std::exchange(m_shown[index].widget, made);
    m_shown[index].section = section;
    // Months without a section take no place in the layout, so the position is the number of
    // widgets before this month: if month 0 has one and month 1 has none, month 2 goes to position
    // 1.
    int position = 0;
    for (qsizetype before = 0; before < index; ++before)
        if (m_shown[before].widget) ++position;
    replaceItem(m_sections, old, made, position);
}

QList<ForecastView::Figure> ForecastView::figures() const
{
    QList<Figure> figures;
    for (const ForecastFigureCard* card : m_figures)
        figures.append(card->figure());
    return figures;
}

QList<ForecastView::Section> ForecastView::sections() const
{
    QList<Section> sections;
    // Months without items are left out, so positions in this list may differ from those in
    // m_months.
    for (const ShownMonth& shown : m_shown)
        if (shown.widget) sections.append(shown.section);
    return sections;
}

QString ForecastView::note() const
{
    return m_note->text();
}

QString ForecastView::failure() const
{
    return m_failure->text();
}

} // namespace tavolin
