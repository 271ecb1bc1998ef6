#include "Documents/Messaging/DocumentMail.h"

#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"

namespace tavolin::DocumentMail {

namespace {

std::optional<PartySnapshot> buyer(const Document& document)
{
    if (isEditable(document)) {
        if (const Client* client = document.client()) return snapshot(*client);
        return std::nullopt;
    }
    return document.clientSnapshot();
}

PartySnapshot seller(const Document& document, const Company& company, const Brand* brand)
{
    if (!isEditable(document))
        if (auto frozen = document.companySnapshot()) return *frozen;
    return snapshot(company, brand);
}

AppLanguage printLanguage(const Document& document)
{
    return languageOfLocaleCode(document.languageCode()).value_or(AppLanguage::french);
}

QString frenchText(const Company& company, MailSender::MailTextKind kind)
{
    switch (kind) {
    case MailSender::MailTextKind::quote:
        return company.emailQuoteTemplate();
    case MailSender::MailTextKind::reminder:
        return company.emailReminderTemplate();
    case MailSender::MailTextKind::invoice:
        break;
    }
    return company.emailInvoiceTemplate();
}

// The stored translation when it says something, else the French text.
QString companyText(const Company& company, MailSender::MailTextKind kind, AppLanguage language)
{
    if (language != AppLanguage::french) {
        for (const CompanyLanguageTexts& texts : company.languageTexts()) {
            if (languageOfLocaleCode(texts.languageCode) != language) continue;
            const QString& stored = kind == MailSender::MailTextKind::quote ? texts.quoteEmail
                : kind == MailSender::MailTextKind::reminder                ? texts.reminderEmail
                                                                            : texts.invoiceEmail;
            if (!stored.trimmed().isEmpty()) return stored;
        }
    }
    return frenchText(company, kind);
}

} // namespace

MailSender::Facts facts(const Document& document, const Company& company, const Brand* brand)
{
    MailSender::Facts facts;
    facts.kind = kind(document);
    facts.number = document.number();
    facts.isProject = facts.kind == DocumentKind::invoice && !facts.number;
    if (const auto snapshot = buyer(document)) facts.client = snapshot->name;
    facts.totalCents = totalCents(document).value_or(0);
    facts.paidCents = paidCents(document).value_or(0);
    facts.dueDate = document.dueDate();
    const PartySnapshot sellerSnapshot = seller(document, company, brand);
    facts.sellerName
        = sellerSnapshot.contactName.isEmpty() ? sellerSnapshot.name : sellerSnapshot.contactName;
    facts.title = document.title();
    facts.paymentLink = document.paymentLink();
    facts.currencyCode = document.currencyCode();
    facts.printLanguage = printLanguage(document);
    const Company* source = &company;
    facts.companyText = [source](MailSender::MailTextKind kind, AppLanguage language) {
        return companyText(*source, kind, language);
    };
    return facts;
}

QString buyerEmail(const Document& document)
{
    const auto snapshot = buyer(document);
    return snapshot ? snapshot->email : QString();
}

MailSender::Draft draft(const Document& document, const Company& company, bool isReminder,
    std::optional<AppLanguage> language, const QString& attachment, const Brand* brand)
{
    const MailSender::Composition composition
        = MailSender::draft(facts(document, company, brand), isReminder, language);
    MailSender::Draft draft;
    draft.recipients = MailSender::recipientsFor(buyerEmail(document));
    draft.subject = composition.subject;
    draft.body = composition.body;
    draft.attachment = attachment;
    return draft;
}

std::expected<MailSender::Draft, TransferError> prepareSending(const Document& document,
    const Company& company, bool isReminder, AppLanguage language, const QByteArray& pdf,
    const QString& fileName, const Brand* brand, const QString& base)
{
    // A mail program has long read its attachment a day later.
    TransferFolder::removeStale(std::chrono::hours(24), base);
    const auto folder = TransferFolder::sendingFolder(base);
    if (!folder) return std::unexpected(folder.error());
    const auto file = TransferFolder::writeFile(*folder, fileName, pdf);
    if (!file) {
        TransferFolder::remove(*folder, base);
        return std::unexpected(file.error());
    }
    return draft(document, company, isReminder, language, *file, brand);
}

} // namespace tavolin::DocumentMail
