/*
 * Checks which menu, entries, delete button and primary button DetailBar gives a document in a
 * given state. The fixture's helpers bring stored documents to that state through
 * DocumentWorkflow, and the tests compare the composed bar with the expected one. The version
 * number, the presence of a share copy and the refundable amount are handed to the bar by its
 * caller, so each test supplies them next to the document. Titles are compared in French, under a
 * language override that lasts as long as the fixture.
 */
#include "Documents/Detail/DetailBar.h"

#include "Documents/Detail/DocumentDetail.h"
#include "EngineFixture.h"
#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <functional>

using namespace tavolin;
using namespace tavolin::testing;
using DetailBar::Action;

namespace {

// The using declarations make these members public because the table's lambdas reach them through
// a DetailBarTest reference. TEST_F bodies belong to a derived class, and C++ refuses protected
// access through a reference to the base.
class DetailBarTest : public EngineFixture {
public:
    using EngineFixture::context;
    using EngineFixture::day;
    using EngineFixture::draft;
    using EngineFixture::issued;

protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        french.emplace(AppLanguage::french);
    }

public:
    // Gives a quote that newVersion accepts: issued on 2 February, then sent on the 3rd. The
    // helpers that return a pointer use EXPECT, because ASSERT returns without a value and
    // compiles in void functions alone.
    Document* sentQuote()
    {
        Document* quote = issued(DocumentKind::quote, day(2026, 2, 2));
        EXPECT_TRUE(DocumentWorkflow::markSent(*quote, false, day(2026, 2, 3), *context));
        return quote;
    }

    // Goes through the workflow instead of writing the raw status, so a transition it refuses
    // fails here with its own message.
    Document* quoteWithStatus(DocumentStatus status)
    {
        Document* quote = issued(DocumentKind::quote, day(2026, 2, 2));
        const auto changed = DocumentWorkflow::setQuoteStatus(*quote, status, day(2026, 2, 4), *context);
        // The streamed text is evaluated on failure alone, so error() is not called on a result
        // that holds a value.
        EXPECT_TRUE(changed) << qPrintable(changed.error().message());
        return quote;
    }

    // The fixture's invoice totals 1 200,00: 1000 cents pays part of it, 120000 settles it and
    // 130000 overpays it by 100,00.
    Document* invoiceWithPayment(qint64 cents)
    {
        Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 2));
        const auto paid = DocumentWorkflow::recordPayment(
            *invoice, cents, day(2026, 2, 10), PaymentMethod::transfer, {}, std::nullopt, *context);
        EXPECT_TRUE(paid) << qPrintable(paid.error().message());
        return invoice;
    }

    // The note starts as a draft that credits the whole invoice. With numbered set it is also
    // issued, which gives it its number.
    Document* creditNote(bool numbered)
    {
        Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 2));
        auto note = DocumentWorkflow::createCreditNote(*invoice, *context);
        EXPECT_TRUE(note);
        if (numbered) {
            // The first star opens the result, the second follows the document pointer it holds.
            EXPECT_TRUE(DocumentWorkflow::issue(**note, day(2026, 2, 5), *context));
        }
        return *note;
    }

    // Keeps the order and the dividers but drops the titles, so a whole menu can be compared as
    // one list.
    static QList<Action> actions(const QList<DetailBar::Entry>& entries)
    {
        QList<Action> result;
        for (const auto& entry : entries)
            result << entry.action;
        return result;
    }

    // Optional so that the override can start in SetUp; it ends with the fixture, which googletest
    // builds anew for each test.
    std::optional<AppLanguage::Override> french;
};

// One row of the table: how to make the document, then what its bar must hold.
struct BarCase {
    const char* name;
    // A function instead of a document, so that each one is made inside the loop, under the trace
    // that names its row.
    std::function<Document*(DetailBarTest&)> make;
    bool languageAndPreview;
    DetailBar::Menu menu;
    QList<Action> entries;
    bool deleteButton;
    // Empty when the bar must have no primary button.
    std::optional<Action> primary;
};

} // namespace

// Each state of each kind, as the screen offers it; the share copy is not written here.
TEST_F(DetailBarTest, EachKindAndStateOffersItsOwnControls)
{
    using M = DetailBar::Menu;
    // The unsent, sent and accepted quotes share these four entries. The refused quote spells out
    // its own list because signing is not among them.
    const QList<Action> quoteTail{Action::sign, Action::markSent, Action::markAccepted, Action::markRefused};
    // List equality compares position by position, so the order of the entries and the place of
    // the divider are part of what each row expects.
    const QList<BarCase> cases{
        {"draft quote", [](DetailBarTest& t) { return t.draft(DocumentKind::quote, t.day(2026, 2, 2)); },
            true, M::none, {}, true, Action::issue},
        {"issued quote not sent",
            [](DetailBarTest& t) { return t.issued(DocumentKind::quote, t.day(2026, 2, 2)); }, true,
            M::actions,
            QList<Action>{Action::sendMail, Action::exportPDF, Action::duplicate, Action::divider} + quoteTail
                + QList<Action>{Action::deposit},
            false, Action::convert},
        {"sent quote", [](DetailBarTest& t) { return t.sentQuote(); }, false, M::actions,
            QList<Action>{
                Action::sendMail, Action::exportPDF, Action::duplicate, Action::divider, Action::newVersion}
                + quoteTail + QList<Action>{Action::deposit},
            false, Action::convert},
        {"accepted quote", [](DetailBarTest& t) { return t.quoteWithStatus(DocumentStatus::accepted); },
            false, M::actions,
            QList<Action>{Action::sendMail, Action::exportPDF, Action::duplicate, Action::divider} + quoteTail
                + QList<Action>{Action::deposit},
            false, Action::convert},
        {"refused quote", [](DetailBarTest& t) { return t.quoteWithStatus(DocumentStatus::refused); }, false,
            M::actions,
            {Action::sendMail, Action::exportPDF, Action::duplicate, Action::divider, Action::markSent,
                Action::markAccepted, Action::markRefused},
            false, std::nullopt},
        // An invoiced quote has its invoice: no decision is offered, since each would be refused.
        {"invoiced quote",
            [](DetailBarTest& t) {
                // The row is about the quote after its conversion, so the quote is returned and
                // the new invoice is left aside.
                Document* quote = t.issued(DocumentKind::quote, t.day(2026, 2, 2));
                EXPECT_TRUE(DocumentWorkflow::convertToInvoice(*quote, *t.context));
                return quote;
            },
            false, M::actions, {Action::sendMail, Action::exportPDF, Action::duplicate}, false, std::nullopt},
        {"invoice project",
            [](DetailBarTest& t) { return t.draft(DocumentKind::invoice, t.day(2026, 2, 2)); }, true,
            M::draft, {Action::sendMail, Action::exportPDF}, true, Action::issue},
        {"issued invoice",
            [](DetailBarTest& t) { return t.issued(DocumentKind::invoice, t.day(2026, 2, 2)); }, false,
            M::actions,
            {Action::sendMail, Action::sendReminder, Action::exportPDF, Action::exportFacturX,
                Action::duplicate, Action::divider, Action::correct, Action::creditNote, Action::recurring},
            false, Action::recordPayment},
        {"partly paid invoice", [](DetailBarTest& t) { return t.invoiceWithPayment(1000); }, false,
            M::actions,
            {Action::sendMail, Action::sendReminder, Action::exportPDF, Action::exportFacturX,
                Action::duplicate, Action::divider, Action::correct, Action::creditNote, Action::recurring},
            false, Action::recordPayment},
        {"paid invoice", [](DetailBarTest& t) { return t.invoiceWithPayment(120000); }, false, M::actions,
            {Action::sendMail, Action::exportPDF, Action::exportFacturX, Action::duplicate, Action::divider,
                Action::correct, Action::creditNote, Action::recurring},
            false, std::nullopt},
        {"cancelled invoice",
            [](DetailBarTest& t) {
                // Correcting cancels this invoice and makes a new draft to replace it; the row
                // looks at the cancelled one.
                Document* invoice = t.issued(DocumentKind::invoice, t.day(2026, 2, 2));
                EXPECT_TRUE(DocumentWorkflow::correct(*invoice, t.day(2026, 2, 6), *t.context));
                return invoice;
            },
            false, M::actions,
            {Action::sendMail, Action::exportPDF, Action::exportFacturX, Action::duplicate}, false,
            std::nullopt},
        {"draft credit note", [](DetailBarTest& t) { return t.creditNote(false); }, true, M::none, {}, true,
            Action::issue},
        {"numbered credit note", [](DetailBarTest& t) { return t.creditNote(true); }, false, M::actions,
            {Action::exportPDF, Action::duplicate}, false, std::nullopt},
        {"issued deposit invoice",
            [](DetailBarTest& t) {
                Document* quote = t.issued(DocumentKind::quote, t.day(2026, 2, 2));
                // The deposit invoice comes out as a draft and has to be issued to reach the state
                // under test. Unlike an ordinary issued invoice, it offers no recurring entry.
                auto deposit = DocumentWorkflow::createDeposit(*quote, 3000, *t.context);
                EXPECT_TRUE(deposit);
                EXPECT_TRUE(DocumentWorkflow::issue(**deposit, t.day(2026, 2, 3), *t.context));
                return *deposit;
            },
            false, M::actions,
            {Action::sendMail, Action::sendReminder, Action::exportPDF, Action::exportFacturX,
                Action::duplicate, Action::divider, Action::correct, Action::creditNote},
            false, Action::recordPayment},
    };
    for (const BarCase& test : cases) {
        SCOPED_TRACE(test.name);
        // All rows share one store, so documents of earlier rows are still there when the next one
        // is made.
        Document* document = test.make(*this);
        ASSERT_TRUE(document);
        // The refundable amount is left out, so no row expects a refund; the next test covers that
        // argument.
        const DetailBar::Bar bar = DetailBar::compose(*document, versionNumber(*document, *context), false);
        EXPECT_EQ(bar.languageAndPreview, test.languageAndPreview);
        EXPECT_EQ(bar.menu, test.menu);
        EXPECT_EQ(actions(bar.entries), test.entries);
        EXPECT_EQ(bar.deleteButton, test.deleteButton);
        // Compares the action without the title, with an empty optional standing for no button on
        // both sides.
        EXPECT_EQ(bar.primary ? std::optional(bar.primary->action) : std::nullopt, test.primary);
    }
}

// What the client paid beyond what the invoice owes goes back from the invoice or from its credit note.
TEST_F(DetailBarTest, ARefundIsOfferedWhereTheClientPaidBeyondWhatTheInvoiceOwes)
{
    // Works out the refundable amount again at each call, so the same document can be asked before
    // and after a step.
    const auto primaryOf = [this](Document& document) {
        const DetailBar::Bar bar
            = DetailBar::compose(document, 1, false, DocumentDetail::refundable(document, *context));
        return bar.primary ? std::optional(bar.primary->action) : std::nullopt;
    };
    Document* invoice = invoiceWithPayment(120000); // paid in full
    EXPECT_EQ(primaryOf(*invoice), std::nullopt);
    Document* note = *DocumentWorkflow::createCreditNote(*invoice, *context);
    // While the note is a draft its primary action is to issue it, and the invoice owes as much as
    // before.
    EXPECT_EQ(primaryOf(*note), Action::issue);
    // This list is a local copy: the new price reaches the note through setLines, while the note
    // is still a draft.
    QList<DocumentLine> lines = note->lines();
    lines.first().unitPriceCents = 20000; // 200,00 + 40,00
    note->setLines(lines);
    note->setIssueDate(day(2026, 2, 12));
    ASSERT_TRUE(DocumentWorkflow::issue(*note, day(2026, 2, 12), *context));
    // The invoice now owes 1 200,00 − 240,00 = 960,00 against 1 200,00 paid, so 240,00 can go
    // back, from either document.
    EXPECT_EQ(primaryOf(*invoice), Action::recordRefund);
    EXPECT_EQ(primaryOf(*note), Action::recordRefund);
    EXPECT_EQ(DetailBar::primaryButton(*note, true)->title, QStringLiteral("Enregistrer un remboursement"));
    // Recording the full 24000 cents on the note clears the refund on both documents, so the same
    // money is not offered twice.
    ASSERT_TRUE(DocumentWorkflow::recordRefund(
        *note, 24000, day(2026, 2, 20), PaymentMethod::transfer, {}, std::nullopt, *context));
    EXPECT_EQ(primaryOf(*invoice), std::nullopt);
    EXPECT_EQ(primaryOf(*note), std::nullopt);
    // An overpaid invoice, no credit note: the excess goes back from the invoice.
    EXPECT_EQ(primaryOf(*invoiceWithPayment(130000)), Action::recordRefund);
}

TEST_F(DetailBarTest, TheIssueButtonIsTitledByKind)
{
    // Drafts are used throughout, since issuing is the primary action of a draft; each kind has
    // its own wording.
    EXPECT_EQ(DetailBar::primaryButton(*draft(DocumentKind::quote, day(2026, 2, 2)))->title,
        QStringLiteral("Émettre"));
    EXPECT_EQ(DetailBar::primaryButton(*draft(DocumentKind::invoice, day(2026, 2, 2)))->title,
        QStringLiteral("Valider la facture"));
    EXPECT_EQ(DetailBar::primaryButton(*creditNote(false))->title, QStringLiteral("Valider l'avoir"));
}

// Versions: the superseded quote leads to the current one; the newer one back to the one it replaced.
TEST_F(DetailBarTest, QuoteVersionsLeadToEachOther)
{
    // Each version is made from a quote already sent, so the second must be marked sent before the
    // third can replace it.
    Document* first = sentQuote();
    auto second = DocumentWorkflow::newVersion(*first, day(2026, 2, 5), *context);
    ASSERT_TRUE(second);
    ASSERT_TRUE(DocumentWorkflow::markSent(**second, false, day(2026, 2, 6), *context));
    auto third = DocumentWorkflow::newVersion(**second, day(2026, 2, 7), *context);
    ASSERT_TRUE(third);

    // A superseded quote loses mailing, the status entries and the deposit. The last argument says
    // a share copy exists, hence the folder entry at the top.
    const DetailBar::Bar old = DetailBar::compose(*first, versionNumber(*first, *context), true);
    EXPECT_EQ(actions(old.entries),
        (QList<Action>{Action::showInFolder, Action::exportPDF, Action::duplicate, Action::divider,
            Action::currentVersion}));
    EXPECT_EQ(old.primary->action, Action::currentVersion);

    const DetailBar::Bar newest = DetailBar::compose(**third, versionNumber(**third, *context), false);
    // Searched by action because the entry's position is not what matters here. The title counts
    // back from the number passed in: version 3 leads to v2.
    const auto previous = std::find_if(newest.entries.begin(), newest.entries.end(),
        [](const DetailBar::Entry& entry) { return entry.action == Action::previousVersion; });
    // Stops the test before the end iterator would be dereferenced.
    ASSERT_NE(previous, newest.entries.end());
    EXPECT_EQ(previous->title, QStringLiteral("Voir la version précédente (v2)"));
}

TEST_F(DetailBarTest, ASignedQuoteIsNoLongerOfferedForSigningButKeepsItsStatusEntries)
{
    Document* quote = issued(DocumentKind::quote, day(2026, 2, 2));
    ASSERT_TRUE(DocumentWorkflow::acceptWithSignature(
        *quote, QByteArray("png"), QStringLiteral("Jeanne Martin"), day(2026, 2, 3), *context));
    // The signature makes the difference: the accepted quote of the table, whose status was set by
    // hand, still offers signing.
    const QList<Action> entries = actions(DetailBar::actionsMenu(*quote, 1, false));
    EXPECT_FALSE(entries.contains(Action::sign));
    EXPECT_TRUE(entries.contains(Action::markSent));
    EXPECT_TRUE(entries.contains(Action::markAccepted));
    EXPECT_TRUE(entries.contains(Action::markRefused));
}

TEST_F(DetailBarTest, TheShareCopyShowsInBothMenusOnceWritten)
{
    // The folder entry sits just before the PDF export in both menus: second for a draft, third
    // for an issued invoice, where the reminder comes after the mail.
    EXPECT_EQ(actions(DetailBar::draftMenu(true)),
        (QList<Action>{Action::sendMail, Action::showInFolder, Action::exportPDF}));
    const QList<DetailBar::Entry> entries
        = DetailBar::actionsMenu(*issued(DocumentKind::invoice, day(2026, 2, 2)), 1, true);
    EXPECT_EQ(entries.at(2).action, Action::showInFolder);
    EXPECT_EQ(entries.at(2).title, QStringLiteral("Afficher dans le dossier"));
}
