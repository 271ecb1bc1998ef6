// A small store file whose pieces read awkwardly, for the tests of the home screen's and the
// forecast's reading of a store file away from the window's thread.
#pragma once

#include "../Store/RawStore.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Dashboard/DashboardReader.h"
#include "DashboardTestSupport.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Foundation/DocumentLine.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace tavolin::testing {

inline DocumentLine line(qint64 quantityMilli, qint64 unitPriceCents, qint64 discountBP, qint64 vatRateBP)
{
    DocumentLine made;
    made.label = QStringLiteral("Prestation");
    made.quantityMilli = quantityMilli;
    made.unitPriceCents = unitPriceCents;
    made.discountBP = discountBP;
    made.vatRateBP = vatRateBP;
    return made;
}

// A store file whose pieces read awkwardly: lines with discounts and odd quantities at several rates,
// a zero line, an invoice without VAT, one whose lines cannot be read, payments that split an
// invoice unevenly or have no invoice, open and overdue invoices, quotes, and bills to pay of which
// one is cancelled by its reverse entry.
struct StoreFile {
    explicit StoreFile(LegalForm form)
    {
        auto context = *StoreContext::open(path());
        auto* company = context->create<Company>();
        company->setName(QStringLiteral("Atelier Lumen"));
        setLegalForm(*company, form);
        company->setVatFranchise(false);
        company->setActivityStart(at(2023, 1, 1));
        Client* client = context->create<Client>(QStringLiteral("Verrerie du Rhône"), true);
        int number = 0;
        const auto add = [&](const char* kind, const char* status, QList<DocumentLine> lines, bool vat,
                             const Instant& issued) {
            auto* document = context->create<Document>(QString::fromLatin1(kind));
            document->setStatusRaw(QString::fromLatin1(status));
            document->setNumber(
                QStringLiteral("%1-2025-%2").arg(QChar(kind[0]).toUpper()).arg(++number, 4, 10, QChar('0')));
            document->setNumberSequence(number);
            document->setClient(client);
            document->setIssueDate(issued);
            document->setDueDate(issued.addingSeconds(30 * 86400.0));
            document->setLines(lines);
            document->setVatEnabled(vat);
            return document;
        };
        Document* mixed = add("invoice", "paid",
            {line(3000, 3333, 1250, 2000), line(1500, 999, 0, 550), line(0, 12000, 0, 2000),
                line(1000, -2501, 0, 1000)},
            true, at(2025, 2, 3, 9));
        Document* untaxed = add("invoice", "paid", {line(1000, 48000, 0, 2000)}, false, at(2025, 3, 3, 9));
        unreadable = add("invoice", "paid", {line(1000, 10000, 0, 2000)}, true, at(2025, 3, 10, 9));
        Document* partly
            = add("invoice", "partiallyPaid", {line(2000, 45050, 500, 2000)}, true, at(2025, 4, 1, 9));
        add("invoice", "issued", {line(1000, 120000, 0, 2000)}, true, at(2025, 5, 2, 9)); // overdue in June
        add("invoice", "issued", {line(1000, 7000, 0, 2000)}, true, at(2025, 6, 20, 9));
        add("quote", "sent", {line(1000, 99900, 0, 2000)}, true, at(2025, 6, 10, 9));
        add("quote", "accepted", {line(4000, 12345, 1000, 2000)}, true, at(2025, 6, 1, 9))
            ->setAcceptedAt(at(2025, 6, 5, 11));
        add("creditNote", "issued", {line(1000, 5000, 0, 2000)}, true, at(2025, 6, 12, 9));
        const auto pay = [&](Document* document, const Instant& date, qint64 cents) {
            auto* payment = context->create<Payment>(date, cents);
            payment->setPayerName(QStringLiteral("Verrerie du Rhône"));
            payment->setDocument(document);
        };
        pay(mixed, at(2025, 2, 20, 10), 7001);
        pay(mixed, at(2025, 3, 1, 10), totalInclVATCents(mixed->lines(), true).value() - 7001);
        pay(untaxed, at(2025, 3, 20, 10), 48000);
        pay(unreadable, at(2025, 3, 25, 10), 12000);
        pay(partly, at(2025, 4, 15, 10), 33333);
        pay(nullptr, at(2025, 5, 5, 10), 15000);
        pay(nullptr, at(2024, 11, 5, 10), 90000);
        context->create<Expense>(at(2025, 1, 15), 4590)->setSupplier(QStringLiteral("Papeterie"));
        for (const qint64 cents : {64000, -64000}) {
            auto* bill = context->create<Expense>(at(2025, 5, 20), cents);
            bill->setSupplier(QStringLiteral("Imprimerie Vidal"));
            bill->setReference(QStringLiteral("IV-118"));
            bill->markUnpaid();
            bill->setDueDate(at(2025, 6, 1));
        }
        auto* bill = context->create<Expense>(at(2025, 6, 2), 21000);
        bill->setSupplier(QStringLiteral("Loyer"));
        bill->markUnpaid();
        bill->setDueDate(at(2025, 6, 25));
        EXPECT_TRUE(context->save().has_value());
        const QByteArray sql = "UPDATE \"Document\" SET lines = '[{\"quantityMilli\": \"one\"}]' WHERE pk = "
            + QByteArray::number(unreadable->persistentID().pk);
        tavolin::testing::executeRaw(path(), sql.constData());
    }
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }

    // A second context on the file that has read the pieces as entities, with the registers' rows
    // kept: its figures are worked out from the entities.
    std::unique_ptr<StoreContext> withEntities() const
    {
        auto context = *StoreContext::open(path());
        context->fetch<Payment>();
        context->fetch<Document>();
        context->fetch<Expense>();
        RegisterReader::of(*context).receipts();
        RegisterReader::of(*context).expenses();
        return context;
    }

    QTemporaryDir folder;
    Document* unreadable = nullptr;
};

const Instant june = at(2025, 6, 30, 10);

inline Document* documentNumbered(StoreContext& context, const QString& number)
{
    const auto found = context.fetch<Document>(
        [&number](const Document& document) { return document.number() == number; });
    EXPECT_EQ(found.size(), 1) << number.toStdString();
    return found.value(0);
}

// A change saved to the store file, which figures read from the file must hold.
struct StoreChange {
    const char* name;
    std::function<void(StoreContext&)> apply;
};

// Changes of the receipts: a payment recorded or deleted, an invoice's lines (its payments' VAT).
inline QList<StoreChange> savedReceiptChanges()
{
    return {
        {"a payment recorded on an open invoice",
            [](StoreContext& context) {
                Document* invoice = documentNumbered(context, QStringLiteral("I-2025-0006"));
                ASSERT_TRUE(DocumentWorkflow::recordPayment(*invoice, 8400, at(2025, 6, 28, 10),
                    PaymentMethod::transfer, QStringLiteral("VIR-77"), std::nullopt, context));
            }},
        // Its payment's share of the VAT follows the new rate.
        {"the lines of a partly paid invoice changed",
            [](StoreContext& context) {
                documentNumbered(context, QStringLiteral("I-2025-0004"))
                    ->setLines({line(2000, 45050, 500, 550)});
                ASSERT_TRUE(context.save());
            }},
        // Its payments' VAT follows what it still owes once the credit note is taken off.
        {"a partly paid invoice credited in part, then paid",
            [](StoreContext& context) {
                Document* invoice = documentNumbered(context, QStringLiteral("I-2025-0004"));
                auto* note = context.create<Document>(QStringLiteral("creditNote"));
                note->setStatusRaw(QStringLiteral("issued"));
                note->setNumber(QStringLiteral("A-2025-0010"));
                note->setNumberSequence(10);
                note->setClient(invoice->client());
                note->setSourceID(invoice->id());
                note->setIssueDate(at(2025, 4, 20, 9));
                note->setLines({line(500, 45050, 500, 2000)});
                note->setVatEnabled(true);
                const std::optional<qint64> rest = openCents(*invoice, context);
                ASSERT_TRUE(rest);
                ASSERT_TRUE(DocumentWorkflow::recordPayment(*invoice, *rest, at(2025, 5, 2, 10),
                    PaymentMethod::transfer, QStringLiteral("VIR-80"), std::nullopt, context));
            }},
        {"a payment deleted",
            [](StoreContext& context) {
                for (Payment* payment : context.fetch<Payment>())
                    if (payment->amountCents() == 48000) context.remove(payment);
                ASSERT_TRUE(context.save());
            }},
    };
}

inline std::shared_ptr<const DashboardSnapshot> figures(StoreContext& context)
{
    DashboardReader reader(context);
    reader.request(june, paris());
    reader.wait();
    return reader.snapshot();
}

inline QStringList numbers(const ListedDocuments& documents)
{
    QStringList numbers;
    for (const ListedDocument* document : documents)
        numbers.append(document->number.value_or(QString()) + QLatin1Char(':') + document->clientName);
    return numbers;
}

} // namespace tavolin::testing
