// Reads what a document's e-mail needs from the document and the company, and builds its draft.
#pragma once

#include "Documents/Messaging/MailSender.h"
#include "Documents/Messaging/TransferFolder.h"

namespace tavolin {

class Company;
class Document;

namespace DocumentMail {

// The buyer's and seller's names as the document shows them: live while it is editable, frozen after.
MailSender::Facts facts(const Document& document, const Company& company);
// The buyer's e-mail address, when the document has a buyer.
QString buyerEmail(const Document& document);
// The complete draft of a sending: the buyer as recipient when the address is valid, and the file
// just written as the only attachment.
MailSender::Draft draft(const Document& document, const Company& company, bool isReminder,
    std::optional<AppLanguage> language, const QString& attachment);

// A sending: the PDF written alone in a new private "envoi-" folder (older sendings' folders are
// cleared first), and the draft that attaches it. `base` replaces the platform folders (tests).
std::expected<MailSender::Draft, TransferError> prepareSending(const Document& document,
    const Company& company, bool isReminder, AppLanguage language, const QByteArray& pdf,
    const QString& fileName, const QString& base = {});

} // namespace DocumentMail

} // namespace tavolin
