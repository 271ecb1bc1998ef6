// What the bank screen reads of each movement, kept between redraws and read again only where it
// changed; the filters, the account names and badges, and the match suggestions of the rows shown.
#pragma once

#include "Accounting/Bank/BankAccounts.h"
#include "Accounting/Bank/BankMatcher.h"
#include "Foundation/Instant.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUuid>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace tavolin {

class BankAccountProfile;
class BankTransaction;
class Document;
class Entity;
class Expense;
class Payment;
class StoreContext;
template <typename Value, typename Stamp> class KeptFileRead;

// The movements shown, by how far they were processed. The raw value is the French label.
enum class BankFilter { toProcess, matched, ignored, all };
QString rawValue(BankFilter filter);
QString label(BankFilter filter);
std::optional<BankFilter> bankFilterFromRaw(const QString& raw);
QList<BankFilter> allBankFilters();

struct ListedMovement {
    BankTransaction* transaction = nullptr;
    QUuid id;
    Instant date;
    QString label;
    qint64 amountCents = 0;
    QString account;
    QString accountKey;
    bool ignored = false;
    bool hasPayment = false;
    bool hasExpense = false;
    QString paymentLabel; // of the linked receipt
    QString expenseSupplier; // of the linked expense
    QUuid paymentID; // of the linked receipt; null while its name is being read
    QUuid expenseID;

    bool isLinked() const { return hasPayment || hasExpense; }
    bool isCredit() const { return amountCents > 0; }
    bool isToProcess() const { return !isLinked() && !ignored; }
};
using ListedMovements = QList<const ListedMovement*>;

// The receipts and expenses movements are tied to, by identifier, sorted.
struct LinkedPieces {
    std::vector<QUuid> receipts;
    std::vector<QUuid> expenses;
    bool operator==(const LinkedPieces&) const = default;
};

// Reads the store's movements once, then only those that changed, and the linked pieces' names
// after receipts or expenses changed. One reader serves a store; its entries live as long as it.
// A movement tells at once whether it is tied to a piece; the names of pieces the context has not
// read are read from the store file on a worker while the context holds no unsaved movement, receipt
// or expense (`linksRead` follows), else from the context.
class ListedMovementReader : public QObject {
    Q_OBJECT
public:
    explicit ListedMovementReader(StoreContext& context);
    ~ListedMovementReader() override;
    static ListedMovementReader& of(StoreContext& context);
    // Newest first; movements of one day in the store's order. Movements that came after the others
    // (an import) are merged into the list already sorted rather than sorting it all again.
    ListedMovements read();
    // The receipts and expenses the movements are tied to, each once, after reading them; none while
    // the names of some are being read.
    std::optional<LinkedPieces> linkedPieces();
    // Moves forward each time names read on a worker came in.
    quint64 namesVersion() const;
    // Waits for the names being read and takes them in (tests, benchmarks).
    void wait();

    struct Names; // by stored row of the receipts and expenses tied to movements
    // Their label and supplier as the store file holds them; none when it cannot be read.
    static std::optional<Names> storedNames(const QString& storePath);

Q_SIGNALS:
    // Names read on a worker came in: the movements tied to those pieces read otherwise now.
    void linksRead();

private:
    // The movements' revisions, the receipts' and the expenses', and whether one waited to be saved.
    using NamesStamp = std::tuple<quint64, quint64, quint64, bool>;
    void readLinks(ListedMovement& listed, const BankTransaction& transaction);
    const Names* names();

    struct Kept {
        ListedMovement listed;
        quint64 revision = 0;
    };
    // A movement where the last read found it: in the store's order, and in the sorted list. Both lists
    // are walked without reaching into the entries, which lie all over the memory.
    struct Placed {
        const BankTransaction* transaction = nullptr;
        Kept* entry = nullptr;
        quint64 revision = 0;
        bool namesPiece = false; // its links are read again when receipts or expenses changed
    };
    struct Dated {
        Instant date;
        Kept* entry = nullptr;
    };
    StoreContext& m_context;
    std::deque<Kept> m_entries; // never moved nor dropped: what a read handed out stays valid
    // The entries of movements not in the last read's order (deleted, or coming back in another place).
    std::unordered_map<const BankTransaction*, Kept*> m_retired;
    std::vector<Placed> m_order;
    std::vector<Dated> m_sortedEntries;
    std::vector<Placed> m_spareOrder;
    std::vector<Dated> m_spareSorted;
    ListedMovements m_sorted;
    QHash<QString, QString> m_accountKeys;
    quint64 m_movementsRevision = ~quint64(0);
    quint64 m_paymentsRevision = 0;
    quint64 m_expensesRevision = 0;
    std::unique_ptr<KeptFileRead<Names, NamesStamp>> m_names;
    quint64 m_namesVersion = 0; // of the names the entries were read with
    bool m_namesAsked = false; // during a read: the names were asked for once
    bool m_pendingNames = false; // some movement's piece is still unnamed
    const Names* m_namesNow = nullptr;
};

// The suggestion of each movement, from inputs gathered once per state of the store: a redraw, a
// scroll or a filter computes only the suggestions not yet asked since the last change. The receipts
// and expenses are read from the store file on a worker while the context holds no unsaved one, else
// from the entities; the open invoices come from the lists' reader and the ties to movements from the
// movements, both as the context holds them. While newer receipts and expenses are read, the
// suggestions are those of the ones read before, with the ties as they are now.
class BankSuggestions : public QObject {
    Q_OBJECT
public:
    explicit BankSuggestions(StoreContext& context);
    ~BankSuggestions() override;
    static BankSuggestions& of(StoreContext& context);

    // None until the first inputs are in (`changed` follows).
    MatchSuggestion suggestion(const ListedMovement& movement);
    const OpenInvoice* openInvoice(const QUuid& id);
    // A receipt or expense a suggestion names, as its line shows it; none for another.
    struct Piece {
        QString name; // the receipt's label, the expense's supplier
        bool isUnpaid = false; // a bill still to pay
        qint64 row = 0; // the stored row, 0 while not saved
    };
    std::optional<Piece> receipt(const QUuid& id);
    std::optional<Piece> expense(const QUuid& id);
    // Whether a worker reads what the suggestions need.
    bool reading() const;
    // Waits for the reads under way and takes them in (tests, benchmarks).
    void wait();

Q_SIGNALS:
    // A worker's read ended: the suggestions shown may be others now.
    void changed();

private:
    // A suggestion with what it was made from, which a movement keeps while it is not edited.
    struct Made {
        qint64 amountCents = 0;
        Instant date;
        QString label;
        MatchSuggestion suggestion;
    };
    // The payments' and expenses' revisions, and whether one of them waited to be saved.
    using Stamp = std::tuple<quint64, quint64, bool>;
    // Whether every input is in.
    bool refresh();
    quint64 newestInvoiceRevision() const;
    // Takes in the invoices touched since the last read alone; false when the list is read again.
    bool updateInvoices();
    void markLinks(const BankMatcher::Pieces& pieces);

    StoreContext& m_context;
    std::unique_ptr<KeptFileRead<BankMatcher::Pieces, Stamp>> m_pieces;
    quint64 m_piecesVersion = 0; // of the pieces the inputs hold
    bool m_invoicesIn = false;
    std::array<quint64, 3> m_invoiceRevisions{};
    quint64 m_invoicesReadAt = 0; // the newest of those revisions
    bool m_clientsChanged = false; // saved or undone since
    std::array<quint64, 4> m_linkRevisions{};
    bool m_linksIn = false;
    bool m_marksStale = true; // the pieces came in since the ties were last marked on them
    LinkedPieces m_linked;
    BankMatcher::Inputs m_inputs;
    QHash<QUuid, qsizetype> m_invoiceIndex;
    QHash<QUuid, Made> m_suggestions;
};

namespace BankListing {

bool passes(const ListedMovement& movement, BankFilter filter);
// Those of the filter and, when one is chosen, of the account (compared by key); order kept.
ListedMovements visible(
    const ListedMovements& movements, BankFilter filter, const std::optional<QString>& accountFilter);
int toProcessCount(const ListedMovements& movements);
QString toProcessText(int count); // "3 mouvement(s) à traiter"
// The accounts of the movements (newest first), of the statement profiles (oldest first) and the
// stored account name: distinct by key, sorted.
QStringList accountNames(
    const ListedMovements& movements, const QList<BankAccountProfile*>& profiles, const QString& storedName);
// The badge of each account's profile by account key; accounts without profile have none.
QHash<QString, BankBadge> accountBadges(const QStringList& names, const QList<BankAccountProfile*>& profiles);
BankBadge badge(const QHash<QString, BankBadge>& badges, const QString& account);
// The account filter once the list of names changed: none when its account left the list.
std::optional<QString> keptAccountFilter(const std::optional<QString>& filter, const QStringList& names);

// The invoices a credit may pay, in the store's order: issued or partly paid.
QList<Document*> openInvoices(const QList<Document*>& documents);
// The bills a debit may settle: current, not tied to a movement, by due date (else date).
QList<Expense*> billsToSettle(const QList<Expense*>& expenses);
// "F-2024-0012 — Atelier Nord — reste 1 000,00 €"
QString invoiceEntry(const Document& invoice);
// "Papeterie Dupont — F-118 — 45,00 €"
QString expenseEntry(const Expense& expense);
// The movement's amount as the interface language writes euros, with two decimals.
QString euros(qint64 cents);
// The line under a movement: what it is tied to, that it is set aside, or the suggestion.
QString suggestionText(const MatchSuggestion& suggestion, BankSuggestions& suggestions);

} // namespace BankListing

} // namespace tavolin
