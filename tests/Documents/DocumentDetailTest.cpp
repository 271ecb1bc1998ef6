/*
 * Exercises the operations behind a document's screen: its titles, the workflow steps, deletion,
 * version links, exports, share copies and mails. An operation that makes or finds a document
 * returns its id, which the tests look up in the store to check what the screen would show. Mails
 * go to a fake launcher that records drafts and opened links, and files are written under a
 * temporary folder. Where an operation is refused, the tests also check what must have stayed
 * unchanged.
 */
#include "Documents/Detail/DocumentDetail.h"

#include "Documents/Rendering/DocumentPDF.h"
#include "EngineFixture.h"
#include "FakeLauncher.h"
#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Gives the client a mail address and saves it, so that a mail has a recipient and later
// hasChanges checks are not upset by the setup itself.
class DocumentDetailTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        french.emplace(AppLanguage::french);
        client->setEmail(QStringLiteral("compta@martin.fr"));
        // A fatal failure in SetUp makes googletest skip the test body.
        ASSERT_TRUE(context->save());
    }

    // Sets the shared launcher's answer to links on each call, so an earlier call's choice does
    // not carry over: without an argument, links fail to open.
    DocumentDetail::MailRoad road(bool linkOpens = false)
    {
        launcher.opens = linkOpens;
        return DocumentDetail::MailRoad{launcher, base.path()};
    }

    // Looks the document up by id in the context and returns null when none matches, which is how
    // the deletion test sees that a draft is gone.
    Document* find(const QUuid& id)
    {
        const auto found = context->fetch<Document>([&](const Document& d) { return d.id() == id; });
        return found.isEmpty() ? nullptr : found.first();
    }

    std::optional<AppLanguage::Override> french;
    // Tests set its answers before a mail and read its recorded drafts and opened addresses
    // afterwards.
    FakeLauncher launcher;
    // Qt removes the folder when the fixture is destroyed, so written copies last for one test.
    QTemporaryDir base;
};

} // namespace

TEST_F(DocumentDetailTest, TitlesNameTheKindTheNumberAndTheVersion)
{
    Document* draftQuote = draft(DocumentKind::quote, day(2026, 2, 2));
    Document* project = draft(DocumentKind::invoice, day(2026, 2, 2));
    Document* quote = issued(DocumentKind::quote, day(2026, 2, 3));
    EXPECT_EQ(DocumentDetail::titleLine(*draftQuote, *context), QStringLiteral("Devis (brouillon)"));
    EXPECT_EQ(DocumentDetail::titleLine(*project, *context), QStringLiteral("Facture (brouillon)"));
    // The two drafts made earlier took no number, so this quote gets the first one of the year.
    EXPECT_EQ(DocumentDetail::titleLine(*quote, *context), QStringLiteral("Devis D-2026-0001"));
    EXPECT_EQ(DocumentDetail::previewSubtitle(*draftQuote), QStringLiteral("Devis Brouillon"));
    EXPECT_EQ(DocumentDetail::previewSubtitle(*project), QStringLiteral("Projet de facture"));
    // French money text groups thousands with a narrow no-break space (U+202F) and puts a no-break
    // space (U+00A0) before the euro sign; ordinary spaces would not match.
    EXPECT_EQ(DocumentDetail::subtitle(*quote), QStringLiteral("Société Martin · 1\u202F200,00\u00A0€"));

    Document* current = quote;
    // Two rounds: version 2 follows a sending on 5 February and is made on the 6th, version 3
    // follows a sending on the 6th and is made on the 7th.
    for (int version = 2; version <= 3; ++version) {
        ASSERT_TRUE(DocumentWorkflow::markSent(*current, false, day(2026, 2, 3 + version), *context));
        auto next = DocumentWorkflow::newVersion(*current, day(2026, 2, 4 + version), *context);
        ASSERT_TRUE(next);
        current = *next;
    }
    // A new version keeps the number of the first quote and is told apart by its suffix.
    EXPECT_EQ(DocumentDetail::titleLine(*current, *context), QStringLiteral("Devis D-2026-0001 · v3"));
}

// What each operation shows next: the document it made, in the invoices section when it is an invoice
// made from a quote.
TEST_F(DocumentDetailTest, OperationsSelectTheDocumentTheyMake)
{
    Document* quote = issued(DocumentKind::quote, day(2026, 2, 2));
    const auto deposit = DocumentDetail::createDeposit(*quote, 3000, *context);
    ASSERT_TRUE(deposit);
    // The flag tells the screen to move to the invoices section, needed here because the work
    // started from a quote.
    EXPECT_TRUE(deposit->inInvoices);
    EXPECT_EQ(find(deposit->document)->invoiceType(), InvoiceType::deposit);

    // A deposit already made does not stop the quote from being converted.
    const auto invoice = DocumentDetail::convertToInvoice(*quote, *context);
    ASSERT_TRUE(invoice);
    EXPECT_TRUE(invoice->inInvoices);
    Document* converted = find(invoice->document);
    EXPECT_EQ(kind(*converted), DocumentKind::invoice);

    // The quote is invoiced now: a second deposit is refused with the engine's own sentence.
    const auto refused = DocumentDetail::createDeposit(*quote, 3000, *context);
    // Checking for failure first matters: error() may be called only on a result that holds no
    // value.
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), WorkflowError(WorkflowError::alreadyInvoiced).message());

    Document* sold = issued(DocumentKind::invoice, day(2026, 2, 4));
    const auto note = DocumentDetail::createCreditNote(*sold, *context);
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->inInvoices); // credit notes are listed with the invoices already
    EXPECT_EQ(kind(*find(note->document)), DocumentKind::creditNote);

    Document* wrong = issued(DocumentKind::invoice, day(2026, 2, 5));
    const auto replacement = DocumentDetail::correct(*wrong, day(2026, 2, 6), *context);
    ASSERT_TRUE(replacement);
    Document* shown = find(replacement->document);
    EXPECT_EQ(kind(*shown), DocumentKind::invoice); // the new draft, not the credit note made on the way
    EXPECT_FALSE(shown->number());
    // Correcting acts on both sides: the caller gets the new draft, and the original is cancelled
    // in the same step.
    EXPECT_EQ(status(*wrong), DocumentStatus::cancelled);
}

TEST_F(DocumentDetailTest, DuplicatingSavesADraftAndACreditNoteBecomesAnInvoice)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 2));
    // The note is left as a draft; duplicating does not need an issued document.
    auto note = DocumentWorkflow::createCreditNote(*invoice, *context);
    ASSERT_TRUE(note);
    const auto copy = DocumentDetail::duplicate(**note, *context);
    ASSERT_TRUE(copy);
    // No change of section is asked for, since a credit note is already listed with the invoices.
    EXPECT_FALSE(copy->inInvoices);
    Document* made = find(copy->document);
    EXPECT_EQ(kind(*made), DocumentKind::invoice);
    EXPECT_FALSE(made->number());
    // Nothing is pending although the test never saves, so duplicate has saved the copy itself.
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(DocumentDetailTest, IssuingACreditNoteThatCoversItsInvoiceCancelsTheInvoice)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 2));
    // A new credit note takes over the whole invoice, which is why issuing it unchanged cancels
    // the invoice. A note reduced to part of the amount would leave something owed.
    auto note = DocumentWorkflow::createCreditNote(*invoice, *context);
    ASSERT_TRUE(note);
    ASSERT_TRUE(DocumentDetail::issue(**note, day(2026, 2, 3), *context));
    EXPECT_TRUE((*note)->number());
    EXPECT_EQ(status(*invoice), DocumentStatus::cancelled);

    // A refusal comes back unchanged, and nothing was numbered.
    Document* empty
        = DocumentWorkflow::make(DocumentKind::invoice, nullptr, std::nullopt, std::nullopt, *context);
    const auto refused = DocumentDetail::issue(*empty, day(2026, 2, 4), *context);
    ASSERT_FALSE(refused);
    // The document was made with a null client, and that is the reason the refusal gives.
    EXPECT_EQ(refused.error().kind, WorkflowError::noClient);
    EXPECT_FALSE(empty->number());
}

TEST_F(DocumentDetailTest, OnlyDraftsAreDeletedAndANumberedDocumentIsRefusedAsIssued)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 2));
    const auto refused = DocumentDetail::deleteDraft(*invoice, *context);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(),
        QStringLiteral("Ce document est déjà émis : il ne peut plus être modifié."));
    // The refusal must come before any removal, so the invoice is still in place.
    EXPECT_FALSE(invoice->isDeleted());

    Document* project = draft(DocumentKind::invoice, day(2026, 2, 3));
    // Saved first, so that the deletion concerns a stored document and not one merely waiting to
    // be inserted.
    ASSERT_TRUE(context->save());
    // The id is read before the deletion because the pointer must not be used after it.
    const QUuid id = project->id();
    ASSERT_TRUE(DocumentDetail::deleteDraft(*project, *context));
    EXPECT_EQ(find(id), nullptr);
}

TEST_F(DocumentDetailTest, VersionsLeadToTheNewestAndBackUnlessThePreviousIsGone)
{
    Document* first = issued(DocumentKind::quote, day(2026, 2, 2));
    ASSERT_TRUE(DocumentWorkflow::markSent(*first, false, day(2026, 2, 3), *context));
    auto second = DocumentWorkflow::newVersion(*first, day(2026, 2, 4), *context);
    ASSERT_TRUE(second);
    EXPECT_EQ(DocumentDetail::currentVersion(*first, *context).document, (*second)->id());
    // The newest version leads to itself, so the caller needs no special case for it.
    EXPECT_EQ(DocumentDetail::currentVersion(**second, *context).document, (*second)->id());
    EXPECT_EQ(DocumentDetail::previousVersion(**second, *context)->document, first->id());
    // A first version replaced nothing, so the result is empty.
    EXPECT_FALSE(DocumentDetail::previousVersion(*first, *context));

    // Removed through the context directly, since deleteDraft refuses an issued document.
    context->remove(first);
    ASSERT_TRUE(context->save());
    // The second version still exists but the quote it replaced does not: the answer is empty, not
    // an id that leads nowhere.
    EXPECT_FALSE(DocumentDetail::previousVersion(**second, *context));
}

TEST_F(DocumentDetailTest, TheFacturXFileKeepsThePDFNameAndAQuoteHasNone)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 2));
    // A title that itself ends in ".pdf" shows whether the suffix goes before the final extension
    // instead of at the first match.
    invoice->setTitle(QStringLiteral("Maquette.pdf"));
    const auto pdf = DocumentDetail::pdfExport(*invoice, *company);
    ASSERT_TRUE(pdf) << qPrintable(message(pdf.error()));
    ASSERT_TRUE(pdf->fileName.endsWith(QStringLiteral(".pdf")));
    EXPECT_TRUE(pdf->data.startsWith("%PDF"));
    const auto facturX = DocumentDetail::facturXExport(*invoice, *company);
    ASSERT_TRUE(facturX) << qPrintable(message(facturX.error()));
    // Dropping the last four characters removes the extension: "name.pdf" must become "name
    // (Factur-X).pdf".
    EXPECT_EQ(facturX->fileName, pdf->fileName.chopped(4) + QStringLiteral(" (Factur-X).pdf"));

    const auto quote = DocumentDetail::facturXExport(*issued(DocumentKind::quote, day(2026, 2, 3)), *company);
    ASSERT_FALSE(quote);
    // The refusal has to carry a text that can be shown to the user.
    EXPECT_FALSE(message(quote.error()).isEmpty());
}

TEST_F(DocumentDetailTest, TheShareCopyIsAloneInItsFolderAndOnlyForPrintableDocuments)
{
    // A draft quote gets no share copy, whereas a draft invoice does, as a project.
    EXPECT_FALSE(
        DocumentDetail::writeShareFile(*draft(DocumentKind::quote, day(2026, 2, 2)), *company, base.path()));
    Document* project = draft(DocumentKind::invoice, day(2026, 2, 2));
    const auto before = DocumentDetail::writeShareFile(*project, *company, base.path());
    ASSERT_TRUE(before);
    EXPECT_TRUE(QFileInfo(*before).dir().dirName().startsWith(QStringLiteral("partage-")));

    ASSERT_TRUE(DocumentWorkflow::issue(*project, day(2026, 2, 2), *context));
    const auto after = DocumentDetail::writeShareFile(*project, *company, base.path());
    ASSERT_TRUE(after);
    // Issuing changes the name of the file, so the new copy does not simply overwrite the old one.
    EXPECT_NE(QFileInfo(*after).fileName(), QFileInfo(*before).fileName());
    // The earlier copy must have been removed: the new file is the only one in its folder.
    EXPECT_EQ(QFileInfo(*after).dir().entryList(QDir::Files), QStringList{QFileInfo(*after).fileName()});

    // A folder that cannot be made gives no copy.
    QFile blocker(base.filePath(QStringLiteral("file")));
    // An ordinary file stands where the base folder should be, so no folder can be created beneath
    // it.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(DocumentDetail::writeShareFile(*project, *company, blocker.fileName()));
}

// Workers write share copies in any order: a copy asked for before another of the same document and
// ending after it leaves the newer copy in the folder, never the older one.
TEST_F(DocumentDetailTest, AnOlderShareCopyEndingLastLeavesTheNewerOne)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 2));
    // The request fixes its place in the order and the printed content now, before the title
    // changes; the writing comes later.
    const auto older
        = DocumentDetail::shareRequest(*invoice, PrintModel::of(*invoice, *company), base.path());
    invoice->setTitle(QStringLiteral("Maintenance de mars"));
    ASSERT_TRUE(context->save());
    const PrintModel now = PrintModel::of(*invoice, *company);
    const auto newer = DocumentDetail::shareRequest(*invoice, now, base.path());
    const auto written = DocumentDetail::writeShareFile(newer);
    ASSERT_TRUE(written);
    // The order of the requests decides, not the order of the writes, so the older one gives no
    // copy.
    EXPECT_FALSE(DocumentDetail::writeShareFile(older));
    QFile copy(*written);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // Compares byte for byte with a fresh rendering of the newer model, which needs equal models
    // to render to equal bytes.
    EXPECT_EQ(copy.readAll(), *DocumentPDF::data(now));
    EXPECT_EQ(QFileInfo(*written).dir().entryList(QDir::Files), QStringList{QFileInfo(*written).fileName()});

    // Asked for after it, a copy of the same document is written again; another document's is its own.
    ASSERT_TRUE(DocumentDetail::writeShareFile(DocumentDetail::shareRequest(*invoice, now, base.path())));
    // Order is kept for each document separately: a copy of another one goes to its own folder and
    // leaves the first in place.
    Document* other = issued(DocumentKind::invoice, day(2026, 2, 3));
    const auto otherCopy = DocumentDetail::writeShareFile(
        DocumentDetail::shareRequest(*other, PrintModel::of(*other, *company), base.path()));
    ASSERT_TRUE(otherCopy);
    EXPECT_NE(QFileInfo(*otherCopy).dir(), QFileInfo(*written).dir());
    EXPECT_TRUE(QFileInfo::exists(*written));
}

TEST_F(DocumentDetailTest, AMailTakenByTheMailProgramIsRecordedInItsOwnFolder)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 2));
    // An empty message means that there is nothing to tell the user: the mail program took the
    // draft.
    const auto sent = DocumentDetail::sendMail(
        *invoice, *company, false, AppLanguage::french, day(2026, 2, 3), *context, road());
    EXPECT_EQ(sent.message, std::nullopt);
    EXPECT_FALSE(sent.offersSaving);
    ASSERT_EQ(launcher.drafts.size(), 1);
    // The recipient is the last item of the recorded draft.
    EXPECT_EQ(launcher.drafts.first().last(), QStringLiteral("compta@martin.fr"));
    EXPECT_EQ(invoice->sentAt(), day(2026, 2, 3));

    // A reminder in English attaches the English PDF and leaves the document French.
    EXPECT_EQ(DocumentDetail::sendMail(
                  *invoice, *company, true, AppLanguage::english, day(2026, 3, 3), *context, road())
                  .message,
        std::nullopt);
    // Checked before the second attachment is read by its index.
    ASSERT_EQ(launcher.drafts.size(), 2);
    const QString attachment = launcher.attachment(1);
    EXPECT_TRUE(QFileInfo(attachment).fileName().startsWith(QStringLiteral("Invoice")))
        << qPrintable(attachment);
    // Each mail has its own folder, so the file attached to the first is not replaced by the
    // reminder's.
    EXPECT_NE(QFileInfo(attachment).dir(), QFileInfo(launcher.attachment(0)).dir());
    // The first mail was not a reminder, so the count is one after two mails.
    EXPECT_EQ(invoice->reminderCount(), 1);
    EXPECT_EQ(printLanguage(*invoice), AppLanguage::french);
}

TEST_F(DocumentDetailTest, WithoutAMailProgramOnlyAnOpenedLinkCountsAsSent)
{
    // From here on, a mail can go out only through a link that the launcher agrees to open.
    launcher.mailProgram = false;
    Document* quote = issued(DocumentKind::quote, day(2026, 2, 2));
    // Neither the mail program nor a "mailto:" handler answers: nothing changes and saving is offered.
    const auto refused = DocumentDetail::sendMail(
        *quote, *company, false, AppLanguage::french, day(2026, 2, 3), *context, road(false));
    ASSERT_TRUE(refused.message);
    EXPECT_TRUE(refused.message->startsWith(QStringLiteral("Aucune app de messagerie n'a répondu")));
    EXPECT_TRUE(refused.offersSaving);
    EXPECT_FALSE(quote->sentAt());
    // The raw status is checked besides the sending date, since a sent quote changes both.
    EXPECT_EQ(quote->statusRaw(), QStringLiteral("issued"));
    EXPECT_FALSE(context->hasChanges());

    const auto linked = DocumentDetail::sendMail(
        *quote, *company, false, AppLanguage::french, day(2026, 2, 4), *context, road(true));
    ASSERT_TRUE(linked.message);
    EXPECT_FALSE(linked.offersSaving);
    // A link cannot carry the attachment, so the message names where the file lies, in the
    // platform's own path style.
    EXPECT_TRUE(linked.message->contains(QDir::toNativeSeparators(base.path())))
        << qPrintable(*linked.message);
    // The date is that of the second attempt, which confirms that the refused one recorded
    // nothing.
    EXPECT_EQ(quote->sentAt(), day(2026, 2, 4));
    EXPECT_EQ(launcher.opened.last().scheme(), QStringLiteral("file")); // the folder of the file to attach
}

TEST_F(DocumentDetailTest, AnInvoiceProjectCanBeMailedAndStaysAProject)
{
    Document* project = draft(DocumentKind::invoice, day(2026, 2, 2));
    ASSERT_TRUE(context->save());
    EXPECT_EQ(DocumentDetail::sendMail(
                  *project, *company, false, AppLanguage::french, day(2026, 2, 3), *context, road())
                  .message,
        std::nullopt);
    EXPECT_EQ(launcher.drafts.size(), 1);
    EXPECT_FALSE(project->number());
    // The mail did reach the launcher, yet no sending date is recorded: for a project, mailing
    // changes neither its number nor its state.
    EXPECT_FALSE(project->sentAt());
}
