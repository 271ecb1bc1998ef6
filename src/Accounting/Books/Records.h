// The values of the double-entry books: what the engine reads (a snapshot of the company's pieces of
// every year) and what it gives (the entries of one fiscal year and its warnings).
#pragma once

#include "Accounting/Books/ChartOfAccounts.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/ExpenseCategory.h"
#include "Foundation/FixedAssetKind.h"
#include "Foundation/Instant.h"
#include "Foundation/OperationCategory.h"
#include "Foundation/PaymentMethod.h"
#include "Foundation/PeriodClosure.h"
#include "Model/Document.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <optional>

namespace tavolin::Accounting {

// A client or a supplier; pieces of one key share one auxiliary account.
struct Party {
    QString key; // "client:<id>", "nom:<folded name>" or "fournisseur:<folded name>"
    QString name;
    Instant since; // its first piece: the oldest of several parties with one code keeps the plain code

    bool operator==(const Party&) const = default;
};

// A sale split into what goes to revenue, to customer advances and to VAT, in cents of one currency.
struct Parts {
    qint64 revenue = 0;
    qint64 advances = 0; // a deposit invoice's net amount, or the deposits a final invoice deducts (negative)
    QList<VATPart> vat; // ascending rates, none whose VAT is 0

    bool operator==(const Parts&) const = default;
    qint64 vatTotal() const;
    qint64 total() const { return revenue + advances + vatTotal(); }
    // Proportional parts whose total is exactly `total`; the rounding goes to revenue (or advances).
    Parts scaled(qint64 total) const;
};

// The euro value of one sale.
struct Valuation {
    Parts euros;
    qint64 ttcCurrency = 0; // the total in the sale's own currency
    bool atInvoiceDate = true; // false when derived from the euros received

    bool operator==(const Valuation&) const = default;
};

// A numbered invoice or credit note.
struct Sale {
    QUuid id;
    bool isCreditNote = false;
    QString number;
    Instant date;
    Instant validatedAt; // when its number was given
    Party client;
    QString title;
    OperationCategory operation = OperationCategory::services;
    InvoiceType invoiceType = InvoiceType::standard; // a credit note's is that of the invoice it credits
    bool vatEnabled = false;
    QList<DocumentLine> lines;
    QString currency;
    std::optional<qint64> vatEURCents;
    std::optional<QUuid> creditedInvoiceID;
    // The lines that deduct a deposit invoice of its quote (a final invoice's, and those its credit
    // notes copy): only they are advances, any other negative line lowers the revenue at its rate.
    QSet<QUuid> depositDeductions;

    bool operator==(const Sale&) const = default;
    // Its parts in its own currency; none when the amounts do not fit in 64 bits.
    std::optional<Parts> documentParts() const;
    bool isForeign() const { return currency != u"EUR"; }
    // "Facture", "Facture d'acompte", "Facture de solde" or "Avoir", a space and the number.
    QString piece() const;
};

// A payment received.
struct Receipt {
    QUuid id;
    Instant date;
    Instant recordedAt;
    qint64 amountCents = 0; // euros
    std::optional<qint64> documentCurrencyCents; // in the currency of its invoice
    PaymentMethod method = PaymentMethod::other;
    QString reference;
    QString label;
    QString payer;
    std::optional<QUuid> saleID; // the invoice it settles
    // Without invoice: the VAT rate chosen on it, none where its VAT is not known; the VAT its shop
    // stated, where it did.
    std::optional<qint64> vatRateBP;
    std::optional<qint64> vatCents;

    bool operator==(const Receipt&) const = default;
};

// A recorded expense.
struct Purchase {
    QUuid id;
    Instant date; // of the supplier's invoice
    Instant recordedAt;
    Party supplier;
    QString label;
    ExpenseCategory category = ExpenseCategory::other;
    qint64 amountCents = 0; // VAT included; negative for a correction
    qint64 vatCents = 0;
    qint64 professionalShareBP = 10000;
    PaymentMethod method = PaymentMethod::other;
    bool isUnpaid = false;
    std::optional<Instant> paidDate; // none: paid on its date
    QString reference;
    std::optional<FixedAssetKind> asset; // the kind of fixed asset it bought

    bool operator==(const Purchase&) const = default;
    // When it was paid: none while unpaid.
    std::optional<Instant> paymentDate() const;
};

// A fixed asset that no recorded expense stands behind: only warned about.
struct LooseAsset {
    QString label;
    Instant date;

    bool operator==(const LooseAsset&) const = default;
};

// Everything the engine reads of one company, every year included.
struct Input {
    QList<Sale> sales; // by issue date, then number
    QList<Receipt> receipts;
    QList<Purchase> purchases;
    QList<LooseAsset> looseAssets;
    bool isCompany = false;
    bool vatRegistered = true;
    OperationCategory defaultOperation = OperationCategory::services;
    QList<AccountOverride> overrides;
    QList<PeriodClosure> closures;
};

enum class Journal { sales, purchases, bank, cash };
QString rawValue(Journal journal); // "VT", "AC", "BQ", "CA"
std::optional<Journal> journalFromRaw(const QString& raw);
QList<Journal> allJournals();

// What made an entry.
struct Origin {
    enum Kind { sale, receipt, purchase, settlement }; // a settlement is a purchase's payment
    Kind kind = sale;
    QUuid id;

    bool operator==(const Origin&) const = default;
};

struct Line {
    Account account;
    QString auxNumber; // the party's code on a client or supplier line
    QString auxLabel; // the party's name there
    QString label;
    qint64 debitCents = 0;
    qint64 creditCents = 0;
    QString letter;
    std::optional<Instant> letterDate;
    std::optional<qint64> currencyCents; // signed: positive on the debit side
    QString currency;
    QString letterGroup; // "411:<id>" or "401:<id>": lines lettered together when they balance

    bool operator==(const Line&) const = default;
};

struct Entry {
    Journal journal = Journal::sales;
    Instant date;
    QString pieceRef;
    Instant pieceDate;
    QString label;
    Instant validatedAt;
    QList<Line> lines;
    Origin origin;
    // Filled on the cash basis only.
    std::optional<Instant> paymentDate;
    std::optional<PaymentMethod> paymentMethod;
    QString nature;
    QString clientID;
    Instant recordedAt;
    bool isValidated = false; // a closure covers it

    bool operator==(const Entry&) const = default;
};

struct Warning {
    enum Kind {
        unconverted, // piece, currency
        receiptWithoutCurrencyAmount, // piece
        receiptsWithoutInvoice, // count
        assetWithoutPurchase, // label
        priorYearSettlements, // count
        receiptOfUnconvertedSale, // piece, currency: a receipt of a sale without euro value
        amountsOutOfRange, // piece: amounts too large to compute
    };
    Kind kind = unconverted;
    QString piece;
    QString currency;
    QString label;
    qint64 count = 0;

    bool operator==(const Warning&) const = default;
    // The sentence in the current language.
    QString text() const;
};

struct Result {
    QList<Entry> entries; // in validation order
    QList<Warning> warnings;
    QList<PeriodClosure> closures;
};

// How many entries no closure validates yet.
qsizetype provisionalEntryCount(const QList<Entry>& entries);

} // namespace tavolin::Accounting
