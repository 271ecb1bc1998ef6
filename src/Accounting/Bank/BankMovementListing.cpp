/*
 * Turns the context's bank movements into a list sorted newest first, and says what each probably
 * stands for. ListedMovementReader keeps one entry per movement and reads again only what
 * revisions show as changed; the names of tied receipts and expenses may come from the store file
 * in the background. BankSuggestions gathers the open invoices, the recorded pieces and the links
 * between pieces and movements, and suggests nothing until all three are in; its `changed` signal
 * tells when to ask again. Each is found as a child of its context through of(). The BankListing
 * functions filter these results and put them into words.
 */
#include "Accounting/Bank/BankMovementListing.h"

#include "Accounting/Bank/FrenchBank.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Lists/ListedDocument.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Model/BankAccountProfile.h"
#include "Model/BankTransaction.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/KeptFileRead.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_set>

namespace tavolin {

// These texts do not go through L(), unlike those of label(): bankFilterFromRaw() has to recognise
// them whatever the language shown.
QString rawValue(BankFilter filter)
{
    switch (filter) {
    case BankFilter::toProcess:
        return QStringLiteral("À traiter");
    case BankFilter::matched:
        return QStringLiteral("Rapprochés");
    case BankFilter::ignored:
        return QStringLiteral("Ignorés");
    case BankFilter::all:
        return QStringLiteral("Tous");
    }
    return {};
}

QString label(BankFilter filter)
{
    switch (filter) {
    case BankFilter::toProcess:
        return L("À traiter");
    case BankFilter::matched:
        return L("Rapprochés");
    case BankFilter::ignored:
        return L("Ignorés");
    case BankFilter::all:
        return L("Tous");
    }
    return {};
}

std::optional<BankFilter> bankFilterFromRaw(const QString& raw)
{
    for (BankFilter filter : allBankFilters())
        if (rawValue(filter) == raw) return filter;
    return std::nullopt;
}

// bankFilterFromRaw() knows only the filters listed here, so a new one has to be added here as
// well as to the switches.
QList<BankFilter> allBankFilters()
{
    return {BankFilter::toProcess, BankFilter::matched, BankFilter::ignored, BankFilter::all};
}

// Keyed by stored row, which is all that a movement tells of a piece the context has not read; the
// identifier comes with the name.
struct ListedMovementReader::Names {
    struct Named {
        QUuid id;
        QString name; // the receipt's label, the expense's supplier
    };
    QHash<qint64, Named> receipts;
    QHash<qint64, Named> expenses;
};

namespace {

// `keys`: the key of each account name met, since folding a name costs more than reading a movement.
void readMovement(ListedMovement& listed, BankTransaction& transaction, QHash<QString, QString>& keys)
{
    // Fills what the movement itself holds. Its links are left to readLinks(), which can then run
    // alone when only the pieces changed.
    listed.transaction = &transaction;
    listed.id = transaction.id();
    listed.date = transaction.date();
    listed.label = transaction.label();
    listed.amountCents = transaction.amountCents();
    // While the account text stays the same, the key computed for it is kept. An empty key counts
    // as not computed and is looked up again.
    if (listed.account != transaction.account() || listed.accountKey.isEmpty()) {
        listed.account = transaction.account();
        auto key = keys.constFind(listed.account);
        if (key == keys.constEnd()) key = keys.insert(listed.account, accountNameKey(listed.account));
        listed.accountKey = *key;
    }
    listed.ignored = transaction.isIgnored();
}

// The names of the pieces the movements name, read through the context (which reads their classes).
ListedMovementReader::Names contextNames(StoreContext& context)
{
    ListedMovementReader::Names names;
    for (const BankTransaction* transaction : context.fetch<BankTransaction>()) {
        // Tested first, so that a movement naming no piece asks for neither payment nor expense.
        if (!transaction->namesPiece()) continue;
        // Only a piece with a stored row can be keyed. readLinks() takes the name of an unsaved
        // one from the piece itself.
        if (const Payment* payment = transaction->payment(); payment && payment->persistentID().pk > 0)
            names.receipts.insert(payment->persistentID().pk, {payment->id(), payment->label()});
        if (const Expense* expense = transaction->expense(); expense && expense->persistentID().pk > 0)
            names.expenses.insert(expense->persistentID().pk, {expense->id(), expense->supplier()});
    }
    return names;
}

} // namespace

// The kept read is given four functions: the stamp of the present state, whether the file can
// serve, the reading of the file and the reading through the context. They may hold the context by
// reference because the reader is its child.
ListedMovementReader::ListedMovementReader(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{
    using Read = KeptFileRead<Names, NamesStamp>;
    // One unsaved change in any of the three classes is enough to make the file's names doubtful:
    // a movement can name another piece, or a piece bear another name.
    const auto unsaved = [&context] {
        return context.hasChanges(BankTransaction::staticKind) || context.hasChanges(Payment::staticKind)
            || context.hasChanges(Expense::staticKind);
    };
    m_names = std::make_unique<Read>(*this,
        Read::Sources{[&context, unsaved] {
                          return NamesStamp{context.revision(BankTransaction::staticKind),
                              context.revision(Payment::staticKind), context.revision(Expense::staticKind),
                              unsaved()};
                      },
            [&context, unsaved] {
                // The file holds them as they are while none waits to be saved.
                const QString path = context.path();
                // A store in memory, or one whose file does not exist yet, has nothing to read
                // there.
                return !unsaved() && path != u":memory:" && QFileInfo::exists(path);
            },
            [path = context.path()] { return storedNames(path); },
            [&context] { return contextNames(context); }},
        [this] { Q_EMIT linksRead(); });
    // Another file, or the same one put back from a copy: no name read before holds.
    connect(&context, &StoreContext::reloaded, this, [this] { m_names->forget(); });
}

// Defined in this file because destroying the kept read needs Names complete, and it is defined
// only here.
ListedMovementReader::~ListedMovementReader() = default;

// Reads only the pieces that some movement names, through the two subqueries. It works from the
// path alone, with its own reader and no object of the context. If either query fails nothing is
// returned, since a missing row would pass for a piece that is gone.
std::optional<ListedMovementReader::Names> ListedMovementReader::storedNames(const QString& storePath)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    reader.begin();
    Names names;
    const auto readInto = [&reader](QHash<qint64, Names::Named>& into, const char* sql) {
        StoredRows rows(reader, sql);
        while (rows.next())
            into.insert(rows.integer(0), {rows.uuid(1), rows.text(2)});
        return !rows.failed();
    };
    if (!readInto(names.receipts,
            "SELECT pk, id, label FROM \"Payment\" WHERE pk IN "
            "(SELECT \"payment\" FROM \"BankTransaction\" WHERE \"payment\" IS NOT NULL)")
        || !readInto(names.expenses,
            "SELECT pk, id, supplier FROM \"Expense\" WHERE pk IN "
            "(SELECT \"expense\" FROM \"BankTransaction\" WHERE \"expense\" IS NOT NULL)"))
        return std::nullopt;
    return names;
}

// Asks the kept read once per pass: read() resets m_namesAsked, so the movements of one pass are
// all named from the same set. Null means that the names of the present state are still to come.
const ListedMovementReader::Names* ListedMovementReader::names()
{
    if (!m_namesAsked) {
        m_namesAsked = true;
        m_namesNow = m_names->get();
    }
    return m_namesNow;
}

void ListedMovementReader::readLinks(ListedMovement& listed, const BankTransaction& transaction)
{
    // A piece the context has not read is not read for its name alone: that would read its whole
    // class. The file tells it; while it is being read, the movement shows tied to a piece yet unnamed.
    const auto fromFile = [this](qint64 row, bool receipt, bool& has, QString& name, QUuid& id) {
        // The movement counts as tied until the current names prove otherwise.
        has = true;
        const Names* current = names();
        // While new names are being read, those of an earlier read still serve for the rows they
        // hold. A row they lack proves nothing: it sets m_pendingNames, and the next read() visits
        // the links again.
        const Names* read = current ? current : m_names->latest();
        if (read) {
            const QHash<qint64, Names::Named>& named = receipt ? read->receipts : read->expenses;
            if (const auto found = named.constFind(row); found != named.cend()) {
                name = found->name;
                id = found->id;
                return;
            }
        }
        name.clear();
        id = QUuid();
        // The file as it is now does not hold it: the movement names a piece that is gone.
        if (current)
            has = false;
        else
            m_pendingNames = true;
    };
    // A row other than 0 means that the movement names a payment the context has not read. Once
    // the context holds the whole class, asking the movement for it no longer costs that reading,
    // so the file is left aside.
    if (const qint64 row = transaction.unreadPaymentRow(); row && !m_context.holdsAll(Payment::staticKind)) {
        fromFile(row, true, listed.hasPayment, listed.paymentLabel, listed.paymentID);
    } else {
        const Payment* payment = transaction.payment();
        listed.hasPayment = payment;
        listed.paymentLabel = payment ? payment->label() : QString();
        listed.paymentID = payment ? payment->id() : QUuid();
    }
    if (const qint64 row = transaction.unreadExpenseRow(); row && !m_context.holdsAll(Expense::staticKind)) {
        fromFile(row, false, listed.hasExpense, listed.expenseSupplier, listed.expenseID);
    } else {
        const Expense* expense = transaction.expense();
        listed.hasExpense = expense;
        listed.expenseSupplier = expense ? expense->supplier() : QString();
        listed.expenseID = expense ? expense->id() : QUuid();
    }
}

// Lets BankSuggestions notice names that arrived from the file without any revision having moved.
quint64 ListedMovementReader::namesVersion() const
{
    return m_names->version();
}

// The first read() starts what is missing. It is repeated after each wait, to take in the names
// received and because it may itself start another reading.
void ListedMovementReader::wait()
{
    read();
    while (m_names->reading()) {
        m_names->wait();
        read();
    }
}

// The constructor makes the context the parent, which is what this search relies on: the first
// call creates the reader and later ones find it.
ListedMovementReader& ListedMovementReader::of(StoreContext& context)
{
    if (auto* kept = context.findChild<ListedMovementReader*>(QString(), Qt::FindDirectChildrenOnly))
        return *kept;
    return *new ListedMovementReader(context);
}

// Returns the list as it stands unless a revision, the names' version or a pending name calls for
// work. Otherwise the movements fetched are walked alongside the order of the last read, changed
// ones are read again, and the sorted list is mended rather than rebuilt where possible. The
// pointers returned lead to entries kept from one read to the next, so an entry's content can
// change under a list handed out earlier.
ListedMovements ListedMovementReader::read()
{
    const quint64 movementsRevision = m_context.revision(BankTransaction::staticKind);
    const quint64 paymentsRevision = m_context.revision(Payment::staticKind);
    const quint64 expensesRevision = m_context.revision(Expense::staticKind);
    // Names read since, or some still to come: the movements tied to pieces read their links again.
    const bool linksChanged = paymentsRevision != m_paymentsRevision || expensesRevision != m_expensesRevision
        || m_names->version() != m_namesVersion || m_pendingNames;
    if (movementsRevision == m_movementsRevision && !linksChanged) return m_sorted;
    m_namesAsked = false;
    if (linksChanged) m_pendingNames = false; // every movement that names a piece is read again

    const QList<BankTransaction*> transactions = m_context.fetch<BankTransaction>();
    // The movements found again in the order of the last read, none of them moved to another day, keep
    // their places in its sorted list; from the first one not found so on (the newcomers: an import),
    // they are sorted among themselves and merged in after those of the same day, as sorting them all
    // would place them.
    // Buffers of the read before are filled again: fresh memory of that size costs page faults.
    std::vector<Placed> order = std::move(m_spareOrder);
    order.clear();
    order.reserve(std::size_t(transactions.size()));
    std::unordered_set<const Kept*> dropped; // of the last read's order, those not found again in it
    // A dropped entry is not destroyed. It waits under its movement in m_retired, so that a
    // movement met again later gets back the same entry at the same address.
    const auto retire = [&](const Placed& placed) {
        dropped.insert(placed.entry);
        m_retired.insert_or_assign(placed.transaction, placed.entry);
    };
    std::size_t next = 0;
    // The full count stands for no newcomer yet: the test on order.size() holds until a movement
    // is not found and lowers this.
    std::size_t firstNewcomer = std::size_t(transactions.size());
    bool dayMoved = false;
    for (BankTransaction* transaction : transactions) {
        Kept* entry = nullptr;
        quint64 keptRevision = 0;
        bool namesPiece = false;
        if (order.size() < firstNewcomer) {
            // With A B C D last time and A C D E now, A is found, B is passed over and retired, C
            // and D are found, and E runs past the end: it is the first newcomer, at index 3.
            for (; next < m_order.size() && m_order[next].transaction != transaction; ++next)
                retire(m_order[next]);
            if (next < m_order.size()) {
                entry = m_order[next].entry;
                keptRevision = m_order[next].revision;
                namesPiece = m_order[next].namesPiece;
                ++next;
            } else {
                firstNewcomer = order.size();
            }
        }
        const bool foundAgain = entry;
        bool isNew = false;
        if (!foundAgain) {
            // Entries stay where they are, so that what an earlier read handed out stays valid.
            if (const auto retired = m_retired.find(transaction); retired != m_retired.end()) {
                // With A B C last time and A X B C now, the search for X retires B and C. Each
                // then gets its entry and revision back here, but is placed as a newcomer.
                entry = retired->second;
                keptRevision = entry->revision;
                m_retired.erase(retired);
            } else {
                entry = &m_entries.emplace_back();
                isNew = true;
            }
        }
        const quint64 revision = transaction->revision();
        // A new entry is always read, so the 0 that stands for no kept revision need not differ
        // from the movement's own.
        const bool changed = isNew || keptRevision != revision;
        if (changed) {
            const Instant before = entry->listed.date;
            readMovement(entry->listed, *transaction, m_accountKeys);
            readLinks(entry->listed, *transaction);
            entry->revision = revision;
            // Only an entry that would keep its place can upset the sorted list by changing date;
            // newcomers are sorted below in any case.
            dayMoved = dayMoved || (foundAgain && entry->listed.date != before);
        } else if (linksChanged && (namesPiece || !foundAgain)) {
            // A movement that names no receipt or expense is tied to none whatever became of them.
            readLinks(entry->listed, *transaction);
        }
        // For a movement found again unchanged, the answer kept from the last read still holds.
        if (changed || !foundAgain) namesPiece = transaction->namesPiece();
        order.push_back({transaction, entry, revision, namesPiece});
    }
    // What the walk never reached is gone as well: with A B C last time and A B now, C is retired
    // here.
    for (; next < m_order.size(); ++next)
        retire(m_order[next]);

    // Strictly newer, so equal dates count as ties and keep the order in which the movements were
    // fetched.
    const auto newerFirst = [](const Dated& a, const Dated& b) { return b.date < a.date; };
    std::vector<Dated> placed;
    if (dayMoved) {
        // One date moved makes the old sorted list unusable: `placed` stays empty and every entry
        // is sorted as a newcomer.
        firstNewcomer = 0;
    } else if (dropped.empty()) {
        // Nothing left the list, so it is taken over whole without a copy; m_sortedEntries is
        // filled again after the merge.
        placed = std::move(m_sortedEntries);
    } else {
        // Leaving entries out does not disturb the order of the rest, so this part needs no sort.
        placed.reserve(order.size());
        for (const Dated& sorted : m_sortedEntries)
            if (!dropped.contains(sorted.entry)) placed.push_back(sorted);
    }
    std::vector<Dated> newcomers;
    newcomers.reserve(order.size() - firstNewcomer);
    for (std::size_t index = firstNewcomer; index < order.size(); ++index)
        newcomers.push_back({order[index].entry->listed.date, order[index].entry});
    std::stable_sort(newcomers.begin(), newcomers.end(), newerFirst);
    std::vector<Dated> merged = std::move(m_spareSorted);
    merged.clear();
    merged.reserve(order.size());
    // On equal dates std::merge takes from its first range first, so `placed` has to be that
    // range. Both ranges must already be sorted by the same comparison.
    std::merge(placed.begin(), placed.end(), newcomers.begin(), newcomers.end(), std::back_inserter(merged),
        newerFirst);
    m_spareSorted = std::move(placed);
    m_sortedEntries = std::move(merged);
    // The last order is given up only now, since the walk and its retired entries were read from
    // it.
    m_spareOrder = std::move(m_order);
    m_order = std::move(order);
    m_sorted.clear();
    m_sorted.reserve(qsizetype(m_sortedEntries.size()));
    for (const Dated& sorted : m_sortedEntries)
        m_sorted.append(&sorted.entry->listed);
    // Taken again instead of reusing the values from the top: the fetch and the links may have
    // loaded objects and moved the revisions, and the next read would then find a change where
    // there is none.
    m_movementsRevision = m_context.revision(BankTransaction::staticKind);
    m_paymentsRevision = m_context.revision(Payment::staticKind);
    m_expensesRevision = m_context.revision(Expense::staticKind);
    m_namesVersion = m_names->version();
    // The next pass must ask for the names again, and the pointer is not kept beyond the pass it
    // was asked for.
    m_namesAsked = false;
    m_namesNow = nullptr;
    return m_sorted;
}

// None while a name is pending: the identifier of such a piece is not known yet, and leaving it
// out would make the piece look free to match.
std::optional<LinkedPieces> ListedMovementReader::linkedPieces()
{
    read();
    if (m_pendingNames) return std::nullopt;
    // Only the movements that name a piece can be tied to one.
    LinkedPieces linked;
    for (const Placed& placed : m_order) {
        if (!placed.namesPiece) continue;
        const ListedMovement& listed = placed.entry->listed;
        if (listed.hasPayment) linked.receipts.push_back(listed.paymentID);
        if (listed.hasExpense) linked.expenses.push_back(listed.expenseID);
    }
    // Sorted and without doubles, two results compare equal whatever the order of the movements,
    // even when several movements name one piece. BankSuggestions::refresh() relies on this to see
    // whether the links changed.
    for (std::vector<QUuid>* ids : {&linked.receipts, &linked.expenses}) {
        std::sort(ids->begin(), ids->end());
        ids->erase(std::unique(ids->begin(), ids->end()), ids->end());
    }
    return linked;
}

BankSuggestions::BankSuggestions(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{
    using Read = KeptFileRead<BankMatcher::Pieces, Stamp>;
    // Movements are left out on purpose: which pieces are tied to one is settled apart, by
    // markLinks(), so linking a movement does not make the pieces be read again.
    const auto unsaved = [&context] {
        return context.hasChanges(Payment::staticKind) || context.hasChanges(Expense::staticKind);
    };
    m_pieces = std::make_unique<Read>(*this,
        Read::Sources{[&context, unsaved] {
                          return Stamp{context.revision(Payment::staticKind),
                              context.revision(Expense::staticKind), unsaved()};
                      },
            [&context, unsaved] {
                // The file holds them as they are while none waits to be saved.
                const QString path = context.path();
                return !unsaved() && path != u":memory:" && QFileInfo::exists(path);
            },
            [path = context.path()] { return BankMatcher::storedPieces(path, Calendar::current()); },
            [&context] { return BankMatcher::pieces(context.fetch<Payment>(), context.fetch<Expense>()); }},
        [this] { Q_EMIT changed(); });
    // The signal matters only while the invoices are awaited. Once they are in, refresh() follows
    // the revisions by itself.
    connect(&ListedDocumentReader::of(context), &ListedDocumentReader::ready, this, [this] {
        if (!m_invoicesIn) Q_EMIT changed();
    });
    // Only notes that clients were saved or undone; updateInvoices() then declines, because a
    // client's name may appear on any number of open invoices.
    const auto clientsChanged = [this](const QStringList& names) {
        if (names.contains(QStringLiteral("Client"))) m_clientsChanged = true;
    };
    connect(&context, &StoreContext::saved, this, clientsChanged);
    connect(&context, &StoreContext::rolledBack, this, clientsChanged);
    connect(&ListedMovementReader::of(context), &ListedMovementReader::linksRead, this, [this] {
        if (!m_linksIn) Q_EMIT changed();
    });
    // Another file, or the same one put back from a copy: nothing read before holds.
    connect(&context, &StoreContext::reloaded, this, [this] {
        // With m_invoicesIn false, the next refresh() reads the whole list of invoices and does
        // not try to mend the old one.
        m_pieces->forget();
        m_invoicesIn = false;
        m_suggestions.clear();
    });
}

BankSuggestions::~BankSuggestions() = default;

BankSuggestions& BankSuggestions::of(StoreContext& context)
{
    if (auto* kept = context.findChild<BankSuggestions*>(QString(), Qt::FindDirectChildrenOnly)) return *kept;
    return *new BankSuggestions(context);
}

// Brings invoices, pieces and links up to date in that order, and returns true only when all three
// are in. Any movement of these inputs empties the remembered suggestions, since one invoice or
// receipt more can change the answer for any movement of the bank.
bool BankSuggestions::refresh()
{
    bool moved = false;
    // Payments count here too: one recorded on an invoice changes what is left to pay.
    const auto invoiceRevisions = [this] {
        return std::array<quint64, 3>{m_context.revision(Document::staticKind),
            m_context.revision(Client::staticKind), m_context.revision(Payment::staticKind)};
    };
    // The small update is tried first. When it declines, the revisions still differ and the block
    // below reads the whole list.
    if (m_invoicesIn && invoiceRevisions() != m_invoiceRevisions && updateInvoices()) {
        m_invoiceRevisions = invoiceRevisions();
        moved = true;
    }
    if (!m_invoicesIn || invoiceRevisions() != m_invoiceRevisions) {
        ListedDocumentReader& documents = ListedDocumentReader::of(m_context);
        // A first read of the documents from the file runs on a worker; `ready` follows.
        if (!documents.readInBackground()) {
            m_inputs.openInvoices = BankMatcher::openInvoices(documents.read());
            m_invoiceIndex.clear();
            for (qsizetype index = 0; index < m_inputs.openInvoices.size(); ++index)
                m_invoiceIndex.insert(m_inputs.openInvoices[index].id, index);
            // Reading may have loaded what it read: the state kept is the one after reading.
            m_invoiceRevisions = invoiceRevisions();
            m_invoicesReadAt = newestInvoiceRevision();
            m_clientsChanged = false;
            m_invoicesIn = true;
            moved = true;
        }
    }

    // get() asks for the pieces of the present state, while latest() gives those at hand, perhaps
    // of an earlier one, so that suggestions can go on during a new reading.
    m_pieces->get();
    const BankMatcher::Pieces* pieces = m_pieces->latest();
    if (pieces && m_pieces->version() != m_piecesVersion) {
        // The matcher gets lists of its own because markLinks() writes into them. They keep the
        // order of `pieces`, whose indexes therefore fit both.
        m_inputs.receipts = pieces->receipts;
        m_inputs.expenses = pieces->expenses;
        m_piecesVersion = m_pieces->version();
        moved = true;
        // The new lists do not bear the marks of m_linked yet, even if the links themselves have
        // not changed.
        m_marksStale = true;
    }
    ListedMovementReader& movements = ListedMovementReader::of(m_context);
    const auto linkRevisions = [this, &movements] {
        return std::array<quint64, 4>{m_context.revision(BankTransaction::staticKind),
            m_context.revision(Payment::staticKind), m_context.revision(Expense::staticKind),
            movements.namesVersion()};
    };
    if (pieces && (m_marksStale || !m_linksIn || linkRevisions() != m_linkRevisions)) {
        // A link or an unlink changes the movement only, not the piece's revision: the pieces tied to
        // movements are those the movements name now.
        std::optional<LinkedPieces> linked = movements.linkedPieces();
        m_linksIn = bool(linked);
        if (linked) {
            // Taken after linkedPieces(), whose reading may itself move these counters.
            m_linkRevisions = linkRevisions();
            // When only a movement's label changed, the links compare equal and the remembered
            // suggestions stay.
            if (m_marksStale || *linked != m_linked) {
                m_linked = std::move(*linked);
                markLinks(*pieces);
                m_marksStale = false;
                moved = true;
            }
        }
    }
    if (moved) m_suggestions.clear();
    return m_invoicesIn && pieces && m_linksIn;
}

quint64 BankSuggestions::newestInvoiceRevision() const
{
    return m_context.newestRevision({Document::staticKind, Client::staticKind, Payment::staticKind});
}

// True when the list was mended in place. Every false comes before the first change to it, so the
// caller can read the whole list instead without undoing anything.
bool BankSuggestions::updateInvoices()
{
    // Reading the list again would read every document into the context once it holds one (the one a
    // payment was recorded on): the invoices a change touched are read alone, while no client changed.
    if (m_context.holdsAll(Document::staticKind)) return false;
    // Reading the clients moves their revision without changing any: a change is one saved or undone.
    if (m_clientsChanged || m_context.hasChanges(Client::staticKind)) return false;
    const std::optional<QList<Entity*>> documents
        = m_context.touchedSince(Document::staticKind, m_invoicesReadAt);
    const std::optional<QList<Entity*>> payments
        = m_context.touchedSince(Payment::staticKind, m_invoicesReadAt);
    // Without a complete account of what was touched, mending could leave an outdated invoice in
    // the list.
    if (!documents || !payments) return false;
    // A set, so that an invoice touched both directly and through its payments is handled once.
    QSet<const Document*> touched;
    for (const Entity* document : *documents)
        touched.insert(static_cast<const Document*>(document));
    // A payment's amount changed: its invoice's remaining amount with it.
    for (const Entity* payment : *payments)
        if (const Document* document = static_cast<const Payment*>(payment)->document())
            touched.insert(document);
    QList<OpenInvoice>& open = m_inputs.openInvoices;
    for (const Document* document : std::as_const(touched)) {
        const qsizetype at = m_invoiceIndex.value(document->id(), -1);
        // A touched invoice is taken out first and put back only if it is still open. One now
        // fully paid or deleted simply leaves.
        if (at >= 0) open.removeAt(at);
        if (std::optional<OpenInvoice> invoice = BankMatcher::openInvoice(*document)) {
            // In the file's order, unsaved ones last, as the list gives them.
            const auto place = std::upper_bound(
                open.begin(), open.end(), invoice->row, [](qint64 row, const OpenInvoice& other) {
                    // Row 0 is read as the largest number: among rows 3, 8 and 0, row 5 goes
                    // before 8, and another 0 goes to the end.
                    return (row == 0 ? std::numeric_limits<qint64>::max() : row)
                        < (other.row == 0 ? std::numeric_limits<qint64>::max() : other.row);
                });
            open.insert(place, *std::move(invoice));
        }
        // Rebuilt after each document, since a removal or an insertion shifts the positions that
        // the next lookup needs.
        m_invoiceIndex.clear();
        for (qsizetype index = 0; index < open.size(); ++index)
            m_invoiceIndex.insert(open[index].id, index);
    }
    m_invoicesReadAt = newestInvoiceRevision();
    return true;
}

// Every mark is cleared before the current ones are set, so a piece whose movement was untied can
// be suggested again. `pieces` must be the one m_inputs was copied from, as its indexes are used
// on those lists. An identifier it does not hold, such as that of a cancelled bill, is passed
// over.
void BankSuggestions::markLinks(const BankMatcher::Pieces& pieces)
{
    for (ExistingItem& receipt : m_inputs.receipts)
        receipt.linked = false;
    for (ExistingItem& expense : m_inputs.expenses)
        expense.linked = false;
    for (const QUuid& id : m_linked.receipts)
        if (const auto at = pieces.receiptIndex.constFind(id); at != pieces.receiptIndex.cend())
            m_inputs.receipts[*at].linked = true;
    for (const QUuid& id : m_linked.expenses)
        if (const auto at = pieces.expenseIndex.constFind(id); at != pieces.expenseIndex.cend())
            m_inputs.expenses[*at].linked = true;
}

MatchSuggestion BankSuggestions::suggestion(const ListedMovement& movement)
{
    // An incomplete state gives no suggestion and remembers none, so the question is put afresh
    // once everything is in.
    if (!refresh()) return {};
    const auto found = m_suggestions.constFind(movement.id);
    // refresh() empties the table when the inputs change, not when the movement does. The three
    // values the matcher reads of it are therefore compared before the old answer is used.
    if (found != m_suggestions.constEnd() && found->amountCents == movement.amountCents
        && found->date == movement.date && found->label == movement.label)
        return found->suggestion;
    const MatchSuggestion made
        = BankMatcher::suggestion(movement.amountCents, movement.date, movement.label, m_inputs);
    m_suggestions.insert(movement.id, {movement.amountCents, movement.date, movement.label, made});
    return made;
}

// The pointer leads into the list of invoices: use it at once, since a later refresh() may move or
// replace what it points to.
const OpenInvoice* BankSuggestions::openInvoice(const QUuid& id)
{
    refresh();
    const auto found = m_invoiceIndex.constFind(id);
    return found == m_invoiceIndex.constEnd() ? nullptr : &m_inputs.openInvoices[*found];
}

// None when no pieces have been read yet or the identifier is not among them. The label is found
// at the receipt's position, the two lists being in step.
std::optional<BankSuggestions::Piece> BankSuggestions::receipt(const QUuid& id)
{
    refresh();
    const BankMatcher::Pieces* pieces = m_pieces->latest();
    if (!pieces) return std::nullopt;
    const auto at = pieces->receiptIndex.constFind(id);
    if (at == pieces->receiptIndex.cend()) return std::nullopt;
    return Piece{pieces->receiptLabels[*at], false, pieces->receipts[*at].row};
}

// A bill cancelled by a reverse entry was left out of the pieces, so it gives none here.
std::optional<BankSuggestions::Piece> BankSuggestions::expense(const QUuid& id)
{
    refresh();
    const BankMatcher::Pieces* pieces = m_pieces->latest();
    if (!pieces) return std::nullopt;
    const auto at = pieces->expenseIndex.constFind(id);
    if (at == pieces->expenseIndex.cend()) return std::nullopt;
    return Piece{pieces->expenseSuppliers[*at], pieces->expenses[*at].isUnpaid, pieces->expenses[*at].row};
}

// Links not in yet count as reading, because they may be waiting for names that another reader
// fetches.
bool BankSuggestions::reading() const
{
    return m_pieces->reading() || ListedDocumentReader::of(m_context).reading() || !m_linksIn;
}

// Blocks until nothing is awaited. One round may not be enough: refresh() asks for the links only
// once the pieces are there, and asking for them can start the reading of names.
void BankSuggestions::wait()
{
    refresh();
    while (reading()) {
        ListedDocumentReader::of(m_context).wait();
        m_pieces->wait();
        ListedMovementReader::of(m_context).wait();
        refresh();
    }
}

namespace BankListing {

bool passes(const ListedMovement& movement, BankFilter filter)
{
    switch (filter) {
    case BankFilter::toProcess:
        return movement.isToProcess();
    case BankFilter::matched:
        return movement.isLinked();
    case BankFilter::ignored:
        return movement.ignored;
    case BankFilter::all:
        return true;
    }
    return true;
}

// The filter's key is computed once and compared with the one each movement carries, so "Compte
// Joint" and "compte joint" select the same account. Without a filter all accounts pass, and the
// order given is kept.
ListedMovements visible(
    const ListedMovements& movements, BankFilter filter, const std::optional<QString>& accountFilter)
{
    const std::optional<QString> key
        = accountFilter ? std::optional(accountNameKey(*accountFilter)) : std::nullopt;
    ListedMovements shown;
    for (const ListedMovement* movement : movements)
        if ((!key || movement->accountKey == *key) && passes(*movement, filter)) shown.append(movement);
    return shown;
}

int toProcessCount(const ListedMovements& movements)
{
    return int(std::count_if(movements.begin(), movements.end(),
        [](const ListedMovement* movement) { return movement->isToProcess(); }));
}

QString toProcessText(int count)
{
    return L("%1 mouvement(s) à traiter").arg(countText(count));
}

QStringList accountNames(
    const ListedMovements& movements, const QList<BankAccountProfile*>& profiles, const QString& storedName)
{
    // The same text gives the same key: each spelling is handed on once, newest first.
    QStringList fromMovements;
    QSet<QString> spellings;
    for (const ListedMovement* movement : movements)
        if (!spellings.contains(movement->account)) {
            spellings.insert(movement->account);
            fromMovements.append(movement->account);
        }
    QStringList fromProfiles;
    for (const BankAccountProfile* profile : profiles)
        if (!profile->isCompanyAccount()) fromProfiles.append(profile->accountName());
    // Movements go first and the first spelling of a key is kept, so the newest movement's
    // spelling wins over a profile's. The company's own profile adds no name.
    return tavolin::accountNames(fromMovements, fromProfiles, storedName);
}

QHash<QString, BankBadge> accountBadges(const QStringList& names, const QList<BankAccountProfile*>& profiles)
{
    QHash<QString, BankBadge> badges;
    for (const QString& name : names) {
        const QString key = accountNameKey(name);
        // A second spelling of an account would give the same key, so its profile is not searched
        // for again.
        if (badges.contains(key)) continue;
        const BankAccountProfile* profile = BankProfiles::profile(name, profiles);
        badges.insert(key, profile ? BankProfiles::badge(*profile) : BankBadge::unknown());
    }
    return badges;
}

BankBadge badge(const QHash<QString, BankBadge>& badges, const QString& account)
{
    return badges.value(accountNameKey(account), BankBadge::unknown());
}

// Drops a filter whose account is no longer among the names, which would otherwise leave the list
// empty. A filter that stays keeps its own spelling, even where `names` has another.
std::optional<QString> keptAccountFilter(const std::optional<QString>& filter, const QStringList& names)
{
    if (!filter) return filter;
    const QString key = accountNameKey(*filter);
    for (const QString& name : names)
        if (accountNameKey(name) == key) return filter;
    return std::nullopt;
}

// Goes by kind and status alone. Unlike the matcher's list, it keeps an invoice whose amounts do
// not add up, and invoiceEntry() then shows a dash for what remains.
QList<Document*> openInvoices(const QList<Document*>& documents)
{
    QList<Document*> open;
    for (Document* document : documents) {
        const DocumentStatus state = status(*document);
        if (kind(*document) == DocumentKind::invoice
            && (state == DocumentStatus::issued || state == DocumentStatus::partiallyPaid))
            open.append(document);
    }
    return open;
}

// Bills that no reverse entry cancels and no movement settles yet, the most pressing first; ties
// keep the order given.
QList<Expense*> billsToSettle(const QList<Expense*>& expenses)
{
    QList<Expense*> bills;
    for (Expense* bill : BankMatcher::currentBills(expenses))
        if (bill->bankTransactions().isEmpty()) bills.append(bill);
    std::stable_sort(bills.begin(), bills.end(), [](const Expense* a, const Expense* b) {
        // A bill without a due date counts by its own date: dated 3 March, it comes before one
        // dated 1 February and due 15 March.
        return a->dueDate().value_or(a->date()) < b->dueDate().value_or(b->date());
    });
    return bills;
}

QString euros(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

QString invoiceEntry(const Document& invoice)
{
    const std::optional<qint64> remaining
        = invoice.context() ? openCents(invoice, *invoice.context()) : std::nullopt;
    // The three texts go into a single arg() call: in chained calls, a "%2" within a client's name
    // would be taken for a place to fill.
    return L("%1 — %2 — reste %3")
        .arg(
            displayNumber(invoice), clientName(invoice), remaining ? euros(*remaining) : QStringLiteral("—"));
}

QString expenseEntry(const Expense& expense)
{
    QStringList parts;
    parts.append(expense.supplier().isEmpty() ? L("Sans fournisseur") : expense.supplier());
    // The label stands in for a missing reference. When both are empty the part is left out, so no
    // dash is doubled between supplier and amount.
    const QString reference = expense.reference().isEmpty() ? expense.label() : expense.reference();
    if (!reference.isEmpty()) parts.append(reference);
    parts.append(euros(expense.amountCents()));
    return parts.join(QStringLiteral(" — "));
}

// The lookups refresh the lists first, so a suggestion made earlier may name a record that has
// since left them; the text is then empty. Apple and Stripe payouts name no record and always have
// their text.
QString suggestionText(const MatchSuggestion& suggestion, BankSuggestions& suggestions)
{
    switch (suggestion.kind) {
    case MatchSuggestion::Kind::invoice:
        if (const OpenInvoice* invoice = suggestions.openInvoice(suggestion.id))
            return L("Règlement probable de %1 (%2)").arg(invoice->number, invoice->clientName);
        return {};
    case MatchSuggestion::Kind::receipt:
        if (const auto receipt = suggestions.receipt(suggestion.id))
            return L("Correspond à la recette « %1 »").arg(receipt->name);
        return {};
    case MatchSuggestion::Kind::expense:
        if (const auto expense = suggestions.expense(suggestion.id))
            return L("Correspond à la dépense « %1 »").arg(expense->name);
        return {};
    case MatchSuggestion::Kind::appStore:
        return L("Virement Apple : ventes App Store");
    case MatchSuggestion::Kind::stripe:
        return L("Versement Stripe");
    case MatchSuggestion::Kind::none:
        return {};
    }
    return {};
}

} // namespace BankListing

} // namespace tavolin
