// A store file in a folder of its own, with a VAT-registered company and one client, and the moves a
// user makes on documents through the functions the screens call. `reopen` closes the store and opens
// the file again, as the next start does, so that what a test reads back is what the file holds.
#pragma once

#include "Documents/Detail/DocumentDetail.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/DocumentLine.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavolin::testing {

inline DocumentLine pricedLine(const QString& label, qint64 unitPriceCents, qint64 vatRateBP)
{
    DocumentLine line;
    line.label = label;
    line.unitPriceCents = unitPriceCents;
    line.vatRateBP = vatRateBP;
    return line;
}

class StoreOnFile {
public:
    const Calendar calendar = Calendar::inZone("Europe/Paris");

    StoreOnFile()
    {
        open();
        Company* made = store().create<Company>();
        made->setName(QStringLiteral("Atelier Durand"));
        made->setSiren(QStringLiteral("732829320"));
        made->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        made->setPostalCode(QStringLiteral("69001"));
        made->setCity(QStringLiteral("Lyon"));
        made->setVatNumber(QStringLiteral("FR44732829320"));
        made->setVatFranchise(false);
        made->setDefaultVATRateBP(2000);
        setLegalForm(*made, LegalForm::sasu);
        setActivityCategory(*made, ActivityCategory::bicServices);
        made->setShareCapitalCents(100000);
        made->setRegistrationMention(QStringLiteral("RCS Lyon"));
        store().create<Client>(QStringLiteral("Société Martin"), true);
        EXPECT_TRUE(store().save());
        take();
    }

    QString path() const { return m_folder.filePath(QStringLiteral("Zurevi.store")); }
    StoreContext& store() { return *m_context; }

    void reopen()
    {
        m_context.reset();
        open();
        take();
    }

    Instant day(int year, int month, int dayOfMonth) const
    {
        return calendar.startOfDay(QDate(year, month, dayOfMonth));
    }
    FiscalYear year(int number) const { return FiscalYear{day(number, 1, 1), day(number, 12, 31)}; }
    Instant at(int year, int month, int dayOfMonth, int hour) const
    {
        return Instant::fromDateTime(
            QDateTime(QDate(year, month, dayOfMonth), QTime(hour, 0), calendar.timeZone));
    }

    // A draft of the client dated `date`, its lines as given.
    Document* draft(DocumentKind kind, const Instant& date, const QList<DocumentLine>& lines)
    {
        Document* made = DocumentWorkflow::make(kind, client, std::nullopt, AppLanguage::french, store());
        made->setIssueDate(date);
        made->setDueDate(calendar.startOfDay(calendar.day(date).addDays(30)));
        made->setLines(lines);
        return made;
    }
    // Issued as the detail screen issues it (a credit note then settles or cancels its invoice), numbered
    // at noon of its day.
    Document* issue(Document* document)
    {
        const QDate date = calendar.day(document->issueDate());
        const auto issued = DocumentDetail::issue(
            *document, Instant::fromDateTime(QDateTime(date, QTime(12, 0), calendar.timeZone)), store());
        EXPECT_TRUE(issued) << qPrintable(issued ? QString() : issued.error().message());
        return document;
    }
    Document* issued(DocumentKind kind, const Instant& date, const QList<DocumentLine>& lines)
    {
        return issue(draft(kind, date, lines));
    }
    // A credit note of the invoice keeping only the lines given (a partial one), issued on `date`.
    Document* credit(Document& invoice, const Instant& date, std::optional<QList<DocumentLine>> lines = {})
    {
        auto note = DocumentWorkflow::createCreditNote(invoice, store());
        EXPECT_TRUE(note);
        if (!note) return nullptr;
        (*note)->setIssueDate(date);
        if (lines) (*note)->setLines(*lines);
        return issue(*note);
    }
    Payment* pay(Document& invoice, qint64 amountCents, const Instant& date)
    {
        auto paid = DocumentWorkflow::recordPayment(
            invoice, amountCents, date, PaymentMethod::transfer, QString(), std::nullopt, store());
        EXPECT_TRUE(paid);
        return paid ? *paid : nullptr;
    }
    Document* document(const QString& number)
    {
        const QList<Document*> found
            = store().fetch<Document>([&number](const Document& d) { return d.number() == number; });
        return found.isEmpty() ? nullptr : found.first();
    }

    Company* company = nullptr;
    Client* client = nullptr;

private:
    void open()
    {
        auto opened = StoreContext::open(path());
        EXPECT_TRUE(opened);
        m_context = std::move(*opened);
    }
    void take()
    {
        const QList<Company*> companies = store().fetch<Company>();
        const QList<Client*> clients = store().fetch<Client>();
        company = companies.isEmpty() ? nullptr : companies.first();
        client = clients.isEmpty() ? nullptr : clients.first();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<StoreContext> m_context;
};

} // namespace tavolin::testing
