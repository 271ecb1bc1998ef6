// A document's e-mail: its subject and body in a language, the draft handed to the user's mail
// program, and the "mailto:" form used when no mail program takes it.
#pragma once

#include "Documents/Messaging/TemplateFiller.h"
#include "Foundation/DocumentKind.h"

#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <memory>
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

// The user's mail program. The real one is `XdgEmailComposer`; tests use a fake.
class MailComposer {
public:
    virtual ~MailComposer() = default;
    // True when the mail program took the draft.
    virtual bool compose(const Draft& draft) = 0;
};

// Hands the draft to xdg-email (xdg-utils) as an argument list, never through a shell.
class XdgEmailComposer final : public MailComposer {
public:
    explicit XdgEmailComposer(QString program = QStringLiteral("xdg-email"));
    static QStringList arguments(const Draft& draft);
    bool compose(const Draft& draft) override;

private:
    QString m_program;
};

// What became of a hand-over: taken by the mail program, or opened as a "mailto:" link without the
// attachment (then the message names the folder holding the file), or not opened at all.
struct HandOver {
    bool composed = false;
    bool openedLink = false;
    QString message; // empty when the mail program took the draft
};

// Composes the draft, and when the mail program is missing or fails, opens its "mailto:" link and
// the folder of its attachment through `openUrl`. When nothing could be opened, the attachment's
// sending folder is removed at once. `transferBase` replaces the platform folders (tests).
HandOver handOver(const Draft& draft, MailComposer& composer, const std::function<bool(const QUrl&)>& openUrl,
    const QString& transferBase = {});

} // namespace tavolin::MailSender
