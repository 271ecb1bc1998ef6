/*
 * Runs the time screen: on top the form that starts a timer or the card of the running one, below
 * it the entries grouped by client. reload() builds the page anew after a save of entries or
 * clients, a rollback or a closed sheet, and first forgets its pointers to the retired widgets.
 * The typed title and the chosen client live in members, so they survive into the next form.
 * Client names may come late: the groups wait for them, and namesArrived() decides what to redraw.
 * Actions that can rebuild the page from one of its own buttons or rows go through later(), once
 * the click is over.
 */
#include "Office/views/TimeView.h"

#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/TimeEntry.h"
#include "Office/TimeListing.h"
#include "Office/TimeTracking.h"
#include "Office/views/TimeEntryEditor.h"
#include "Parties/ClientDirectory.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/ClampedText.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/IconChip.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int sideInset = 22;
constexpr int clientWidth = 240;
constexpr int tickMs = 1000;
constexpr int emptyStateHeight = 260;
constexpr qint64 manualEntrySeconds = 3600;

QPushButton* actionButton(const QString& title, const QString& symbol, const QColor& color)
{
    auto* button = new QPushButton(paletteSymbolImage(symbol, Qt::white), title);
    PremiumButtonStyle::apply(button, color, true);
    return button;
}

// The client picker's choices, kept with the store until the clients' names change: making thousands
// of options at each opening of the section cost more than the rest of the screen.
class KeptClientOptions : public QObject {
public:
    // A child of the store, so it is destroyed with it and outlives the screens that use it.
    explicit KeptClientOptions(QObject* store)
        : QObject(store)
    {
        // clientOptions() finds the object by this name; the two must stay the same.
        setObjectName(QStringLiteral("timeClientOptions"));
    }
    // The directory's generation from which the options were made; a different one there makes
    // them stale.
    quint64 generation = 0;
    // Part of the key because "Sans client" is translated: after a change of language the list is
    // made again.
    AppLanguage language = AppLanguage::french;
    QList<PremiumPicker::Option> options;
};

// The clients still in business; an archived client keeps its entries but takes no new timer. Only
// "Sans client" while the names are first read.
QList<PremiumPicker::Option> clientOptions(StoreContext& context)
{
    ClientDirectory& directory = ClientDirectory::of(context);
    directory.clients();
    const QList<NamedClient>* clients = directory.latest();
    // Returned without touching the kept list, so this lone option is not taken later for the full
    // one.
    if (!clients) return {{QVariant(), L("Sans client")}};
    // The class has no Q_OBJECT, so qobject_cast could not tell it from a plain QObject. It is
    // found by name and its type confirmed by dynamic_cast.
    auto* kept = dynamic_cast<KeptClientOptions*>(
        context.findChild<QObject*>(QStringLiteral("timeClientOptions"), Qt::FindDirectChildrenOnly));
    if (!kept) kept = new KeptClientOptions(&context);
    // A new holder has no options yet, and the last test keeps it from passing for a filled one
    // whatever the generation. A filled list has at least "Sans client".
    if (kept->generation == directory.generation() && kept->language == AppLanguage::current()
        && !kept->options.isEmpty())
        return kept->options;
    QList<PremiumPicker::Option> options{{QVariant(), L("Sans client")}};
    options.reserve(clients->size() + 1);
    for (const NamedClient& client : *clients) {
        if (!client.archived) options.append({QVariant(client.id), client.name});
    }
    kept->options = options;
    kept->generation = directory.generation();
    kept->language = AppLanguage::current();
    return options;
}

QString dayOf(const Instant& instant)
{
    return numericDayText(Calendar::current().day(instant));
}
} // namespace

// For failures that have no widget of their own to report from: the first visible main window
// shows the message, and without one it goes to the log.
void reportTimerFailure(const QString& title, const QString& message)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible()) {
            showFailure(widget, title, message);
            return;
        }
    }
    // The texts are passed as arguments, not as the format, so a percent sign in them is printed
    // as it is.
    qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(message));
}

TimeView::TimeView(StoreContext& context, AppNavigation* navigation, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_navigation(navigation)
{
    runSheet = [](QDialog& sheet) { sheet.exec(); };
    QVBoxLayout* column = screenColumn(this);
    QWidget* background = column->parentWidget();

    // The segments' values are the show-all flag itself: false lists what is still to be invoiced,
    // true everything.
    m_filter = new PremiumSegmented(
        false, {{false, L("À facturer")}, {true, L("Tout")}}, Palette::orange(), false);
    m_filter->setAccessibleName(L("Afficher"));
    connect(m_filter, &PremiumSegmented::selectionChanged, this,
        [this](const QVariant& value) { setShowAll(value.toBool()); });
    m_header = new PremiumHeader(L("Temps"), QString(), QStringLiteral("stopwatch.fill"), Palette::orange(),
        {m_filter},
        HeaderAdd::plusButton(L("Saisir du temps"), [this] { later([this] { addManualEntry(); }); }));
    column->addWidget(m_header);
    QBoxLayout* page = nullptr;
    column->addWidget(makeScrollColumn(background, page, sideInset, 0, sideInset, sideInset, 18), 1);
    m_page = page;

    // Not started here: reload() runs it while an entry is running and stops it otherwise.
    m_clock = new QTimer(this);
    m_clock->setInterval(tickMs);
    connect(m_clock, &QTimer::timeout, this, &TimeView::tick);

    // Clients count as well as entries, since the groups, the running card and the picker show
    // their names.
    connect(&m_context, &StoreContext::saved, this, [this](const QStringList& names) {
        if (names.contains(QStringLiteral("TimeEntry")) || names.contains(QStringLiteral("Client"))) reload();
    });
    connect(&m_context, &StoreContext::rolledBack, this, [this] { reload(); });
    connect(&ClientDirectory::of(m_context), &ClientDirectory::ready, this, &TimeView::namesArrived);
    reload();
}

// Gives the name and also notes what the page depends on: m_pageWaits when the names are not in
// yet, m_namesShown for the generation used. namesArrived() decides from these two, so names shown
// on the page should be asked for here.
QString TimeView::clientName(const std::optional<QUuid>& clientID)
{
    // Needs no names, so neither mark is set: a page whose entries have no client is drawn without
    // waiting.
    if (!clientID) return L("Sans client");
    ClientDirectory& directory = ClientDirectory::of(m_context);
    // Names read before a change of the clients stay shown until the new ones are in.
    directory.clients();
    if (!directory.latest()) {
        m_pageWaits = true;
        return {};
    }
    m_namesShown = directory.generation();
    const NamedClient* client = directory.find(clientID);
    // A client that is gone is shown like no client.
    return client ? client->name : L("Sans client");
}

void TimeView::namesArrived()
{
    const ClientDirectory& directory = ClientDirectory::of(m_context);
    // Redraws if the page was waiting or shows names of another generation: drawn with 3, it is
    // rebuilt when 4 arrives. Zero means that no client's name was used, so there is nothing to
    // correct.
    if (m_pageWaits || (m_namesShown != 0 && m_namesShown != directory.generation())) return reload();
    // Otherwise just the picker can be behind. Its options are replaced in place, which spares the
    // title field a rebuild while the user may be typing. There is no picker while a timer runs.
    if (!m_clientPicker || m_pickerNames == directory.generation() || !directory.latest()) return;
    m_clientPicker->setOptions(clientOptions(m_context));
    m_pickerNames = directory.generation();
}

void TimeView::later(std::function<void()> action)
{
    // Runs from the event loop after the current event. With this view as context, the action is
    // dropped if the view is destroyed first.
    QTimer::singleShot(0, this, std::move(action));
}

QWidget* TimeView::makeStartForm()
{
    auto* card = new PremiumCard(16);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(16, 16, 16, 16);
    auto* stack = new AdaptiveStack(12, Qt::AlignVCenter);
    // A rebuild replaces the field, so its text is copied into m_typedTitle at each keystroke and
    // put back from there.
    m_newTitle = plainField(m_typedTitle, L("Ex. : Développement de l'écran d'accueil"));
    connect(m_newTitle, &QLineEdit::textEdited, this, [this](const QString& text) { m_typedTitle = text; });
    stack->addWidget(
        new PremiumFieldBox(L("Tâche"), QStringLiteral("text.quote"), Palette::orange(), m_newTitle));

    const QList<PremiumPicker::Option> options = clientOptions(m_context);
    // Zero records that the options were made without names, so namesArrived() will fill them in.
    m_pickerNames = ClientDirectory::of(m_context).latest() ? ClientDirectory::of(m_context).generation() : 0;
    // Asking for the label may set m_pageWaits when a client is chosen and the names are not in;
    // reload() must therefore clear that flag before making the form.
    m_clientPicker = new PremiumPicker(m_newClientID ? QVariant(*m_newClientID) : QVariant(),
        clientName(m_newClientID), false, std::nullopt, options);
    connect(m_clientPicker, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        chooseClient(value.isValid() ? std::optional<QUuid>(value.toUuid()) : std::nullopt);
    });
    stack->addWidget(new RegularWidth(clientWidth,
        new PremiumFieldBox(L("Client"), QStringLiteral("person.2.fill"), Palette::teal(), m_clientPicker)));
    auto* start = actionButton(L("Démarrer"), QStringLiteral("play.fill"), Palette::green());
    connect(start, &QPushButton::clicked, this, [this] { later([this] { startTimer(); }); });
    stack->addWidget(start);
    cardLayout->addWidget(stack);
    return card;
}

QWidget* TimeView::makeRunningCard(TimeEntry& entry)
{
    auto* card = new PremiumCard(16, Palette::orange());
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(14);
    row->addWidget(new IconChip(QStringLiteral("stopwatch.fill"), Palette::orange(), 46));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(new ClampedText(entry.title().isEmpty() ? L("Chronomètre en cours") : entry.title(),
        styleFont(15, QFont::Bold), Palette::primary(), 1));
    const QString client = clientName(entry.clientID());
    texts->addWidget(makeLabel(
        L("%1 · depuis %2")
            .arg(
                client, formattedDate(entry.start().toDateTime(), DateStyle::omitted, DateStyle::shortStyle)),
        12, QFont::Normal, Palette::secondary()));
    row->addLayout(texts, 1);
    // Empty until reload() calls tick(), right after this card is made.
    m_elapsed = makeLabel(QString(), 30, QFont::Bold, Palette::orange());
    m_elapsed->setObjectName(QStringLiteral("elapsed"));
    row->addWidget(m_elapsed);
    auto* stop = actionButton(L("Arrêter"), QStringLiteral("stop.fill"), Palette::red());
    // The pointer is taken in the capture because `entry` is a reference parameter; stopTimer()
    // checks for deletion before using it.
    connect(stop, &QPushButton::clicked, this,
        [this, entry = &entry] { later([this, entry] { stopTimer(entry); }); });
    row->addWidget(stop);
    return card;
}

void TimeView::tick()
{
    // Both are needed: m_running is the entry to measure and m_elapsed the label, which is null
    // when the form is shown instead of the card.
    if (!m_running || !m_elapsed) return;
    // Measured from the start each time rather than by adding a second, so late or missed ticks do
    // not make the clock fall behind.
    m_elapsed->setText(TimeTracking::elapsedText(
        TimeTracking::durationSeconds(m_running->start(), std::nullopt, Instant::now())));
}

QWidget* TimeView::makeEntryRow(TimeEntry* entry)
{
    auto* card = new ClickableCard(
        12, [this, entry] { later([this, entry] { edit(entry); }); }, Palette::orange());
    // The entries of every client are one list, one Tab stop.
    setListRow(card, m_page->parentWidget(), entry->id());
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);
    const bool billable = entry->isBillable();
    row->addWidget(new IconChip(billable ? QStringLiteral("clock.fill") : QStringLiteral("clock"),
        billable ? Palette::orange() : Palette::gray(), 30));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new ClampedText(entry->title().isEmpty() ? L("Temps passé") : entry->title(),
        styleFont(13, QFont::DemiBold), Palette::primary(), 1));
    // Computed once for the row, so the duration shown and the amount below rest on the same
    // number of seconds.
    const qint64 seconds = TimeTracking::durationSeconds(entry->start(), entry->end(), Instant::now());
    texts->addWidget(new ClampedText(QStringList{dayOf(entry->start()), TimeTracking::durationText(seconds),
                                         TimeListing::rateText(entry->hourlyRateCents())}
                                         .join(QStringLiteral(" · ")),
        styleFont(11.5), Palette::secondary(), 1));
    row->addLayout(texts, 1);
    if (entry->invoicedDocumentID()) row->addWidget(new StatusPill(L("Facturé"), Palette::green()));
    if (!billable) row->addWidget(new StatusPill(L("Non facturable"), Palette::gray()));
    const MoneyResult amount = TimeTracking::amountCents(entry->hourlyRateCents(), seconds);
    // An amount that cannot be computed is shown as a dash rather than as a figure.
    row->addWidget(makeLabel(amount ? TimeListing::euroText(*amount) : QStringLiteral("—"), 13.5, QFont::Bold,
        Palette::primary()));
    return card;
}

QWidget* TimeView::makeGroup(
    const QString& title, const std::optional<QUuid>& clientID, const QList<TimeEntry*>& entries)
{
    auto* group = new QWidget;
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* heading = new QHBoxLayout;
    heading->addWidget(new SectionTitle(title, QStringLiteral("person.fill"), Palette::teal()));
    // The heading's total covers the invoiceable time, whereas the rows below are the whole group;
    // with "Tout" chosen the two can differ.
    const TimeListing::Totals totals = TimeListing::invoiceableTotals(entries, Instant::now());
    const QString totalsText = TimeListing::totalsText(totals);
    heading->addWidget(makeLabel(totalsText, 12, QFont::DemiBold, Palette::secondary()));
    heading->addStretch(1);
    QList<TimeEntry*> invoiceable;
    for (TimeEntry* entry : entries) {
        if (TimeTracking::isInvoiceable(*entry)) invoiceable.append(entry);
    }
    // An invoice needs a client: the group without one, or whose client is gone, gets no button,
    // nor does a group with nothing left to invoice.
    const NamedClient* named = ClientDirectory::of(m_context).find(clientID);
    if (named && !invoiceable.isEmpty()) {
        auto* button = actionButton(L("Facturer"), QStringLiteral("doc.richtext.fill"), Palette::blue());
        // The client is made when its time is invoiced, not to show its group.
        connect(button, &QPushButton::clicked, this, [this, client = *named, invoiceable] {
            // The named client and the list are captured by value, as `named` points into the
            // directory and the action runs well after this method has returned.
            later([this, client, invoiceable] {
                // Without a client to bill, the click does nothing.
                if (Client* entity = ClientDirectory::of(m_context).clientOf(client))
                    invoice(entity, invoiceable);
            });
        });
        heading->addWidget(button);
        m_invoiceButtons.insert(title, button);
    }
    column->addLayout(heading);
    for (TimeEntry* entry : entries)
        column->addWidget(makeEntryRow(entry));
    // Added once per group, as reload() adds the title, so the same index in m_groupTotals and
    // m_groupTitles is the same group.
    m_groupTotals.append(totalsText);
    return group;
}

void TimeView::reload()
{
    retireItems(m_page);
    // From here to the new form or card these are null, and the form and the card exclude each
    // other. tick(), namesArrived() and chooseClient() test for that.
    m_newTitle = nullptr;
    m_clientPicker = nullptr;
    m_elapsed = nullptr;
    m_groupTitles.clear();
    m_groupTotals.clear();
    m_invoiceButtons.clear();
    m_emptyTitle.clear();
    // The three marks describe one drawing. They are reset before the form, the card and the
    // groups are made, since making those sets them again.
    m_pickerNames = 0;
    m_pageWaits = false;
    m_namesShown = 0;

    const Instant now = Instant::now();
    const QList<TimeEntry*> entries = m_context.fetch<TimeEntry>({}, descending(&TimeEntry::start));
    // Summed over all fetched entries, so the subtitle does not change with the filter.
    m_header->setSubtitle(TimeListing::summary(TimeListing::invoiceableTotals(entries, now)));

    m_running = TimeListing::runningEntry(entries);
    m_page->addWidget(m_running ? makeRunningCard(*m_running) : makeStartForm());
    if (m_running) {
        // Fills the clock at once; the timer's first tick comes a second later.
        tick();
        m_clock->start();
    } else {
        m_clock->stop();
    }

    // The clients' names name the groups (which keep their own order): the groups are shown once the
    // names are in.
    const QList<TimeListing::Group> groups = TimeListing::groups(
        entries, !m_showAll, [this](const std::optional<QUuid>& clientID) { return clientName(clientID); });
    // Set by a name asked for in the form, the card or the groups. The page then stops at its top
    // part, and namesArrived() calls reload() once the names are in.
    if (m_pageWaits) {
        m_page->addStretch(1);
        showRebuilt(m_page);
        return;
    }
    if (groups.isEmpty()) {
        // The title depends on the filter: with "À facturer" chosen, entries may exist and merely
        // be invoiced or not billable.
        m_emptyTitle = m_showAll ? L("Aucun temps saisi") : L("Rien à facturer");
        // clang-format off
        const QString emptyMessage = L("Lancez le chronomètre quand vous travaillez pour un client, ou saisissez le temps passé : il se facture ensuite en un geste, au taux horaire.");
        // clang-format on
        auto* empty = new EmptyStateView(
            m_emptyTitle, emptyMessage, QStringLiteral("stopwatch.fill"), Palette::orange());
        empty->setMinimumHeight(emptyStateHeight);
        m_page->addWidget(empty);
    }
    for (const TimeListing::Group& group : groups) {
        m_groupTitles.append(group.name);
        m_page->addWidget(makeGroup(group.name, group.clientID, group.entries));
    }
    m_page->addStretch(1);
    showRebuilt(m_page);
}

QPushButton* TimeView::invoiceButton(const QString& groupTitle) const
{
    // nullptr when the group has no button or is not on the page.
    return m_invoiceButtons.value(groupTitle);
}

void TimeView::setShowAll(bool showAll)
{
    // The member is set before the filter, so if setSelection() signals the change back here, that
    // second call ends on this line.
    if (showAll == m_showAll) return;
    m_showAll = showAll;
    m_filter->setSelection(showAll);
    reload();
}

void TimeView::chooseClient(const std::optional<QUuid>& clientID)
{
    // Kept even when there is no picker, as while a timer runs: the next start form takes its
    // client from here.
    m_newClientID = clientID;
    if (!m_clientPicker) return;
    m_clientPicker->setSelection(clientID ? QVariant(*clientID) : QVariant());
    // If the names are not in, the label is empty for now and clientName() marks the page as
    // waiting, so it is redrawn when they arrive.
    m_clientPicker->setLabel(clientName(clientID));
}

void TimeView::startTimer()
{
    const auto started = TimeTracking::start(m_typedTitle, m_newClientID, Instant::now(), m_context);
    // On failure the typed title and the client are left as they were, ready for another try.
    if (!started) {
        reportSave(this, std::unexpected(started.error()));
        return;
    }
    // The next timer starts for the same client, with a fresh task.
    m_typedTitle.clear();
    reload();
}

void TimeView::stopTimer(TimeEntry* entry)
{
    // The stop was queued by later(), so the entry may have been deleted since the click.
    if (entry->isDeleted()) return;
    // No reload() here: the store's saved or rolledBack signal redraws the page.
    reportSave(this, TimeTracking::stop(*entry, Instant::now(), m_context));
}

void TimeView::addManualEntry()
{
    const Instant now = Instant::now();
    // The rate is suggested before the entry joins the store, so that it does not suggest to itself.
    const qint64 rate = TimeTracking::suggestedRate(std::nullopt, m_context);
    // Proposes the hour that has just passed: opened at 14:20, the entry runs from 13:20 to 14:20.
    // It has an end from the start, so it is not taken for a running timer.
    auto* entry = m_context.create<TimeEntry>(QString(), now.addingSeconds(-double(manualEntrySeconds)), now);
    entry->setHourlyRateCents(rate);
    // `true` says that the entry was created for this sheet, which lets it be removed again if
    // closed untouched; edit() passes false.
    TimeEntryEditor sheet(m_context, *entry, true, this);
    runSheet(sheet);
    // Redraws however the sheet was closed, even if nothing was saved.
    reload();
}

void TimeView::edit(TimeEntry* entry)
{
    if (entry->isDeleted()) return;
    TimeEntryEditor sheet(m_context, *entry, false, this);
    runSheet(sheet);
    reload();
}

void TimeView::invoice(Client* client, const QList<TimeEntry*>& entries)
{
    // Three outcomes: an error is shown, a null document means that no entry was left to invoice,
    // and a document is opened in the invoices section.
    const auto made = TimeTracking::makeInvoice(entries, client, Instant::now(), m_context);
    if (!made) {
        showFailure(this, L("La facture n'a pas pu être créée"), message(made.error()));
        return;
    }
    Document* invoice = *made;
    if (!invoice) return; // nothing left to invoice: the list has already moved on
    // The invoice exists by now; without navigation just the move to it is skipped.
    if (!m_navigation) return;
    const QUuid id = invoice->id();
    if (m_navigation->section() != AppSection::invoices) m_navigation->setSection(AppSection::invoices);
    m_navigation->setSelectedDocumentID(id);
}

} // namespace tavolin
