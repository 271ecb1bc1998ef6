/*
 * Turns the facts of a document into a subject and body, then hands the finished draft to the
 * desktop's mail program. The wording comes from a built-in text for draft invoices and from the
 * company's own texts otherwise, and its placeholders are filled last. Handing over tries the
 * xdg-email command first, since it can carry the attachment, then a mailto link, which cannot.
 * Both routes filter the recipients again, whatever the draft holds.
 */
#include "Documents/Messaging/MailSender.h"

#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Messaging/TransferFolder.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Model/Document.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tavolin::MailSender {

namespace {

const QString dash = QStringLiteral(" \u2014 ");

// A document without a number still needs words for it in the subject and the body.
QString numberText(const Facts& facts, AppLanguage language)
{
    if (facts.number) return *facts.number;
    return facts.isProject ? projectNumberText(language) : draftText(language);
}

} // namespace

// The reminder flag wins over the kind: a quote with isReminder set gives the reminder text.
MailTextKind mailTextKind(DocumentKind kind, bool isReminder)
{
    if (isReminder) return MailTextKind::reminder;
    return kind == DocumentKind::quote ? MailTextKind::quote : MailTextKind::invoice;
}

// The placeholders keep the same French names in every language, because one filler replaces them
// all later.
QString draftInvoiceMailBody(AppLanguage language, bool hasTitle)
{
    struct Parts {
        const char16_t* opening;
        const char16_t* insert;
        const char16_t* closing;
    };
    // The opening stops in mid-sentence: the title in its quotation marks may follow, and the
    // closing carries the sentence on with its own punctuation. A translation must read well both
    // with and without the insert.
    static const Parts french{u"Bonjour,\n\nVeuillez trouver ci-joint le projet de facture",
        u" «\u00A0{objet}\u00A0»",
        u", d'un montant de {montant}, pour relecture avant émission.\n\nN'hésitez pas à nous faire part de "
        u"vos "
        u"remarques : la facture définitive suivra.\n\nCordialement,\n\n{entreprise}"};
    static const Parts english{u"Hello,\n\nPlease find attached the draft invoice", u" \u201C{objet}\u201D",
        u", for {montant}, for your review before it is issued.\n\nPlease let us know if anything needs "
        u"changing; the final invoice will follow.\n\nKind regards,\n\n{entreprise}"};
    static const Parts spanish{u"Buenos días:\n\nLe adjuntamos el borrador de la factura", u" «{objet}»",
        u", por un importe de {montant}, para su revisión antes de su emisión.\n\nNo dude en indicarnos "
        u"cualquier observación; a continuación le enviaremos la factura definitiva.\n\nAtentamente,\n\n"
        u"{entreprise}"};
    static const Parts german{u"Guten Tag,\n\nanbei erhalten Sie den Entwurf der Rechnung",
        u" \u201E{objet}\u201C",
        u" über {montant} zur Durchsicht vor der Ausstellung.\n\nBitte teilen Sie uns mit, falls etwas zu "
        u"ändern ist; die endgültige Rechnung folgt anschließend.\n\nMit freundlichen "
        u"Grüßen\n\n{entreprise}"};
    // French stands unless a case below replaces it, so the pointer is never null.
    const Parts* parts = &french;
    switch (language) {
    case AppLanguage::english:
        parts = &english;
        break;
    case AppLanguage::spanish:
        parts = &spanish;
        break;
    case AppLanguage::german:
        parts = &german;
        break;
    case AppLanguage::french:
        break;
    }
    QString body = QString::fromUtf16(parts->opening);
    if (hasTitle) body += QString::fromUtf16(parts->insert);
    return body + QString::fromUtf16(parts->closing);
}

// The chosen language goes before the document's print language. With a total of 12000 cents, 2000
// credited and 3000 paid, a reminder asks for 7000 while any other message states 12000; a balance
// that is not known counts as 0.
Composition draft(
    const Facts& facts, bool isReminder, std::optional<AppLanguage> chosen, const Calendar& calendar)
{
    const AppLanguage language = chosen.value_or(facts.printLanguage);
    const QString number = numberText(facts, language);
    TemplateFiller::Values values;
    values.client = facts.client;
    values.number = number;
    // A reminder asks for what is still owed: the total less the credit notes and the payments.
    values.amountCents = isReminder
        ? DocumentFields::openCents(facts.totalCents, facts.creditedCents, facts.paidCents).value_or(0)
        : facts.totalCents;
    values.dueDate = facts.dueDate;
    values.company = facts.sellerName;
    values.title = facts.title;
    values.paymentLink = facts.paymentLink;
    values.currency = facts.currencyCode;
    values.language = language;

    QString subject;
    QString body;
    // Only a first message about a draft uses the built-in text; a reminder takes the other branch
    // even for a draft.
    if (facts.isProject && !isReminder) {
        subject = projectTitleText(language) + dash + facts.sellerName;
        // A title made only of spaces counts as none, which avoids empty quotation marks in the
        // sentence.
        body = draftInvoiceMailBody(language, !trimmedWhitespace(facts.title).isEmpty());
    } else {
        // Both values go into one arg call, which replaces them in a single pass: a number
        // containing "%2" is not filled in again.
        subject = isReminder ? LD("Relance — facture %1 — %2", language).arg(number, facts.sellerName)
                             : documentTypeTitle(facts.kind, InvoiceType::standard, language) + u' ' + number
                + dash + facts.sellerName;
        // Without the callback the body stays empty and only the subject is written.
        if (facts.companyText) body = facts.companyText(mailTextKind(facts.kind, isReminder), language);
    }
    // Only the body goes through the filler; the subject already holds its values, so braces in a
    // seller's name stay as typed there.
    return {subject, TemplateFiller::fill(body, values, calendar)};
}

bool isValidRecipient(const QString& address)
{
    // Deliberately narrower than RFC 5322: quoted local parts, comments and IP literals are refused,
    // so that an address can travel as a command argument and inside a link as it stands.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        R"([A-Za-z0-9.!#$*+/=^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+)")));
    return !address.startsWith(u'-') && address.size() <= 254 && pattern.match(address).hasMatch();
}

// Spaces around the stored address are dropped before the check. An invalid address gives an empty
// list, so the draft can still be made without a recipient.
QStringList recipientsFor(const QString& buyerEmail)
{
    const QString address = trimmedWhitespace(buyerEmail);
    if (isValidRecipient(address)) return {address};
    return {};
}

namespace {

// Drops the invalid addresses and keeps the others in their order, with no word to the caller.
QStringList validRecipients(const QStringList& recipients)
{
    QStringList valid;
    for (const QString& address : recipients)
        if (isValidRecipient(address)) valid << address;
    return valid;
}

} // namespace

// The link holds recipients, subject and body only; the attachment is left out, and handOver tells
// the user so.
std::optional<QUrl> mailtoURL(const Draft& draft)
{
    QByteArray encoded = "mailto:";
    const QStringList recipients = validRecipients(draft.recipients);
    for (qsizetype index = 0; index < recipients.size(); ++index) {
        if (index > 0) encoded += ',';
        encoded += QUrl::toPercentEncoding(recipients[index], "@");
    }
    // Every reserved character of the texts is escaped, so stored text cannot add a parameter.
    encoded += "?subject=" + QUrl::toPercentEncoding(draft.subject);
    encoded += "&body=" + QUrl::toPercentEncoding(draft.body);
    const QUrl url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

// Each text is an argument of its own, so it needs no quoting. The attachment path is made
// absolute so that it does not depend on the directory the command runs in.
QStringList xdgEmailArguments(const Draft& draft)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), draft.subject,
        QStringLiteral("--body"), draft.body};
    if (!draft.attachment.isEmpty())
        arguments << QStringLiteral("--attach") << QFileInfo(draft.attachment).absoluteFilePath();
    arguments << validRecipients(draft.recipients);
    return arguments;
}

// In the result the first flag is set when xdg-email took the draft, the second when the link was
// opened, and the text is what remains to be told. If both fail, the attachment's whole folder is
// given up for removal, so an attachment must lie in a folder of its own, as prepareSending writes
// it.
HandOver handOver(const Draft& draft, DesktopLauncher& launcher, const QString& transferBase)
{
    if (launcher.run(QStringLiteral("xdg-email"), xdgEmailArguments(draft))) return {true, false, {}};
    const std::optional<QUrl> link = mailtoURL(draft);
    if (!link || !launcher.open(*link)) {
        // No program will ever read the file: it does not wait a day in the sending folder.
        if (!draft.attachment.isEmpty())
            TransferFolder::remove(QFileInfo(draft.attachment).absolutePath(), transferBase);
        // clang-format off
        return {false, false, L("Aucune app de messagerie n'a répondu sur cet ordinateur : rien n'a été envoyé. Enregistrez le PDF pour l'envoyer autrement.")};
        // clang-format on
    }
    // With no attachment the link has carried everything, so there is no folder to show and no
    // message.
    if (draft.attachment.isEmpty()) return {false, true, {}};
    const QString folder = QFileInfo(draft.attachment).absolutePath();
    // The link is what counts; the folder only helps to find the file.
    launcher.openLater(QUrl::fromLocalFile(folder), {});
    return {false, true,
        L("Le message s'ouvre sans pièce jointe : joignez-y le fichier %1 du dossier %2.")
            .arg(QFileInfo(draft.attachment).fileName(), QDir::toNativeSeparators(folder))};
}

} // namespace tavolin::MailSender
