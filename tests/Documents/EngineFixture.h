// A store with a complete company profile and one client, for the document engine's tests.
#pragma once

#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"

#include <gtest/gtest.h>

namespace tavolin::testing {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        company = context->create<Company>();
        company->setName(QStringLiteral("Atelier Durand"));
        company->setSiren(QStringLiteral("123456789"));
        company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        company->setPostalCode(QStringLiteral("69001"));
        company->setCity(QStringLiteral("Lyon"));
        company->setVatNumber(QStringLiteral("FR12123456789"));
        company->setVatFranchise(false);
        company->setDefaultVATRateBP(2000);
        client = context->create<Client>(QStringLiteral("Société Martin"), true);
        ASSERT_TRUE(context->save());
    }

    static Instant day(int year, int month, int dayOfMonth)
    {
        return Calendar::current().startOfDay(QDate(year, month, dayOfMonth));
    }

    // A draft with one line of `priceCents` excluding VAT at 20 %, dated `issueDate` and due after the
    // company's term from that day, as if made then: nothing about it depends on the day the test runs.
    Document* draft(DocumentKind kind, const Instant& issueDate, qint64 priceCents = 100000)
    {
        Document* document = DocumentWorkflow::make(kind, client, std::nullopt, std::nullopt, *context);
        const Calendar calendar = Calendar::current();
        const qint64 term = calendar.day(document->issueDate()).daysTo(calendar.day(document->dueDate()));
        document->setIssueDate(issueDate);
        document->setDueDate(calendar.startOfDay(calendar.day(issueDate).addDays(term)));
        DocumentLine line;
        line.label = QStringLiteral("Prestation de conseil");
        line.unitPriceCents = priceCents;
        line.vatRateBP = 2000;
        document->setLines({line});
        return document;
    }

    Document* issued(DocumentKind kind, const Instant& issueDate, qint64 priceCents = 100000)
    {
        Document* document = draft(kind, issueDate, priceCents);
        const auto result = DocumentWorkflow::issue(*document, issueDate, *context);
        EXPECT_TRUE(result) << qPrintable(result.error().message());
        return document;
    }

    // A credit note of the invoice's line at `priceCents` excluding VAT at 20 %, issued on `issueDate`.
    Document* creditNote(Document& invoice, const Instant& issueDate, qint64 priceCents)
    {
        const auto made = DocumentWorkflow::createCreditNote(invoice, *context);
        EXPECT_TRUE(made);
        if (!made) return nullptr;
        Document* note = *made;
        QList<DocumentLine> lines = note->lines();
        lines.first().unitPriceCents = priceCents;
        note->setLines(lines);
        note->setIssueDate(issueDate);
        const auto result = DocumentWorkflow::issue(*note, issueDate, *context);
        EXPECT_TRUE(result) << qPrintable(result.error().message());
        return note;
    }

    qsizetype documentCount() { return context->count<Document>(); }

    std::unique_ptr<StoreContext> context = tavolin::testing::storeFile();
    Company* company = nullptr;
    Client* client = nullptr;
};

} // namespace tavolin::testing
