// A document's e-mail: its subject and body in a language, the draft handed to the user's mail
// program, and the "mailto:" form used when no mail program takes it.
#pragma once

#include "Documents/Messaging/TemplateFiller.h"
#include "Foundation/DesktopLauncher.h"
#include "Foundation/DocumentKind.h"

#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <optional>

namespace tavolin::MailSender {

// An e-mail ready to compose. `attachment` is the path of a file the caller has just written.
struct Draft {
    QUuid id = QUuid::createUuid();
    QStringList recipients;
    QString subject;
    QString body;
    QString attachment;
};

enum class MailTextKind { quote, invoice, reminder };
MailTextKind mailTextKind(DocumentKind kind, bool isReminder);

// What the mail of one document is made of, read from the document and the company by the caller.
struct Facts {
    DocumentKind kind = DocumentKind::invoice;
    bool isProject = false; // an invoice without number
    std::optional<QString> number;
    QString client; // the buyer's name, empty without a buyer
    qint64 totalCents = 0;
    qint64 paidCents = 0;
    qint64 creditedCents = 0; // what the invoice's credit notes take off
    Instant dueDate;
    QString sellerName; // the trade or brand name, else the legal name
    QString title;
    QString paymentLink;
    QString currencyCode = QStringLiteral("EUR");
    AppLanguage printLanguage = AppLanguage::french;
    // The company's message of that kind in that language, with its fallbacks already applied.
    std::function<QString(MailTextKind, AppLanguage)> companyText;
};

struct Composition {
    QString subject;
    QString body;
};

// The subject and body of the document's mail; the print language when no language is given.
Composition draft(const Facts& facts, bool isReminder, std::optional<AppLanguage> language = {},
    const Calendar& calendar = Calendar::current());
// The body template of the mail that sends an invoice project for review.
QString draftInvoiceMailBody(AppLanguage language, bool hasTitle);

// A bare address that cannot carry anything else into a command line or a link: no blanks,
// quotes, "?", "&", "%", "," and no leading "-".
bool isValidRecipient(const QString& address);
// The buyer's address as the only recipient when it is valid, else none.
QStringList recipientsFor(const QString& buyerEmail);

// The draft as a "mailto:" link: valid recipients joined by ",", subject and body percent-encoded,
// never an attachment. None when it does not form a link.
std::optional<QUrl> mailtoURL(const Draft& draft);

// The argument list of xdg-email (xdg-utils): subject, body, attachment, then the valid recipients.
QStringList xdgEmailArguments(const Draft& draft);

// What became of a hand-over: taken by the mail program, or opened as a "mailto:" link without the
// attachment (then the message names the folder holding the file), or not opened at all (then the
// message says so and offers no sending).
struct HandOver {
    bool composed = false;
    bool openedLink = false;
    QString message; // empty when the mail program took the draft
};

// Hands the draft to xdg-email, and when it is missing or fails, opens its "mailto:" link and the
// folder of its attachment. Each step counts only once its program has answered: a program that
// merely started has not taken anything. When nothing took the mail, the attachment's sending folder
// is removed at once. `transferBase` replaces the platform folders (tests).
HandOver handOver(const Draft& draft, DesktopLauncher& launcher, const QString& transferBase = {});

} // namespace tavolin::MailSender
