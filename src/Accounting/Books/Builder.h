// One run of the double-entry engine over one fiscal year: the shared preparation (sales by id, euro
// values, party codes, purchase letters, cancelled purchases, closures), the posting passes of the
// company's basis, the dating of late pieces, the lettering and the year's entries in validation order.
#pragma once

#include "Accounting/Books/DayCache.h"
#include "Accounting/Books/Records.h"
#include "Foundation/ClosureLedger.h"
#include "Foundation/FiscalYear.h"

#include <QHash>
#include <array>

namespace tavolin::Accounting {

// One debit row of a purchase entry.
struct DebitRow {
    AccountKey key;
    qint64 amountCents = 0;
    QString label;

    bool operator==(const DebitRow&) const = default;
};

class Builder {
public:
    // The basis is cash or accrual; a micro-entrepreneur keeps no books.
    Builder(Input input, AccountingBasis basis, const Calendar& calendar);

    // Runs once: the passes, then the year's entries and every warning. Texts are written in French.
    Result run(const FiscalYear& fiscalYear);

    // The helpers the passes share.
    QString receiptPieceRef(const Receipt& receipt);
    // The charge (or asset), deductible VAT and owner's share; none when the amounts do not fit.
    std::optional<QList<DebitRow>> purchaseDebits(const Purchase& purchase) const;
    std::optional<QList<DebitRow>> purchaseDebits(const Purchase& purchase, const QString& label) const;
    QUuid letterGroupSaleID(const Sale& sale) const;
    // "411:<id>" of the invoice a sale's lines are lettered with.
    QString saleLetterGroup(const Sale& sale);
    QString letterCode(const QString& group) const;
    const QHash<QString, QString>& clientCodes() const { return m_clientCodes; }
    const QHash<QString, QString>& supplierCodes() const { return m_supplierCodes; }
    const QHash<QUuid, QString>& purchaseLetters() const { return m_purchaseLetters; }
    const QHash<QUuid, QUuid>& reversalOf() const { return m_reversalOf; }
    const QHash<QUuid, Valuation>& valuationsByID() const { return m_valuations; }

private:
    void postSales(const FiscalYear& year);
    void postSettlements(const FiscalYear& year);
    void postPurchases(const FiscalYear& year);
    void postCashReceipts(const FiscalYear& year);
    void postCashExpenses(const FiscalYear& year);
    // Takes an entry a pass made: booked at its first open day (dateLate), then kept whole when it falls
    // in the year, reduced to its lettered lines when it falls before it (they take part in the year's
    // lettering), left out when after: a year's books hold the year, not every year of the store.
    void keep(Entry entry);
    void dateLate(Entry& entry);
    // An application's half books the client's account where a payment books the bank (or the till),
    // in the miscellaneous journal; it is kept as any entry. Once the passes are done, the two halves of
    // one application the year kept become one entry, those lines of the client's account cancelling out.
    Line offsetSide(const Sale& sale, qint64 amount, const QString& label);
    void keepOffsetHalf(const Receipt& receipt, const Sale& sale, Entry entry);
    void joinOffsets();
    void letter(const Instant& through);

    const Sale* sale(const std::optional<QUuid>& id) const;
    const Account& account(AccountKey key);
    // Lines of an amount: positive on the named side, negative on the other.
    Line debit(AccountKey key, qint64 amount, const QString& label);
    Line credit(AccountKey key, qint64 amount, const QString& label);
    bool inYear(const FiscalYear& year, const Instant& date);
    // The later of the start of the piece's day and the time it was recorded.
    Instant validation(const Instant& date, const Instant& recordedAt);
    QString purchasePieceRef(const Purchase& purchase); // a purchase of the input
    void warnOutOfRange(const FiscalYear& year, const Instant& date, const QString& piece);
    // Receipts and purchases in the order of their date, recording time and id.
    QList<const Receipt*> receiptsInOrder() const;
    QList<const Purchase*> purchasesInOrder() const;

    // A lettered line of an entry of an earlier year: what the lettering reads of it.
    struct PriorLine {
        QString letterGroup;
        qint64 debitCents = 0;
        qint64 creditCents = 0;
        Instant day;
    };

    Input m_input;
    AccountingBasis m_basis;
    DayCache m_days;
    ClosureLedger m_ledger;
    FiscalYear m_year; // the year the run makes
    QList<Entry> m_entries; // the year's, in the order the passes made them
    QList<PriorLine> m_priorLines;
    QList<Warning> m_warnings;
    QHash<QUuid, qsizetype> m_salesByID; // index in the input's sales, the first of an id
    bool m_saleIDsUnique = true; // then each valuation is that of the sale of its id
    QHash<QUuid, Valuation> m_valuations;
    QHash<QString, QString> m_clientCodes;
    QHash<QString, QString> m_supplierCodes;
    QHash<QUuid, QString> m_purchaseLetters;
    QHash<QUuid, QString> m_saleLetterGroups; // by sale id: one text shared by all the lines of a group
    QList<QString> m_shortCodes; // "D20260315-1A2B" of each purchase, in the input's order
    QHash<QUuid, QUuid> m_reversalOf; // cancelling purchase → the purchase it cancels
    struct OffsetHalf {
        qsizetype entry; // in m_entries
        QString number; // of the invoice it books
        QString client;
        qsizetype labelSize; // of its label as the pass made it: what dating added follows
    };
    QHash<QString, QList<OffsetHalf>> m_offsetHalves; // by the key the halves share
    std::array<std::optional<Account>, AccountKey::ordinalCount> m_accounts;
};

// Beyond this magnitude an amount is refused rather than risk an overflow in its entry.
bool isBookable(__int128 cents);

} // namespace tavolin::Accounting
