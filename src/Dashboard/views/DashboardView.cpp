/*
 * Builds the home screen as one scrolling column and keeps it in step with the store. Saves,
 * rollbacks, reloads and a minute timer lead to a refresh, which asks the reader for a snapshot;
 * showFigures then holds that snapshot and spreads it over the warnings, the hero, the key figures
 * and the rows of blocks below. Warnings and rows are compared by text keys and made again only
 * when their key differs, while the hero and matching key-figure cards are updated in place. The
 * rows read the held snapshot over several turns of the event loop, so it must stay alive until a
 * newer one replaces it.
 */
#include "Dashboard/views/DashboardView.h"

#include "Accounting/Declarations/views/DeadlineRow.h"
#include "Dashboard/views/DashboardCards.h"
#include "Dashboard/views/DashboardHome.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Localization.h"
#include "Foundation/WorkerPool.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int inset = 22;
constexpr int blockSpacing = 18;
constexpr int rowSpacing = 14;
// One minute: a change of day while the screen stays open is asked about at most about a minute
// after midnight.
constexpr int dayWatchMs = 60'000;

QString euros(qint64 cents)
{
    return moneyText(cents, QStringLiteral("EUR"), AppLanguage::current());
}

// A symbol and a wrapped text side by side, both in `color`.
QWidget* symbolText(const QString& icon, const QString& text, qreal size, const QColor& color)
{
    // The symbol is drawn two points larger than the text (13 gives 15) and held to the top, so
    // that it stays beside the first line when the text wraps. Plain text format keeps a name or
    // message containing markup characters from being read as rich text.
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(symbolLabel(icon, color, int(size + 2)), 0, Qt::AlignTop);
    QLabel* label = makeWrappedLabel(text, size, QFont::DemiBold, color);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label, 1);
    return holder;
}

// A card of the screen: the content padded by 16 on the kit's surface.
PremiumCard* blockCard(const QString& name, qreal radius = 16)
{
    auto* card = new PremiumCard(radius);
    card->setObjectName(name);
    return card;
}

} // namespace

DashboardView::DashboardView(StoreContext& context, AppNavigation& navigation, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_navigation(navigation)
    , m_reader(context, this)
{
    setObjectName(QStringLiteral("screen-dashboard"));
    // Asked before the animated pieces are made, as the answer comes later and nothing here waits
    // for it.
    askDesktopMotion();
    QVBoxLayout* column = screenColumn(this);
    m_header = new PremiumHeader(
        L("Tableau de bord"), QString(), QStringLiteral("chart.bar.xaxis"), Palette::indigo());
    column->addWidget(m_header);
    QBoxLayout* content = nullptr;
    QScrollArea* scroller = makeScrollColumn(this, content, inset, 4, inset, inset, blockSpacing);
    // With the bar permanently there, the width left for the content does not change when rows
    // arrive and the page outgrows the window; the hero's height depends on its width and would
    // otherwise move with it.
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(scroller, 1);
    m_content = scroller->widget();

    // This layout, the grid and the lower column start empty and keep their places around the
    // hero, so that warnings, cards and rows can later come and go without disturbing the order of
    // the page.
    m_top = new QVBoxLayout;
    m_top->setContentsMargins(0, 0, 0, 0);
    m_top->setSpacing(blockSpacing);
    content->addLayout(m_top);
    m_hero = new DashboardHero;
    // The filter watches for the hero's first paint, which is what starts the first read of the
    // store.
    m_hero->installEventFilter(this);
    content->addWidget(m_hero);
    m_quickActions = new QuickActions(m_navigation);
    content->addWidget(m_quickActions);
    m_kpiGrid = new QGridLayout;
    m_kpiGrid->setHorizontalSpacing(rowSpacing);
    m_kpiGrid->setVerticalSpacing(rowSpacing);
    content->addLayout(m_kpiGrid);
    m_blocks = new QVBoxLayout;
    m_blocks->setContentsMargins(0, 0, 0, 0);
    m_blocks->setSpacing(blockSpacing);
    content->addLayout(m_blocks);
    content->addStretch(1);

    // Tasks and links are read by their own widgets and are not part of the snapshot. A change of
    // one is therefore noted in m_officeChanged, without which showFigures would see the same
    // snapshot and leave the old list standing. The flag stays up until showFigures takes it, even
    // if the screen is hidden meanwhile.
    const auto changed = [this](const QStringList& names) {
        static const QStringList office{QStringLiteral("TaskItem"), QStringLiteral("ServiceLink")};
        for (const QString& name : names)
            if (office.contains(name)) m_officeChanged = true;
        scheduleReload();
    };
    connect(&m_context, &StoreContext::saved, this, changed);
    connect(&m_context, &StoreContext::rolledBack, this, changed);
    // After a reload the names are not looked at: tasks and links count as changed in each case.
    connect(&m_context, &StoreContext::reloaded, this, [this](const QStringList&) {
        m_officeChanged = true;
        scheduleReload();
    });
    connect(&m_reader, &DashboardReader::ready, this, &DashboardView::showFigures);
    m_dayWatch = new QTimer(this);
    m_dayWatch->setInterval(dayWatchMs);
    connect(m_dayWatch, &QTimer::timeout, this, [this] {
        // Before the first figures the timer does nothing, leaving the first read to the hero's
        // paint.
        if (loaded()) refresh();
    });
    m_dayWatch->start();
}

DashboardView::~DashboardView() = default;

void DashboardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Three steps: 479 wide gives 2, 480 to 759 gives 1, 760 and more gives 0. The work below runs
    // only when the step changes, so dragging the window from 900 to 800 rearranges nothing.
    const int narrowness = width() < 480 ? 2 : width() < 760 ? 1 : 0;
    if (narrowness == m_narrowness) return;
    m_narrowness = narrowness;
    Environment::setNarrow(m_content, narrowness > 0);
    m_quickActions->setColumns(narrowness == 0 ? 4 : 2);
    arrangeKPIs();
}

// A change made while the screen was hidden (the intro, the company's onboarding, the start-up upkeep
// all save before the home screen shows) is read now; the first figures wait for the frame's picture.
void DashboardView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_reloadPending) return;
    if (loaded())
        refresh();
    else
        scheduleReload();
}

// The hero is the first thing painted; the store is read right after its first picture.
bool DashboardView::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base class's answer is passed on, so the hero still paints.
    // Once figures are loaded, later paints ask for nothing.
    if (watched == m_hero && event->type() == QEvent::Paint && !loaded()) scheduleReload();
    return QWidget::eventFilter(watched, event);
}

// Saves come in bursts and a task row may be the one saving: the screen is laid out again once the
// event that saved is over. One asked while hidden waits for the next show; one asked while another is
// pending still queues its turn, so that the first paint's request is never swallowed.
void DashboardView::scheduleReload()
{
    // Two flags with different lives: m_reloadPending says that a read is owed and survives a turn
    // that finds the screen hidden, for showEvent to honour; m_reloadQueued says that a turn is
    // already in the event queue. Three saves in one event thus queue one turn and make one
    // refresh. If refresh ran in between, the pending flag is down and the queued turn does
    // nothing.
    m_reloadPending = true;
    if (m_reloadQueued) return;
    m_reloadQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_reloadQueued = false;
            if (m_reloadPending && isVisible()) refresh();
        },
        Qt::QueuedConnection);
}

// Runs `then` at once when the reader is idle, otherwise after the figures being read arrive, or
// after this view is destroyed if that comes first. A receiver that goes before either drops the
// call, since both connections belong to it.
void DashboardView::afterFiguresUnderWay(QObject* receiver, std::function<void()> then)
{
    if (!m_reader.busy()) {
        then();
        return;
    }
    // Both connections share this one function. The exchange empties it before the call, so
    // whichever signal comes first runs it and the other finds nothing, also when `then` itself
    // leads back here.
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    const auto run = [pending] {
        if (*pending) std::exchange(*pending, nullptr)();
    };
    // Connected after the constructor's showFigures, and Qt calls slots in the order of
    // connection: the screen has taken the new figures when `then` runs.
    connect(&m_reader, &DashboardReader::ready, receiver, run, Qt::SingleShotConnection);
    // `destroyed` is sent from the QObject destructor, when this view's own members are already
    // gone; queueing the call lets the destruction finish before `then` runs.
    connect(
        this, &QObject::destroyed, receiver,
        [receiver, run] { QMetaObject::invokeMethod(receiver, run, Qt::QueuedConnection); },
        Qt::SingleShotConnection);
}

// The figures come through the reader's `ready`; a change of the tasks or links alone shows at once.
void DashboardView::refresh()
{
    // Lowered before the request, so that a change arriving from here on raises it again and is
    // not lost.
    m_reloadPending = false;
    m_reader.request(Instant::now(), Calendar::current());
    if (!m_reader.busy()) showFigures();
}

// The waiting counterpart of refresh: it blocks until the reader is done, shows the figures and
// runs the queued block turns, so that the rows are complete on return. A `ready` that comes
// afterwards for the same snapshot ends early in showFigures.
void DashboardView::reload()
{
    m_reloadPending = false;
    m_reader.request(Instant::now(), Calendar::current());
    m_reader.wait();
    showFigures();
    m_blockTurns.runAll();
}

void DashboardView::showFigures()
{
    const std::shared_ptr<const DashboardSnapshot> delivered = m_reader.snapshot();
    if (!delivered) return;
    // Snapshots are compared by pointer, not by content. The same one passes on only when tasks or
    // links changed, and then the keys below keep the rest from being made again.
    if (delivered == m_shown && !m_officeChanged) return;
    // Held while shown. The figures before go on a worker: a year of receipts and ten thousand
    // documents take longer to free than a frame.
    if (std::shared_ptr<const DashboardSnapshot> previous = std::exchange(m_shown, delivered);
        previous && previous != m_shown)
        startOnWorker([previous = std::move(previous)]() mutable { previous.reset(); });
    // The count enters the key of the middle row, which is how a change of tasks or links gets
    // that row remade although its documents are the same.
    if (m_officeChanged) ++m_officeGeneration;
    m_officeChanged = false;
    const DashboardSnapshot& snapshot = *m_shown;

    m_header->setSubtitle(snapshot.company ? legalName(*snapshot.company) : QString());
    const QString missing = snapshot.company && !snapshot.missingIdentification.isEmpty()
        ? L("Complétez le profil de l'entreprise (%1) pour émettre vos factures.")
              .arg(snapshot.missingIdentification.join(QStringLiteral(", ")))
        : QString();
    const QString duplicates = snapshot.duplicateNumbers.isEmpty()
        ? QString()
        : L("Numéros attribués deux fois (émission simultanée sur deux appareils) : %1. Annulez le doublon "
            "par un avoir et réémettez-le.")
              .arg(snapshot.duplicateNumbers.join(QStringLiteral(", ")));
    // The separator keeps the place of each part: the same text as a failure and as a missing
    // profile gives two different keys, hence two different cards.
    const QString warningsKey
        = QStringList{snapshot.failure.value_or(QString()), missing, duplicates}.join(QChar(0x1f));
    // The same warnings stay: made again, they would blink.
    if (warningsKey != m_warningsKey) {
        m_warningsKey = warningsKey;
        retireItems(m_top);
        if (snapshot.failure)
            m_top->addWidget(makeWarning(QStringLiteral("failureWarning"),
                QStringLiteral("exclamationmark.octagon.fill"), *snapshot.failure, Palette::red()));
        if (!missing.isEmpty()) {
            Company* company = snapshot.company;
            m_top->addWidget(makeWarning(QStringLiteral("profileWarning"),
                QStringLiteral("exclamationmark.triangle.fill"), missing, Palette::orange(), [this, company] {
                    // The missing fields are looked up at the click rather than taken from the
                    // warning's text, so the field opened is the first one still missing then;
                    // with none left, the settings open instead.
                    const QList<CompanyField> fields = missingIdentificationFields(*company);
                    if (fields.isEmpty())
                        m_navigation.setSection(AppSection::settings);
                    else
                        m_navigation.openCompanyField(fields.first());
                }));
        }
        if (!duplicates.isEmpty())
            m_top->addWidget(makeWarning(QStringLiteral("duplicateWarning"),
                QStringLiteral("exclamationmark.octagon.fill"), duplicates, Palette::red()));
        showRebuilt(m_top);
    }

    m_hero->setFigures(snapshot.inputs.year, snapshot.hero);
    rebuildKPIs(snapshot);
    rebuildBlocks();
}

QWidget* DashboardView::makeWarning(const QString& name, const QString& icon, const QString& text,
    const QColor& color, std::function<void()> action)
{
    // Without an action the card is a plain one that does not react to the pointer.
    PremiumCard* card
        = action ? new ClickableCard(12, std::move(action), color, color) : new PremiumCard(12, color);
    card->setObjectName(name);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(symbolText(icon, text, 13, color));
    return card;
}

void DashboardView::rebuildKPIs(const DashboardSnapshot& snapshot)
{
    // Three columns without a company or under the micro regime, two under the others.
    const int columns = snapshot.company && snapshot.basis != AccountingBasis::micro ? 2 : 3;
    const bool sameCards = columns == m_kpiColumns && m_kpiCards.size() == snapshot.kpis.size();
    // Kept cards can move from the old value to the new one instead of starting afresh. They also
    // keep the action they were made with, as a card takes one only on construction; a different
    // number of cards or columns makes them all again.
    if (sameCards) {
        for (int index = 0; index < m_kpiCards.size(); ++index)
            m_kpiCards[index]->setFigure(snapshot.kpis[index]);
        return;
    }
    retireItems(m_kpiGrid);
    m_kpiCards.clear();
    m_kpiColumns = columns;
    for (const KPIFigure& figure : snapshot.kpis) {
        std::function<void()> action;
        if (figure.opensPayables)
            action = [this] {
                m_navigation.setSection(AppSection::expenses);
                m_navigation.setPendingPayablesFilter(true);
            };
        m_kpiCards.append(new KPICard(figure, std::move(action)));
    }
    arrangeKPIs();
    showRebuilt(m_kpiGrid);
}

// Two or three columns as the regime asks; fewer where the screen is narrow.
void DashboardView::arrangeKPIs()
{
    int columns = std::max(1, m_kpiColumns);
    // In the middle width four cards form two rows of two, and another number goes in a single
    // column, which avoids a half-empty last row.
    if (m_narrowness == 1) columns = m_kpiCards.size() == 4 ? 2 : 1;
    if (m_narrowness == 2) columns = 1;
    // removeWidget takes a card out of the grid without deleting it, so a resize keeps the cards
    // and what they show. They are then placed by division: with 3 columns, index 4 goes to row 1,
    // column 1.
    for (KPICard* card : std::as_const(m_kpiCards))
        m_kpiGrid->removeWidget(card);
    for (int index = 0; index < m_kpiCards.size(); ++index)
        m_kpiGrid->addWidget(m_kpiCards[index], index / columns, index % columns);
    // All three possible columns are set each time, because a grid remembers its stretches: going
    // from three columns to one, the two empty ones would still claim their share of the width.
    for (int column = 0; column < 3; ++column)
        m_kpiGrid->setColumnStretch(column, column < columns ? 1 : 0);
}

QWidget* DashboardView::makeThresholdsCard(const ThresholdCard& model, bool sweep)
{
    PremiumCard* card = blockCard(QStringLiteral("thresholdsCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    column->addWidget(
        new SectionTitle(model.title, QStringLiteral("gauge.with.dots.needle.67percent"), Palette::indigo()));
    // Either ring may be absent. skipAppearance has to come before the ring is shown, as the sweep
    // starts with the first show.
    for (const std::optional<RingFigure>& figure : {model.microRing, model.vatRing}) {
        if (!figure) continue;
        auto* ring = new ThresholdRing(*figure);
        if (!sweep) ring->skipAppearance();
        column->addWidget(ring);
    }
    if (model.vatRing) {
        column->addWidget(
            makeLabel(model.vatMajorText, 11, QFont::Normal, Palette::secondary(isDarkAppearance(nullptr))));
    }
    if (!model.note.isEmpty()) {
        QLabel* note
            = makeWrappedLabel(model.note, 11, QFont::Normal, Palette::secondary(isDarkAppearance(nullptr)));
        column->addWidget(note);
    }
    if (model.advice)
        column->addWidget(symbolText(QStringLiteral("exclamationmark.triangle.fill"), model.advice->text, 12,
            namedColor(model.advice->color)));
    column->addStretch(1);
    return card;
}

QWidget* DashboardView::makeDeadlinesBlock(const QList<DeadlineEntry>& deadlines)
{
    PremiumCard* card = blockCard(QStringLiteral("deadlinesCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(new NextDeadlinesView(deadlines));
    column->addStretch(1);
    return card;
}

QWidget* DashboardView::makeOverdueList(const DashboardSnapshot& snapshot)
{
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("overdueInvoices"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new SectionTitle(
        L("Factures en retard"), QStringLiteral("clock.badge.exclamationmark.fill"), Palette::red()));
    // A few rows: the rest are a click away in the invoices, whose list is made for thousands.
    const ListedDocuments& overdue = snapshot.inputs.overdueInvoices;
    for (const ListedDocument* invoice :
        overdue.first(std::min<qsizetype>(overdue.size(), overdueRowsShown))) {
        // The click takes the id by value and not the invoice pointer: a row whose key stays the
        // same remains on screen after the snapshot it was made from has been replaced and freed.
        const QUuid id = invoice->id;
        auto* row = new ClickableCard(
            12, [this, id] { m_navigation.openDocument(DocumentKind::invoice, id); }, Palette::red());
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 12, 12, 12);
        line->setSpacing(8);
        line->addWidget(makeLabel(DocumentFields::displayNumber(invoice->number), 12.5, QFont::Bold,
            Palette::primary(isDarkAppearance(nullptr))));
        line->addWidget(new ElidingLabel(invoice->clientName, styleFont(12.5),
                            Palette::primary(isDarkAppearance(nullptr))),
            1);
        line->addWidget(
            makeLabel(L("échue le %1").arg(formattedDate(invoice->dueDate.toDateTime(), DateStyle::medium)),
                12.5, QFont::Normal, Palette::secondary(isDarkAppearance(nullptr))));
        // An open amount that cannot be told is shown as zero.
        const qint64 due = openCents(*invoice).value_or(0);
        line->addWidget(
            makeLabel(euros(due), 12.5, QFont::Bold, Palette::primary(isDarkAppearance(nullptr))));
        row->setAccessibleName(DocumentFields::displayNumber(invoice->number));
        column->addWidget(row);
        m_overdueRows.append(row);
    }
    // Counts what the rows above leave out: with a limit of 5, say, 12 overdue invoices give 5
    // rows and a card speaking of 7 others.
    if (overdue.size() > overdueRowsShown) {
        auto* more = new ClickableCard(
            12, [this] { m_navigation.setSection(AppSection::invoices); }, Palette::red());
        more->setObjectName(QStringLiteral("overdueMore"));
        auto* line = new QHBoxLayout(more);
        line->setContentsMargins(12, 10, 12, 10);
        const QString text
            = L("%1 autres factures en retard : voir les factures").arg(overdue.size() - overdueRowsShown);
        line->addWidget(makeLabel(text, 12.5, QFont::DemiBold, Palette::red()), 1);
        line->addWidget(
            symbolLabel(QStringLiteral("chevron.right"), Palette::secondary(isDarkAppearance(nullptr)), 12));
        more->setAccessibleName(text);
        column->addWidget(more);
        m_overdueMore = more;
    }
    return list;
}

// One changed row of blocks per turn of the event loop: laying out a screen's worth of cards in one go
// would hold the window up for longer than a frame. The rows shown stay until their replacement is
// there: no blank blocks. Newer figures start again from the first row.
void DashboardView::rebuildBlocks()
{
    // Starting over from row 0 costs little, as rows already made from equal figures are passed
    // over by their key. The turn still waiting is dropped first, so that a single chain of turns
    // advances m_blocksBuilt.
    m_blocksBuilt = 0;
    m_blockTurns.drop();
    m_blockTurns.later([this] { addBlocks(); });
}

namespace {

// The separator keeps neighbouring parts from running together: "ab", "c" and "a", "bc" would
// otherwise give the same key and hide a change.
QString keyOf(const QStringList& parts)
{
    return parts.join(QChar(0x1f));
}

QString ringKey(const std::optional<RingFigure>& ring)
{
    if (!ring) return QString();
    return keyOf({ring->title, QString::number(ring->valueCents), QString::number(ring->limitCents),
        QString::number(int(ring->level))});
}

// Covers the fields whose change must remake a row; a field newly shown in a row has to be added
// here, or the row will stay as it was. Seventeen digits tell any two different doubles apart, and
// an absent amount gives an empty part, distinct from "0".
QString documentKey(const ListedDocument& document)
{
    return keyOf({document.id.toString(), rawValue(document.kind), rawValue(document.status),
        document.number.value_or(QString()), document.clientName, QString::number(document.clientRow),
        QString::number(document.issueDate.secondsSinceReference, 'g', 17),
        QString::number(document.dueDate.secondsSinceReference, 'g', 17),
        document.totalCents ? QString::number(*document.totalCents) : QString(),
        document.paidCents ? QString::number(*document.paidCents) : QString(),
        document.creditedCents ? QString::number(*document.creditedCents) : QString()});
}

} // namespace

QString DashboardView::rowKey(
    int row, const DashboardSnapshot& snapshot, const QList<DeadlineEntry>& deadlines) const
{
    // The rows word their dates against today.
    QStringList parts{Calendar::current().day(Instant::now()).toString(Qt::ISODate)};
    switch (row) {
    case 0:
        // Returned without the date: with no company there is no row to word, so a new day does
        // not cause it to be placed again.
        if (!snapshot.company) return QString();
        if (const std::optional<ThresholdCard>& card = snapshot.thresholds) {
            parts << card->title << ringKey(card->microRing) << ringKey(card->vatRing) << card->vatMajorText
                  << card->note
                  << (card->advice ? card->advice->text + rawValue(card->advice->color) : QString());
        }
        for (const DeadlineEntry& entry : deadlines)
            parts << QString::number(entry.date.secondsSinceReference, 'g', 17) << entry.title
                  << entry.details << QString::number(int(entry.tint));
        break;
    case 1:
        parts << QString::number(m_officeGeneration);
        for (const ListedDocument* document : snapshot.recent)
            parts << documentKey(*document);
        break;
    case 2: {
        const ListedDocuments& overdue = snapshot.inputs.overdueInvoices;
        // The full number is part of the key because the last card words it: a further overdue
        // invoice beyond the rows shown changes no row but does change that text.
        parts << QString::number(overdue.size());
        for (const ListedDocument* invoice :
            overdue.first(std::min<qsizetype>(overdue.size(), overdueRowsShown)))
            parts << documentKey(*invoice);
        break;
    }
    }
    return keyOf(parts);
}

// Makes the widget of a row, or null when the row has nothing to show; placeRow then leaves it
// out. What is read here from the snapshot must also enter rowKey, or a change of it would not
// reach the screen.
QWidget* DashboardView::makeRow(
    int row, const DashboardSnapshot& snapshot, const QList<DeadlineEntry>& deadlines)
{
    switch (row) {
    case 0: {
        if (!snapshot.company) return nullptr;
        // Gauges put in place of those the user saw sweep in show at once.
        QWidget* thresholds
            = snapshot.thresholds ? makeThresholdsCard(*snapshot.thresholds, !m_rows[0]) : nullptr;
        auto* made = new AdaptiveStack(rowSpacing, Qt::AlignTop);
        if (thresholds) made->addWidget(thresholds);
        made->addWidget(makeDeadlinesBlock(deadlines));
        return made;
    }
    case 1: {
        auto* lower = new AdaptiveStack(rowSpacing, Qt::AlignTop);
        PremiumCard* recentCard = blockCard(QStringLiteral("recentCard"));
        auto* recentHolder = new QVBoxLayout(recentCard);
        recentHolder->setContentsMargins(0, 0, 0, 0);
        recentHolder->addWidget(
            new RecentDocuments(snapshot.recent, ListedDocumentReader::of(m_context), m_navigation));
        recentHolder->addStretch(1);
        lower->addWidget(recentCard);
        auto* office = new QWidget;
        auto* officeColumn = new QVBoxLayout(office);
        officeColumn->setContentsMargins(0, 0, 0, 0);
        officeColumn->setSpacing(rowSpacing);
        // The casts give the list one element type. Each card is named after its content, with
        // "Card" added, which is the name block() can find it by.
        for (QWidget* content : {static_cast<QWidget*>(new UpcomingTasks(m_context, m_navigation)),
                 static_cast<QWidget*>(new FavoriteLinks(m_context, m_navigation))}) {
            PremiumCard* card = blockCard(content->objectName() + QStringLiteral("Card"));
            auto* holder = new QVBoxLayout(card);
            holder->setContentsMargins(0, 0, 0, 0);
            holder->addWidget(content);
            officeColumn->addWidget(card);
        }
        officeColumn->addStretch(1);
        lower->addWidget(office);
        return lower;
    }
    case 2:
        // The pointers to the old rows are forgotten before those rows are replaced, also when no
        // overdue invoice is left and null is returned.
        m_overdueRows.clear();
        m_overdueMore = nullptr;
        return snapshot.inputs.overdueInvoices.isEmpty() ? nullptr : makeOverdueList(snapshot);
    }
    return nullptr;
}

// The new row takes the old one's place in the same turn, so that no frame shows the page without it.
void DashboardView::placeRow(int row, QWidget* made)
{
    QWidget* old = std::exchange(m_rows[size_t(row)], made);
    // Absent rows have no item in the layout, so only those present are counted: with row 0
    // missing and row 1 there, row 2 goes to position 1.
    int position = 0;
    for (int before = 0; before < row; ++before)
        if (m_rows[size_t(before)]) ++position;
    replaceItem(m_blocks, old, made, position);
    // Lays the column out now instead of at a later layout event, so that the new row has its
    // geometry before the next paint.
    m_blocks->activate();
}

void DashboardView::addBlocks()
{
    if (!m_shown) return;
    const DashboardSnapshot& snapshot = *m_shown;
    // Unchanged rows are passed over within the same turn, and the turn ends after the first one
    // placed. When only row 1 has changed, the first turn skips row 0 and places row 1, and the
    // next one looks at what follows.
    while (m_blocksBuilt < blockRows) {
        const int row = m_blocksBuilt++;
        // Worked out once for the key and the widget, so that both describe the same deadlines;
        // the other rows do not use them.
        const QList<DeadlineEntry> deadlines = row == 0 && snapshot.company
            ? NextDeadlines::rows(
                *snapshot.company, snapshot.inputs.allEntries, Instant::now(), Calendar::current())
            : QList<DeadlineEntry>{};
        const QString key = rowKey(row, snapshot, deadlines);
        if (m_rowKeys[size_t(row)] == key) continue;
        m_rowKeys[size_t(row)] = key;
        placeRow(row, makeRow(row, snapshot, deadlines));
        break;
    }
    if (m_blocksBuilt < blockRows) m_blockTurns.later([this] { addBlocks(); });
}

QWidget* DashboardView::block(const QString& name) const
{
    // Blocks laid out before are hidden until they go.
    for (QWidget* widget : findChildren<QWidget*>(name)) {
        bool retired = false;
        // Hiding is looked for on the widget and its ancestors up to, but not including, this
        // view. isHidden tells whether a widget was itself hidden, so a block is also found while
        // the whole screen is out of sight.
        for (const QWidget* ancestor = widget; ancestor && ancestor != this;
             ancestor = ancestor->parentWidget())
            retired = retired || ancestor->isHidden();
        if (!retired) return widget;
    }
    return nullptr;
}

} // namespace tavolin
