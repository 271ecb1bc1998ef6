/*
 * Reads what an e-mail needs from a document and its company, and leaves the wording to
 * MailSender. The values gathered by facts go into MailSender::draft, whose subject and body draft
 * joins to the checked recipient and the attachment path. For a sending, prepareSending first
 * writes the PDF to disk, because the draft carries only the path of a file.
 */
#include "Documents/Messaging/DocumentMail.h"

#include "Documents/Engine/CompanyTexts.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Model/Document.h"

namespace tavolin::DocumentMail {

namespace {

CompanyTextKind companyTextKind(MailSender::MailTextKind kind)
{
    switch (kind) {
    case MailSender::MailTextKind::quote:
        return CompanyTextKind::quoteEmail;
    case MailSender::MailTextKind::reminder:
        return CompanyTextKind::reminderEmail;
    case MailSender::MailTextKind::invoice:
        break;
    }
    // The invoice case breaks out to here, so a value outside the enumeration also gets the
    // invoice text.
    return CompanyTextKind::invoiceEmail;
}

} // namespace

// Total and paid amounts that are not known count as 0. The result keeps the address of `company`
// in its callback, so it must not be used after the company is gone.
MailSender::Facts facts(const Document& document, const Company& company)
{
    MailSender::Facts facts;
    facts.kind = kind(document);
    facts.number = document.number();
    facts.isProject = isProject(document);
    if (const auto snapshot = buyerSnapshot(document)) facts.client = snapshot->name;
    facts.totalCents = totalCents(document).value_or(0);
    facts.paidCents = paidCents(document).value_or(0);
    // Credit notes are looked up through the context, so a document held by none is left without
    // this amount.
    if (facts.kind == DocumentKind::invoice && document.context())
        facts.creditedCents = creditedCents(document, *document.context()).value_or(0);
    facts.dueDate = document.dueDate();
    const PartySnapshot seller = sellerSnapshot(document, company);
    // The contact person signs the message when there is one, otherwise the business name does.
    facts.sellerName = seller.contactName.isEmpty() ? seller.name : seller.contactName;
    facts.title = document.title();
    facts.paymentLink = document.paymentLink();
    facts.currencyCode = document.currencyCode();
    facts.printLanguage = printLanguage(document);
    const Company* source = &company;
    facts.companyText = [source](MailSender::MailTextKind kind, AppLanguage language) {
        return CompanyTexts::translatedText(*source, companyTextKind(kind), language);
    };
    return facts;
}

QString buyerEmail(const Document& document)
{
    const auto snapshot = buyerSnapshot(document);
    return snapshot ? snapshot->email : QString();
}

MailSender::Draft draft(const Document& document, const Company& company, bool isReminder,
    std::optional<AppLanguage> language, const QString& attachment)
{
    const MailSender::Composition composition
        = MailSender::draft(facts(document, company), isReminder, language);
    MailSender::Draft draft;
    draft.recipients = MailSender::recipientsFor(buyerEmail(document));
    draft.subject = composition.subject;
    draft.body = composition.body;
    draft.attachment = attachment;
    return draft;
}

std::expected<MailSender::Draft, TransferError> prepareSending(const Document& document,
    const Company& company, bool isReminder, AppLanguage language, const QByteArray& pdf,
    const QString& fileName, const QString& base)
{
    // A mail program has long read its attachment a day later.
    TransferFolder::removeStale(std::chrono::hours(24), base);
    const auto file
        = TransferFolder::writeInNewFolder(TransferFolder::sendingFolder(base), fileName, pdf, base);
    // Without the file there is nothing to attach, so the error goes back and no draft is made.
    if (!file) return std::unexpected(file.error());
    return draft(document, company, isReminder, language, *file);
}

} // namespace tavolin::DocumentMail
