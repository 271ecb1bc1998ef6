/*
 * Checks how a document becomes a mail: placeholders filled in a text, the subject and body chosen
 * for the kind and language, the recipients filtered, and the result given to a mail program or
 * opened as a link. Most tests build plain `Facts` or `Draft` values and compare exact strings, so
 * spaces, dashes and number formats count. The `DocumentMail` tests start from model objects
 * instead and write real files under a temporary folder. `FakeLauncher` stands in for the desktop
 * where the choice of programs matters, while one test runs real processes. A prepared sending
 * owns a folder on disk, and `handOver` decides from the programs' answers whether that folder
 * stays.
 */
#include "Documents/Messaging/MailSender.h"

#include "Documents/Messaging/DocumentMail.h"
#include "Documents/Messaging/TemplateFiller.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::MailSender;

namespace {

// The same zone makes the dates and prints them, so the expected dates don't depend on the
// machine's own zone.
const Calendar paris = Calendar::inZone("Europe/Paris");

// The start of that day in Paris. Printed with the same calendar it gives the same date back:
// `day(2026, 3, 14)` reads as 14/03/2026 in French.
Instant day(int year, int month, int dayOfMonth)
{
    return paris.startOfDay(QDate(year, month, dayOfMonth));
}

// An invoice partly paid: 100000 cents less 40000 leaves 60000, so a text showing the total (1
// 000,00) can be told from one showing the rest (600,00). Tests change the copy they get.
Facts invoiceFacts()
{
    Facts facts;
    facts.kind = DocumentKind::invoice;
    facts.number = QStringLiteral("F-2026-0007");
    facts.client = QStringLiteral("Atelier Nord");
    facts.totalCents = 100000;
    facts.paidCents = 40000;
    facts.dueDate = day(2026, 3, 14);
    facts.sellerName = QStringLiteral("Studio Lune");
    facts.title = QStringLiteral("Refonte du site");
    // Each text starts with its own word, so a body shows which one was taken. The language is
    // ignored: the same text comes back whichever is asked for.
    facts.companyText = [](MailTextKind kind, AppLanguage) {
        switch (kind) {
        case MailTextKind::quote:
            return QStringLiteral("devis {numero} {montant}");
        case MailTextKind::invoice:
            return QStringLiteral("facture {numero} {montant} {echeance}");
        case MailTextKind::reminder:
            return QStringLiteral("relance {numero} {montant}");
        }
        // Reached when the kind is none of those the switch names; the text is then empty.
        return QString();
    };
    return facts;
}

// The desktop's programs: each named one answers as told; the others are missing.
struct FakeLauncher : DesktopLauncher {
    QMap<QString, bool> answers; // program, whether it takes the request
    // The calls in the order they came, refused ones included, with their arguments.
    QList<QPair<QString, QStringList>> runs;
    bool run(const QString& program, const QStringList& arguments) override
    {
        runs.append({program, arguments});
        // A program not in `answers` counts as refusing, so an empty map is a desktop where
        // nothing responds.
        return answers.value(program, false);
    }
    // Names repeat when a program ran more than once, which lets a test tell one call of xdg-open
    // from two.
    QStringList programs() const
    {
        QStringList names;
        for (const auto& run : runs)
            names << run.first;
        return names;
    }
};

} // namespace

TEST(TemplateFiller, ReplacesThePlaceholdersInOrderAndKeepsOtherBraces)
{
    TemplateFiller::Values values;
    // A placeholder inside a value: `{client}` is replaced before `{lien}`, so the one brought in
    // by the client's name is filled too and the link appears in its place.
    values.client = QStringLiteral("Client {lien}");
    values.number = QStringLiteral("D-2026-0001");
    values.amountCents = 123456;
    values.dueDate = day(2026, 2, 5);
    values.company = QStringLiteral("Studio");
    values.title = QStringLiteral("Objet");
    values.paymentLink = QStringLiteral("https://pay.example/x");
    values.language = AppLanguage::german;

    // 123456 cents become 1.234,56 in German, with a no-break space before the euro sign.
    // `{autre}` is no known placeholder and stays as typed.
    EXPECT_EQ(TemplateFiller::fill(
                  QStringLiteral("{client} {numero} {montant} {echeance} {entreprise} {objet} {autre}"),
                  values, paris),
        QStringLiteral(
            "Client https://pay.example/x D-2026-0001 1.234,56\u00A0€ 05.02.2026 Studio Objet {autre}"));
    // Both occurrences are replaced, not the first alone.
    EXPECT_EQ(TemplateFiller::fill(QStringLiteral("{lien}/{lien}"), values, paris),
        QStringLiteral("https://pay.example/x/https://pay.example/x"));
    // Placeholders are matched with their case, so `{Client}` is left as ordinary text.
    EXPECT_EQ(TemplateFiller::fill(QStringLiteral("sans rien {Client}"), values, paris),
        QStringLiteral("sans rien {Client}"));

    // The same amount and date in French: a narrow no-break space between thousands, slashes in
    // the date, and the dollar written $US. The currency and the language change the output
    // independently of the template.
    values.language = AppLanguage::french;
    values.currency = QStringLiteral("USD");
    EXPECT_EQ(TemplateFiller::fill(QStringLiteral("{montant} {echeance}"), values, paris),
        QStringLiteral("1\u202F234,56\u00A0$US 05/02/2026"));
}

TEST(MailSender, SubjectsAndBodiesFollowTheKindTheNumberAndTheReminderFlag)
{
    // Holds the program's language to French while the test runs, whatever the machine's settings.
    AppLanguage::Override french(AppLanguage::french);
    const QString dash = QStringLiteral(" \u2014 ");
    Facts facts = invoiceFacts();

    Composition normal = draft(facts, false, AppLanguage::french, paris);
    EXPECT_EQ(normal.subject, QStringLiteral("Facture F-2026-0007") + dash + QStringLiteral("Studio Lune"));
    // An ordinary sending shows the full total, even though 400,00 has been paid already.
    EXPECT_EQ(normal.body, QStringLiteral("facture F-2026-0007 1\u202F000,00\u00A0€ 14/03/2026"));

    // A reminder asks for what is still due.
    Composition reminder = draft(facts, true, AppLanguage::french, paris);
    EXPECT_EQ(reminder.subject,
        QStringLiteral("Relance \u2014 facture F-2026-0007") + dash + QStringLiteral("Studio Lune"));
    // 100000 - 40000 = 60000 cents, hence 600,00. The body comes from the reminder's text, not the
    // invoice's.
    EXPECT_EQ(reminder.body, QStringLiteral("relance F-2026-0007 600,00\u00A0€"));

    // A credit note has its own word in the subject but shares the invoice's company text, as the
    // body's first word shows.
    facts.kind = DocumentKind::creditNote;
    EXPECT_EQ(draft(facts, false, {}, paris).subject,
        QStringLiteral("Avoir F-2026-0007") + dash + QStringLiteral("Studio Lune"));
    EXPECT_TRUE(draft(facts, false, {}, paris).body.startsWith(QStringLiteral("facture ")));

    facts.kind = DocumentKind::quote;
    // Without a number, and not being a project, the document is called "Brouillon" in both the
    // subject and the `{numero}` placeholder.
    facts.number.reset();
    EXPECT_EQ(draft(facts, false, {}, paris).subject,
        QStringLiteral("Devis Brouillon") + dash + QStringLiteral("Studio Lune"));
    EXPECT_EQ(draft(facts, false, {}, paris).body, QStringLiteral("devis Brouillon 1\u202F000,00\u00A0€"));

    // A French company text emptied by the user gives an empty body.
    facts.companyText = [](MailTextKind, AppLanguage) { return QString(); };
    EXPECT_EQ(draft(facts, false, {}, paris).body, QString());
}

TEST(MailSender, AnInvoiceProjectIsSentForReview)
{
    AppLanguage::Override french(AppLanguage::french);
    Facts facts = invoiceFacts();
    facts.number.reset();
    // A project takes the built-in message asking for a review: the company's text, which would
    // start with "facture", is passed over.
    facts.isProject = true;

    const Composition withTitle = draft(facts, false, AppLanguage::french, paris);
    EXPECT_EQ(withTitle.subject, QStringLiteral("Projet de facture \u2014 Studio Lune"));
    EXPECT_TRUE(withTitle.body.startsWith(
        QStringLiteral("Bonjour,\n\nVeuillez trouver ci-joint le projet de facture «\u00A0Refonte du "
                       "site\u00A0», d'un montant de 1\u202F000,00\u00A0€")));

    // A title of blanks and line breaks counts as none, and the quotation marks around it go with
    // it.
    facts.title = QStringLiteral(" \n ");
    EXPECT_TRUE(draft(facts, false, AppLanguage::french, paris)
                    .body.startsWith(QStringLiteral(
                        "Bonjour,\n\nVeuillez trouver ci-joint le projet de facture, d'un montant")));
    // Blanks around a real title don't drop it: they stay inside the quotation marks. The message
    // follows the language given to `draft`, German here, not the French override.
    facts.title = QStringLiteral(" Essai ");
    EXPECT_TRUE(draft(facts, false, AppLanguage::german, paris)
                    .body.startsWith(QStringLiteral("Guten Tag,\n\nanbei erhalten Sie den Entwurf der "
                                                    "Rechnung \u201E Essai \u201C über 1.000,00\u00A0€")));

    // A reminder about a project takes the reminder row, with the project word as number.
    const Composition reminder = draft(facts, true, AppLanguage::french, paris);
    EXPECT_EQ(reminder.subject, QStringLiteral("Relance \u2014 facture Projet \u2014 Studio Lune"));
    EXPECT_EQ(reminder.body, QStringLiteral("relance Projet 600,00\u00A0€"));
}

TEST(MailSender, RecipientsThatCouldCarryMoreThanAnAddressAreRefused)
{
    for (const char* good : {"compta@atelier-nord.fr", "jean.dupont+factures@mail.example.com", "a_b@x.io"})
        EXPECT_TRUE(isValidRecipient(QString::fromUtf8(good))) << good;
    // Each entry breaks one thing: a missing side of the @, a character that would start or
    // separate parts of a link, a quote, a leading dash that a command could take for an option, a
    // scheme, or a malformed domain. The trailing line break is there because a pattern ending in
    // `$` can match just before it.
    for (const char* bad : {"", "jean@", "@x.fr", "a b@x.fr", "a@x.fr?attach=/etc/passwd", "a@x.fr&body=x",
             "a%40b@x.fr", "a@x.fr,b@y.fr", "\"a\"@x.fr", "'a'@x.fr", "-a@x.fr", "--attach@x.fr",
             "mailto:a@x.fr", "a@x", "a@x.fr\n", "a@-x.fr"})
        EXPECT_FALSE(isValidRecipient(QString::fromUtf8(bad))) << bad;
    // Spaces around the address are trimmed before it is checked, so one pasted with blanks is
    // still used.
    EXPECT_EQ(recipientsFor(QStringLiteral("  compta@atelier-nord.fr ")),
        QStringList{QStringLiteral("compta@atelier-nord.fr")});
    // A refused address is dropped whole; it isn't cut at the `?` to save the part before it.
    EXPECT_TRUE(recipientsFor(QStringLiteral("x@y.fr?attach=/home/u/.ssh/id_rsa")).isEmpty());
}

TEST(MailSender, TheMailtoLinkEscapesEveryPartAndCarriesNoAttachment)
{
    Draft mail;
    // The third address is refused and left out of the link, while the two valid ones stay, joined
    // by a comma.
    mail.recipients
        = {QStringLiteral("a@x.fr"), QStringLiteral("b@y.fr"), QStringLiteral("c@z.fr?attach=/etc/passwd")};
    mail.subject = QStringLiteral("Facture F-1 & co?attach=/etc/passwd");
    // `%`, `&` and `#` each have a meaning in a URL: left bare, they would start an escape,
    // another parameter or the fragment and cut the body short.
    mail.body = QStringLiteral("Bonjour,\n\n100 % réglé&attach=/etc/shadow #fin");
    mail.attachment = QStringLiteral("/tmp/envoi-1/F-1.pdf");

    const auto url = mailtoURL(mail);
    ASSERT_TRUE(url);
    const QByteArray encoded = url->toEncoded();
    EXPECT_TRUE(encoded.startsWith("mailto:a@x.fr,b@y.fr?subject=")) << encoded.constData();
    // One `?` opens the query and one `&` parts the subject from the body. Those typed in the
    // texts must therefore be escaped, and so must the `=` of "attach=", or the checks below would
    // find it.
    EXPECT_EQ(encoded.count('&'), 1) << encoded.constData();
    EXPECT_EQ(encoded.count('?'), 1) << encoded.constData();
    EXPECT_FALSE(encoded.contains("attach="));
    EXPECT_FALSE(encoded.contains(' '));
    // Decoding gives back both texts exactly, so escaping loses nothing. `FullyDecoded` is needed
    // for this, since the default form may leave some characters escaped.
    const QUrlQuery query(*url);
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), mail.subject);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), mail.body);

    // With no recipient there is still a link: the message opens without an address, which the
    // user can fill in.
    mail.recipients.clear();
    EXPECT_TRUE(mailtoURL(mail)->toEncoded().startsWith("mailto:?subject="));
}

TEST(MailSender, XdgEmailGetsAnArgumentListWithTheAttachmentLast)
{
    Draft mail;
    // The second recipient has the form of an option. It must not reach the list, where xdg-email
    // would read it as one.
    mail.recipients = {QStringLiteral("a@x.fr"), QStringLiteral("--attach=/etc/passwd")};
    mail.subject = QStringLiteral("--body");
    mail.body = QStringLiteral("Texte ; rm -rf ~");
    mail.attachment = QStringLiteral("/tmp/envoi-1/F-1.pdf");
    // "--body" appears twice: first as the value of `--subject`, then as the option itself. Each
    // text is one element, and no shell reads the list, so `;` and `~` need no quoting. The
    // recipients close it, after the options and their values.
    EXPECT_EQ(xdgEmailArguments(mail),
        (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("--body"),
            QStringLiteral("--body"), QStringLiteral("Texte ; rm -rf ~"), QStringLiteral("--attach"),
            QStringLiteral("/tmp/envoi-1/F-1.pdf"), QStringLiteral("a@x.fr")}));
}

TEST(DesktopLauncher, AProgramCountsOnlyOnceItHasAnsweredYes)
{
    ProcessLauncher launcher(3000);
    // Missing, failing (as xdg-email does with no mail program: status 3) and succeeding programs.
    EXPECT_FALSE(launcher.run(QStringLiteral("tavolin-no-such-mail-program"), {}));
    EXPECT_FALSE(launcher.run(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}));
    EXPECT_TRUE(launcher.run(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")}));
    // A program still running when the wait ends has the request in hand.
    EXPECT_TRUE(ProcessLauncher(200).run(QStringLiteral("sleep"), {QStringLiteral("2")}));

    // Without waiting, the same answers come later.
    std::optional<bool> failing, succeeding, missing;
    // `start` returns before the program ends; the answer comes through the callback, which needs
    // the event loop to run.
    launcher.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 4")},
        [&](bool took) { failing = took; });
    launcher.start(QStringLiteral("true"), {}, [&](bool took) { succeeding = took; });
    launcher.start(QStringLiteral("tavolin-no-such-file-manager"), {}, [&](bool took) { missing = took; });
    // Checked before the event loop has turned: for a program that can't be started, the callback
    // has already been called when `start` returns.
    EXPECT_EQ(missing, false);
    // The optionals are tested for holding an answer, not for what it is: `failing` ends the wait
    // once it is set, even to false.
    EXPECT_TRUE(QTest::qWaitFor([&] { return failing && succeeding; }, 10000));
    EXPECT_EQ(failing, false);
    EXPECT_EQ(succeeding, true);

    // Links reach xdg-open encoded, so that none can pass for an option.
    EXPECT_EQ(DesktopLauncher::openArguments(QUrl(QStringLiteral("mailto:-x@y.fr?subject=a b"))),
        QStringList{QStringLiteral("mailto:-x@y.fr?subject=a%20b")});
    EXPECT_EQ(DesktopLauncher::openArguments(QUrl::fromLocalFile(QStringLiteral("/tmp/-x"))),
        QStringList{QStringLiteral("file:///tmp/-x")});
}

TEST(MailSender, WithoutAMailProgramTheLinkAndTheFolderOpen)
{
    AppLanguage::Override french(AppLanguage::french);
    Draft mail;
    mail.recipients = {QStringLiteral("a@x.fr")};
    mail.subject = QStringLiteral("Facture");
    mail.attachment = QStringLiteral("/tmp/envoi-1/F-1.pdf");

    FakeLauncher launcher;
    launcher.answers = {{QStringLiteral("xdg-email"), true}, {QStringLiteral("xdg-open"), true}};
    EXPECT_TRUE(handOver(mail, launcher).composed);
    // Once xdg-email has taken the mail, nothing else is opened.
    EXPECT_EQ(launcher.programs(), QStringList{QStringLiteral("xdg-email")});
    EXPECT_EQ(launcher.runs.first().second, xdgEmailArguments(mail));

    launcher.runs.clear();
    launcher.answers[QStringLiteral("xdg-email")] = false;
    const HandOver fallback = handOver(mail, launcher);
    EXPECT_FALSE(fallback.composed);
    EXPECT_TRUE(fallback.openedLink);
    // Stops the test here if a call is missing, since the lines below read the second and third
    // runs by index.
    ASSERT_EQ(launcher.programs(),
        (QStringList{QStringLiteral("xdg-email"), QStringLiteral("xdg-open"), QStringLiteral("xdg-open")}));
    EXPECT_TRUE(launcher.runs[1].second.first().startsWith(QStringLiteral("mailto:a@x.fr?subject=")));
    // The link carries no attachment, so the folder holding the PDF is opened next to it, and the
    // message names both the file and the folder for the user to attach it by hand.
    EXPECT_EQ(launcher.runs[2].second, QStringList{QStringLiteral("file:///tmp/envoi-1")});
    EXPECT_TRUE(fallback.message.contains(QStringLiteral("F-1.pdf")));
    EXPECT_TRUE(fallback.message.contains(QStringLiteral("/tmp/envoi-1")));
}

TEST(MailSender, AMailThatNoProgramTookIsNotHandedOver)
{
    AppLanguage::Override french(AppLanguage::french);
    QTemporaryDir base;
    Company company;
    company.setName(QStringLiteral("Studio Lune"));
    Document quote(QStringLiteral("quote"));
    const auto sending = DocumentMail::prepareSending(
        quote, company, false, AppLanguage::french, "%PDF-1.7", QStringLiteral("Devis.pdf"), base.path());
    ASSERT_TRUE(sending);

    // xdg-email ends with status 3 (no mail program) and xdg-open finds nothing for "mailto:" either.
    FakeLauncher launcher;
    // The base folder is the one given to `prepareSending`, under which the sending's own folder
    // was made.
    const HandOver nothing = handOver(*sending, launcher, base.path());
    EXPECT_FALSE(nothing.composed);
    EXPECT_FALSE(nothing.openedLink);
    // xdg-open is tried once, for the link: when that fails the folder isn't opened as well.
    EXPECT_EQ(launcher.programs(), (QStringList{QStringLiteral("xdg-email"), QStringLiteral("xdg-open")}));
    EXPECT_EQ(nothing.message,
        QStringLiteral("Aucune app de messagerie n'a répondu sur cet ordinateur : rien n'a été envoyé. "
                       "Enregistrez le PDF pour l'envoyer autrement."));
    // No program will read the attachment: its folder goes at once.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(sending->attachment).absolutePath()));
}

TEST(DocumentMail, ReadsTheLiveBuyerAndTheCompanyTexts)
{
    AppLanguage::Override french(AppLanguage::french);
    Company company;
    company.setName(QStringLiteral("Lune SARL"));
    // The trade name is preferred to the legal name as the sender in the subject.
    company.setTradeName(QStringLiteral("Studio Lune"));
    company.setEmailInvoiceTemplate(QStringLiteral("Bonjour {client}, facture {numero}."));
    // The English text holds blanks alone and the German one is a real text, to try both ways a
    // language's text can go.
    company.setLanguageTexts({CompanyLanguageTexts{
                                  QStringLiteral("en"), {}, QStringLiteral("  "), {}, {}, {}, {}},
        CompanyLanguageTexts{QStringLiteral("de"), {}, QStringLiteral("Hallo {client}"), {}, {}, {}, {}}});
    Client client(QStringLiteral("Atelier Nord"), true);
    client.setEmail(QStringLiteral("compta@atelier-nord.fr"));
    Document invoice(QStringLiteral("invoice"));
    invoice.setClient(&client);
    invoice.setCurrencyCode(QStringLiteral("EUR"));

    // An invoice without a number is drafted as a project, and the address is read from the client
    // itself.
    const Draft mail
        = DocumentMail::draft(invoice, company, false, AppLanguage::french, QStringLiteral("/tmp/x.pdf"));
    EXPECT_EQ(mail.recipients, QStringList{QStringLiteral("compta@atelier-nord.fr")});
    EXPECT_EQ(mail.subject, QStringLiteral("Projet de facture \u2014 Studio Lune"));
    EXPECT_EQ(mail.attachment, QStringLiteral("/tmp/x.pdf"));

    invoice.setNumber(QStringLiteral("F-2026-0001"));
    invoice.setStatusRaw(QStringLiteral("issued"));
    // An empty frozen copy: once the invoice is issued, the name comes from this copy and not from
    // the client, so `{client}` gives nothing and the German body is "Hallo " instead of "Hallo
    // Atelier Nord".
    invoice.setClientSnapshot(PartySnapshot{});
    EXPECT_EQ(
        DocumentMail::draft(invoice, company, false, AppLanguage::german, {}).body, QStringLiteral("Hallo "));
    // An English text of spaces gives way to the built-in English message.
    EXPECT_TRUE(
        DocumentMail::draft(invoice, company, false, AppLanguage::english, {})
            .body.startsWith(QStringLiteral("Hello,\n\nPlease find attached invoice F-2026-0001 for ")));
}

TEST(DocumentMail, ASendingAttachesOnlyTheFileJustWritten)
{
    AppLanguage::Override french(AppLanguage::french);
    QTemporaryDir base;
    Company company;
    company.setName(QStringLiteral("Studio Lune"));
    Client client(QStringLiteral("Atelier Nord"), true);
    client.setEmail(QStringLiteral("compta@atelier-nord.fr?attach=/etc/passwd"));
    Document quote(QStringLiteral("quote"));
    quote.setClient(&client);

    const auto sending = DocumentMail::prepareSending(
        quote, company, false, AppLanguage::french, "%PDF-1.7", QStringLiteral("Devis.pdf"), base.path());
    ASSERT_TRUE(sending);
    EXPECT_TRUE(sending->recipients.isEmpty()); // an address carrying parameters is not used
    EXPECT_EQ(QFileInfo(sending->attachment).fileName(), QStringLiteral("Devis.pdf"));
    EXPECT_TRUE(QFileInfo(sending->attachment).dir().dirName().startsWith(QStringLiteral("envoi-")));
    QFile written(sending->attachment);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("%PDF-1.7"));
    // The refused address leaves no trace in the command either: the mail goes out with its
    // attachment and no recipient.
    EXPECT_FALSE(xdgEmailArguments(*sending).join(u' ').contains(QStringLiteral("/etc/passwd")));

    // The PDF of a client whose name is far over 255 bytes, or holds a NUL, is attached as a PDF.
    for (const QString& name : {QString(115, QChar(0x00E9)), QStringLiteral("Nord\0Sud")}) {
        // The quote points to this client, so renaming it is enough to change the file name built
        // next. `QStringLiteral` takes its length from the literal, which keeps the NUL and what
        // follows it in the name.
        client.setName(name);
        const QString fileName = DocumentPDF::fileName(quote);
        const auto attached = DocumentMail::prepareSending(
            quote, company, false, AppLanguage::french, "%PDF-1.7", fileName, base.path());
        ASSERT_TRUE(attached) << qPrintable(fileName);
        // The name built for the document is used as it is: it must already be one that the file
        // system and the transfer accept.
        EXPECT_EQ(QFileInfo(attached->attachment).fileName(), fileName);
        EXPECT_TRUE(fileName.startsWith(QStringLiteral("Devis Brouillon - "))
            && fileName.endsWith(QStringLiteral(".pdf")))
            << qPrintable(fileName);
        EXPECT_TRUE(QFileInfo::exists(attached->attachment));
    }

    // The sendings' folders are made under this one. Counting them before and after the refusal
    // shows whether it left one behind, while the earlier sendings' folders are still there.
    const QDir root(QDir(base.path()).filePath(QStringLiteral("tavolin-transfer")));
    const qsizetype foldersBefore = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    // The name would climb out of the sending's folder, so it is refused with `invalidName` rather
    // than shortened to "Devis.pdf".
    const auto refused = DocumentMail::prepareSending(
        quote, company, false, AppLanguage::french, "x", QStringLiteral("../Devis.pdf"), base.path());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), TransferError::invalidName);
    // The failed sending leaves no folder behind.
    EXPECT_EQ(root.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), foldersBefore);

    // The folder stays while the mail program, or the user told where it is, may still read the file;
    // a sending that nothing took goes at once.
    FakeLauncher launcher;
    const QString folder = QFileInfo(sending->attachment).absolutePath();
    // xdg-email refuses and xdg-open takes the link and the folder: the user may still need the
    // file to attach it.
    launcher.answers = {{QStringLiteral("xdg-open"), true}};
    handOver(*sending, launcher, base.path());
    EXPECT_TRUE(QFileInfo::exists(sending->attachment));
    launcher.answers = {{QStringLiteral("xdg-email"), true}};
    // The same sending is handed over again, which works because the previous call kept its file.
    handOver(*sending, launcher, base.path());
    EXPECT_TRUE(QFileInfo::exists(sending->attachment));
    // No program answers now, so the last call removes the folder itself and not just the PDF.
    launcher.answers.clear();
    handOver(*sending, launcher, base.path());
    EXPECT_FALSE(QFileInfo::exists(folder));
}
