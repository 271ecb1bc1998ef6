/*
 * Checks the life of quotes, invoices, credit notes and payments: numbering, versions, deposits,
 * corrections, refunds and failed saves. The tests share a fixture that supplies a store context,
 * a company, a client and helpers that make drafts or issued documents. A test drives
 * DocumentWorkflow functions in business order, then reads either the refusal's error or the new
 * state of the records. Order matters inside a test, because a document issued earlier sets both
 * the next number and the earliest date accepted for its kind. Amounts are in cents, VAT rates and
 * deposit shares in hundredths of a percent.
 */
#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Engine/VATExemption.h"
#include "EngineFixture.h"
#include "Model/CompanyRules.h"
#include "Model/RecurringInvoice.h"

namespace tavolin::testing {
namespace {

using DocumentWorkflowTest = EngineFixture;

// Numbers carry the year of the issue date, so a document issued on the current day cannot be
// compared with a fixed string.
QString todayYear()
{
    return QString::number(QDate::currentDate().year());
}

// One long chain in which later steps rest on earlier ones: the deposit takes F-2025-0001, the
// final invoice F-2025-0002, and the correction at the end needs that invoice to be issued and
// free of payments. Inserting another issued invoice shifts the expected numbers.
TEST_F(DocumentWorkflowTest, AQuoteTravelsFromIssueToCorrectedInvoice)
{
    // Quote issued, sent, revised into a second version and accepted.
    Document* quote = issued(DocumentKind::quote, day(2025, 3, 1));
    // A number is the kind's letter, the year of the issue date and a sequence padded to four
    // digits.
    EXPECT_EQ(quote->number(), QStringLiteral("D-2025-0001"));
    EXPECT_EQ(tavolin::status(*quote), DocumentStatus::issued);
    EXPECT_TRUE(quote->clientSnapshot().has_value());
    EXPECT_EQ(quote->companySnapshot()->siren, QStringLiteral("123456789"));
    // The false argument marks a first sending rather than a reminder. The quote has to be sent
    // before newVersion accepts it.
    ASSERT_TRUE(DocumentWorkflow::markSent(*quote, false, day(2025, 3, 2), *context));
    EXPECT_EQ(tavolin::status(*quote), DocumentStatus::sent);

    auto revised = DocumentWorkflow::newVersion(*quote, day(2025, 3, 10), *context);
    ASSERT_TRUE(revised);
    Document* version = *revised;
    // The new version shares the number of the quote it replaces, so only the source link and the
    // superseded status tell the two apart.
    EXPECT_EQ(version->number(), QStringLiteral("D-2025-0001"));
    EXPECT_EQ(version->sourceID(), quote->id());
    EXPECT_EQ(tavolin::status(*quote), DocumentStatus::superseded);
    // The version number comes from following source links back: the version points to the first
    // quote, which has no earlier one, giving 2.
    EXPECT_EQ(versionNumber(*version, *context), 2);
    EXPECT_EQ(previousVersion(*version, *context), quote);
    EXPECT_EQ(currentVersion(*quote, *context), version);
    ASSERT_TRUE(
        DocumentWorkflow::setQuoteStatus(*version, DocumentStatus::accepted, day(2025, 3, 11), *context));

    // A 30 % deposit, issued, then the final invoice deducting it.
    auto madeDeposit = DocumentWorkflow::createDeposit(*version, 3000, *context);
    // The share is in hundredths of a percent, so 3000 is 30 %.
    ASSERT_TRUE(madeDeposit);
    Document* deposit = *madeDeposit;
    // 30 % of the quote's 1,000.00 before VAT is 300.00. The deposit line holds the net price, and
    // VAT comes on top.
    EXPECT_EQ(deposit->lines().first().unitPriceCents, 30000);
    EXPECT_EQ(
        deposit->lines().first().label, QStringLiteral("Acompte de 30\u00a0% sur le devis D-2025-0001"));
    deposit->setIssueDate(day(2025, 3, 12));
    ASSERT_TRUE(DocumentWorkflow::issue(*deposit, day(2025, 3, 12), *context));
    // A deposit is an invoice like the others for numbering and uses up the first number of the F
    // series.
    EXPECT_EQ(deposit->number(), QStringLiteral("F-2025-0001"));

    auto converted = DocumentWorkflow::convertToInvoice(*version, *context);
    ASSERT_TRUE(converted);
    Document* invoice = *converted;
    // The issued deposit is what makes this a final invoice; a quote without one converts to a
    // standard invoice.
    EXPECT_EQ(invoice->invoiceType(), InvoiceType::final);
    ASSERT_EQ(invoice->lines().size(), 2);
    // The deposit is deducted as a second line with a negative price, so the invoice total needs
    // no separate deduction.
    EXPECT_EQ(invoice->lines().at(1).unitPriceCents, -30000);
    EXPECT_EQ(invoice->lines().at(1).label, QStringLiteral("Acompte déjà facturé (F-2025-0001)"));
    EXPECT_EQ(invoice->notes(), QStringLiteral("Selon devis D-2025-0001."));
    EXPECT_EQ(tavolin::status(*version), DocumentStatus::invoiced);
    // Conversion closes the quote to further decisions; reopening it would allow the same work to
    // be invoiced again.
    EXPECT_EQ(DocumentWorkflow::setQuoteStatus(*version, DocumentStatus::accepted, day(2025, 3, 20), *context)
                  .error(),
        WorkflowError::alreadyInvoiced);

    // The date must not fall before 12 March, the day of deposit F-2025-0001. Once issued, 1 April
    // becomes the earliest day for the next invoice, which the late draft below relies on.
    invoice->setIssueDate(day(2025, 4, 1));
    ASSERT_TRUE(DocumentWorkflow::issue(*invoice, day(2025, 4, 1), *context));
    EXPECT_EQ(invoice->number(), QStringLiteral("F-2025-0002"));
    // (1,000.00 - 300.00) plus 20 % VAT is 840.00.
    EXPECT_EQ(totalCents(*invoice), 84000);

    // Paid in two payments, then the payments are taken back.
    auto first = DocumentWorkflow::recordPayment(*invoice, 40000, day(2025, 4, 10), PaymentMethod::transfer,
        QStringLiteral("VIR 1"), std::nullopt, *context);
    ASSERT_TRUE(first);
    // 400.00 of 840.00 is paid, leaving 440.00 for the second payment to settle exactly.
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::partiallyPaid);
    EXPECT_EQ((*first)->label(), QStringLiteral("Facture F-2025-0002"));
    auto second = DocumentWorkflow::recordPayment(
        *invoice, 44000, day(2025, 4, 20), PaymentMethod::cheque, QString(), std::nullopt, *context);
    ASSERT_TRUE(second);
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::paid);
    // Removing payments straight from the context bypasses the workflow, so the status has to be
    // recomputed by hand. The payments must also be gone before the correction below, because
    // correct refuses an invoice that has payments.
    context->remove(*first);
    context->remove(*second);
    refreshPaymentStatus(*invoice, *context);
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::issued);
    ASSERT_TRUE(context->save());

    // An invoice dated before the latest one is refused.
    Document* late = draft(DocumentKind::invoice, day(2025, 3, 31));
    // The issuing day, 2 April, is later than the draft's date of 31 March, so the refusal comes
    // from F-2025-0002 being dated 1 April and not from a date in the future.
    const auto refused = DocumentWorkflow::issue(*late, day(2025, 4, 2), *context);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), WorkflowError::before(QStringLiteral("F-2025-0002")));
    EXPECT_EQ(refused.error().message(),
        QStringLiteral(
            "La date d'émission ne peut pas précéder celle du document F-2025-0002 : la numérotation "
            "doit rester chronologique."));
    // A refusal must not consume a number, or the series would have a gap.
    EXPECT_FALSE(late->number().has_value());

    // Corrected: credit note issued, invoice cancelled, replacement drafted.
    auto corrected = DocumentWorkflow::correct(*invoice, Instant::now(), *context);
    // The streamed message shows the workflow's own reason if the correction is refused.
    ASSERT_TRUE(corrected) << qPrintable(corrected.error().message());
    Document* replacement = *corrected;
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::cancelled);
    const QList<Document*> notes = DocumentWorkflow::creditNotes(*invoice, *context);
    ASSERT_EQ(notes.size(), 1);
    // The credit note is issued on the current day, so its number takes today's year although the
    // invoice is from 2025.
    const QString creditNumber = QStringLiteral("A-%1-0001").arg(todayYear());
    EXPECT_EQ(notes.first()->number(), creditNumber);
    EXPECT_EQ(notes.first()->title(), QStringLiteral("Avoir sur facture F-2025-0002"));
    EXPECT_EQ(replacement->invoiceType(), InvoiceType::final);
    // The replacement points to the quote version, not to the cancelled invoice; the link to the
    // latter is kept in the notes.
    EXPECT_EQ(replacement->sourceID(), version->id());
    EXPECT_FALSE(replacement->number().has_value());
    // The replacement sentence goes in front of the notes copied from the invoice, on a line of
    // its own.
    EXPECT_EQ(replacement->notes(),
        QStringLiteral(
            "Remplace la facture n° F-2025-0002, annulée par l'avoir n° %1.\nSelon devis D-2025-0001.")
            .arg(creditNumber));
    // The correction saves its own work, so the caller has nothing left to write.
    EXPECT_FALSE(context->hasChanges());
}

// Two rules with different scope: the sequence restarts with each kind and year, while the date
// check runs per kind across years.
TEST_F(DocumentWorkflowTest, NumbersFollowKindAndYearAndDatesStayChronological)
{
    issued(DocumentKind::invoice, day(2025, 1, 10));
    // Noon here and 08:00 on the next line: the chronology compares calendar days, so an earlier
    // hour on the same day is accepted and takes sequence 3.
    issued(DocumentKind::invoice, day(2025, 2, 10).addingSeconds(12 * 3600));
    EXPECT_EQ(issued(DocumentKind::invoice, day(2025, 2, 10).addingSeconds(8 * 3600))->number(),
        QStringLiteral("F-2025-0003")); // same day, earlier hour
    EXPECT_EQ(issued(DocumentKind::invoice, day(2026, 1, 5))->number(), QStringLiteral("F-2026-0001"));
    // Chronology runs per kind: a credit note may be dated before the latest invoice.
    EXPECT_EQ(issued(DocumentKind::creditNote, day(2025, 6, 1))->number(), QStringLiteral("A-2025-0001"));
    // Across years: no invoice of 2025 after one of 2026.
    Document* late = draft(DocumentKind::invoice, day(2025, 12, 31));
    // The draft would open no gap in the 2025 series, yet 31 December 2025 precedes F-2026-0001 of
    // 5 January 2026, and that is enough to refuse it.
    EXPECT_EQ(DocumentWorkflow::issue(*late, Instant::now(), *context).error(),
        WorkflowError::before(QStringLiteral("F-2026-0001")));
}

// Covers the two ways a number could come back into use: deleting the document that holds it, and
// losing the stored sequence from which the next one is worked out.
TEST_F(DocumentWorkflowTest, ANumberIsNeverGivenTwice)
{
    Document* first = issued(DocumentKind::invoice, day(2025, 1, 10));
    Document* second = issued(DocumentKind::invoice, day(2025, 1, 11));
    // The latest invoice is tried on purpose: if it could be deleted, the next one issued would
    // take F-2025-0002 again.
    EXPECT_EQ(DocumentWorkflow::deleteDocument(*second, *context).error(), WorkflowError::numberedDocument);
    // A record that lost its stored sequence still holds its number.
    second->setNumberYear(std::nullopt);
    // With both stored sequences gone, the next number can only come from the printed ones.
    // Counting stored sequences alone would restart at 0001; reading F-2025-0002 gives 0003.
    second->setNumberSequence(std::nullopt);
    first->setNumberSequence(std::nullopt);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(issued(DocumentKind::invoice, day(2025, 1, 12))->number(), QStringLiteral("F-2025-0003"));

    Document* draftInvoice = draft(DocumentKind::invoice, day(2025, 1, 13));
    ASSERT_TRUE(context->save());
    // Without a number a draft leaves no gap, so it may be deleted.
    EXPECT_TRUE(DocumentWorkflow::deleteDocument(*draftInvoice, *context));
    EXPECT_TRUE(draftInvoice->isDeleted());
}

// Table of refusals. A pass starts from a draft that could be issued, spoils one thing in the
// draft or the company, and expects the matching error.
TEST_F(DocumentWorkflowTest, IssuingRefusesIncompleteDrafts)
{
    struct Case {
        const char* name;
        // Takes the draft as argument; the cases that spoil the company reach it through the
        // captured fixture instead and ignore the argument.
        std::function<void(Document&)> prepare;
        WorkflowError expected;
    };
    const QList<Case> cases{
        {"no client", [](Document& d) { d.setClient(nullptr); }, WorkflowError::noClient},
        {"only blank lines", [](Document& d) { d.setLines({DocumentLine{}}); }, WorkflowError::noLines},
        {"zero total",
            [](Document& d) {
                // The lines are changed in a local list and set back on the document. A priced
                // line of zero gives the same error as having no line at all.
                auto lines = d.lines();
                lines[0].unitPriceCents = 0;
                d.setLines(lines);
            },
            WorkflowError::noLines},
        {"dollars without euro VAT", [](Document& d) { d.setCurrencyCode(QStringLiteral("USD")); },
            WorkflowError::missingVATInEuros},
        {"no VAT number", [this](Document&) { company->setVatNumber(QStringLiteral(" \t")); },
            WorkflowError::incomplete({QStringLiteral("n° de TVA")})},
        {"no SIREN", [this](Document&) { company->setSiren(QStringLiteral("1234")); },
            WorkflowError::incomplete({QStringLiteral("SIREN")})},
        // A company's invoices name its share capital and its registry town.
        {"a company without capital",
            [this](Document&) {
                // The registry town is supplied so that the share capital is the only thing
                // missing; the error lists the missing items and must match exactly.
                setLegalForm(*company, LegalForm::sasu);
                company->setRegistrationMention(QStringLiteral("RCS Lyon"));
            },
            WorkflowError::incomplete({QStringLiteral("capital social")})},
        {"a company without its registry town",
            [this](Document&) {
                // The reverse of the case above: capital of 1,000.00 is given, and the mention RCS
                // without a town does not count as a registration.
                setLegalForm(*company, LegalForm::eurl);
                company->setShareCapitalCents(100000);
                company->setRegistrationMention(QStringLiteral("RCS"));
            },
            WorkflowError::incomplete({QStringLiteral("immatriculation au RCS")})},
        // A number given to a future day would refuse every earlier-dated document until that day.
        {"dated tomorrow",
            [](Document& d) {
                // The day is advanced on the calendar and then turned into its first instant, so
                // the draft is dated at the very start of tomorrow, the nearest date that must be
                // refused.
                const Calendar calendar = Calendar::current();
                d.setIssueDate(calendar.startOfDay(calendar.day(Instant::now()).addDays(1)));
            },
            WorkflowError::issueDateInFuture},
        {"dated 2099", [](Document& d) { d.setIssueDate(day(2099, 1, 1)); },
            WorkflowError::issueDateInFuture},
        // A registered seller without VAT says why, and the reverse charge needs the buyer's VAT number.
        {"no VAT, no reason", [](Document& d) { d.setVatEnabled(false); },
            WorkflowError::missingVATExemption},
        {"no VAT, the franchise mention",
            [](Document& d) {
                // The franchise mention belongs to sellers under that scheme. The company here is
                // registered for VAT, so the text does not count as a reason.
                d.setVatEnabled(false);
                d.setVatMention(QStringLiteral("TVA non applicable, art. 293 B du CGI"));
            },
            WorkflowError::missingVATExemption},
        {"reverse charge to a buyer without VAT number",
            [](Document& d) {
                // The mention itself is an accepted reason; what fails is the buyer, since the
                // fixture's client has no VAT number.
                d.setVatEnabled(false);
                d.setVatMention(QStringLiteral("Autoliquidation"));
            },
            WorkflowError::reverseChargeWithoutBuyerVAT},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Document* document = draft(DocumentKind::invoice, day(2025, 5, 1));
        // Saving the valid draft first makes it the state that the rollback returns to, so only
        // the case's own changes are undone.
        ASSERT_TRUE(context->save());
        test.prepare(*document);
        const auto result = DocumentWorkflow::issue(*document, Instant::now(), *context);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), test.expected);
        EXPECT_FALSE(document->number().has_value());
        // Several cases change the shared company. Without this rollback, a blank VAT number from
        // one case would decide the error of the next.
        context->rollback();
    }
    // The same zero-total lines make a valid quote; the blank line goes, the others stay.
    Document* quote = draft(DocumentKind::quote, day(2025, 5, 1), 0);
    DocumentLine blank;
    blank.label = QStringLiteral(" \t");
    // A label holding a line break is content, used for spacing in the print, whereas one of
    // spaces and tabs is blank. Issuing therefore reduces the three lines to two.
    DocumentLine lineBreak;
    lineBreak.label = QStringLiteral("\n");
    quote->setLines({quote->lines().first(), blank, lineBreak});
    ASSERT_TRUE(DocumentWorkflow::issue(*quote, Instant::now(), *context));
    EXPECT_EQ(quote->lines().size(), 2);
    // Already issued.
    EXPECT_EQ(DocumentWorkflow::issue(*quote, Instant::now(), *context).error(), WorkflowError::notDraft);
}

// After a refused future date, today's invoice and the next ones are numbered as usual.
TEST_F(DocumentWorkflowTest, AFutureDateRefusedLocksNothing)
{
    // The draft is kept after the refusal and issued again with a new date, which shows that a
    // failed attempt leaves it usable.
    Document* mistaken = draft(DocumentKind::invoice, day(2099, 1, 1));
    EXPECT_EQ(DocumentWorkflow::issue(*mistaken, Instant::now(), *context).error(),
        WorkflowError::issueDateInFuture);
    EXPECT_FALSE(mistaken->number());
    const Calendar calendar = Calendar::current();
    mistaken->setIssueDate(calendar.startOfDay(calendar.day(Instant::now())));
    ASSERT_TRUE(DocumentWorkflow::issue(*mistaken, Instant::now(), *context));
    // Sequence 1 proves that the refused attempt neither took a number nor left 2099 behind as the
    // latest date.
    EXPECT_EQ(mistaken->number(), u"F-" + todayYear() + u"-0001");
    EXPECT_FALSE(WorkflowError(WorkflowError::issueDateInFuture).message().isEmpty());
}

// A VAT-registered seller who charges no VAT prints and freezes the exemption chosen, never the
// franchise mention; a seller under the franchise keeps the company's mention.
TEST_F(DocumentWorkflowTest, ARegisteredSellerWithoutVATFreezesTheExemptionItChose)
{
    // The mention is a UTF-8 literal with accents, hence the fromUtf8 conversions in the loop.
    struct Case {
        const char* mention;
        VATExemption reason;
    };
    // The reason is recognised from the mention's wording. The article of the third case has no
    // reason of its own and is read as other.
    const Case cases[] = {{"Exonération de TVA, article 262 I du CGI", VATExemption::exportOutsideEU},
        {"Autoliquidation", VATExemption::intraEUReverseCharge},
        {"Exonération de TVA, article 261 C du CGI", VATExemption::other}};
    // Needed by the reverse charge case, which is refused when the buyer has no VAT number.
    client->setVatNumber(QStringLiteral("DE123456789"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mention);
        Document* invoice = draft(DocumentKind::invoice, day(2025, 5, 1));
        invoice->setVatEnabled(false);
        invoice->setVatMention(QString::fromUtf8(c.mention));
        ASSERT_TRUE(DocumentWorkflow::issue(*invoice, Instant::now(), *context));
        EXPECT_EQ(invoice->vatMention(), QString::fromUtf8(c.mention));
        // Reads the reason back from the frozen text, so rewording a mention can change the reason
        // found for documents already issued.
        EXPECT_EQ(vatExemptionOf(invoice->vatMention(), false), c.reason);
    }
    company->setVatFranchise(true);
    company->setVatMention(QStringLiteral("TVA non applicable, art. 293 B du CGI"));
    Document* franchise = draft(DocumentKind::invoice, day(2025, 5, 2));
    franchise->setVatEnabled(false);
    // A different mention is put on the draft so that the check below proves issuing replaced it
    // with the company's.
    franchise->setVatMention(QStringLiteral("Autoliquidation"));
    ASSERT_TRUE(DocumentWorkflow::issue(*franchise, Instant::now(), *context));
    EXPECT_EQ(franchise->vatMention(), QStringLiteral("TVA non applicable, art. 293 B du CGI"));
}

// Issuing copies onto the document what it will print, so later changes to the company or client
// do not alter it. Legal texts stay in French, and a translation is stored beside them when the
// print language differs.
TEST_F(DocumentWorkflowTest, IssuingFreezesPartiesAndMentionsInThePrintLanguage)
{
    company->setDiscountText(QStringLiteral("Pas d'escompte pour paiement anticipé."));
    company->setVatOnDebits(true);
    Document* english = draft(DocumentKind::invoice, day(2025, 5, 1));
    setPrintLanguage(*english, AppLanguage::english);
    english->setBrandID(QUuid::createUuid()); // a brand that no longer exists
    ASSERT_TRUE(DocumentWorkflow::issue(*english, Instant::now(), *context));
    // The company's sentence is not copied as typed: it is stored in a set French wording that has
    // a matching translation.
    EXPECT_EQ(english->discountText(), QStringLiteral("Escompte pour paiement anticipé : néant"));
    EXPECT_EQ(english->discountTranslation(), QStringLiteral("No discount for early payment"));
    EXPECT_EQ(english->latePenaltyTranslation(),
        QStringLiteral("Late payment penalties: three times the statutory interest rate."));
    // Issuing drops a link to a brand it cannot find rather than refusing the document.
    EXPECT_FALSE(english->brandID().has_value());
    EXPECT_TRUE(english->vatOnDebits());
    EXPECT_EQ(english->operationCategoryRaw(), QStringLiteral("PS"));
    // This invoice charges VAT, so there is no exemption to state.
    EXPECT_TRUE(english->vatMention().isEmpty());

    // After issue the live client no longer shows; before, it does.
    client->setName(QStringLiteral("Martin & Fils"));
    // The same function serves both states: it returns the frozen copy for an issued document and
    // the live client for a draft, as the French invoice shows.
    EXPECT_EQ(buyerSnapshot(*english)->name, QStringLiteral("Société Martin"));
    Document* french = draft(DocumentKind::invoice, day(2025, 5, 2));
    setPrintLanguage(*french, AppLanguage::french);
    EXPECT_EQ(buyerSnapshot(*french)->name, QStringLiteral("Martin & Fils"));
    ASSERT_TRUE(DocumentWorkflow::issue(*french, Instant::now(), *context));
    // A French print needs no second text, so the translation stays empty.
    EXPECT_TRUE(french->discountTranslation().isEmpty());
}

TEST_F(DocumentWorkflowTest, StatePredicates)
{
    Document* quote = issued(DocumentKind::quote, day(2025, 1, 1));
    EXPECT_TRUE(isEditable(*quote));
    EXPECT_FALSE(canRevise(*quote));
    // Only the sending date is set, without markSent. That alone ends editing and opens revision,
    // so the two predicates swap together.
    quote->setSentAt(day(2025, 1, 2));
    EXPECT_FALSE(isEditable(*quote));
    EXPECT_TRUE(canRevise(*quote));
    // An expired quote can still be acted on, whereas a refused one is locked.
    setStatus(*quote, DocumentStatus::expired);
    EXPECT_FALSE(isLocked(*quote));
    setStatus(*quote, DocumentStatus::refused);
    EXPECT_TRUE(isLocked(*quote));
    Document* project = draft(DocumentKind::invoice, day(2025, 1, 1));
    EXPECT_TRUE(isProject(*project));
    // An unnumbered draft prints this word where the number would stand.
    EXPECT_EQ(printedNumber(*project), QStringLiteral("Projet"));
    setPrintLanguage(*project, AppLanguage::german);
    EXPECT_EQ(project->languageCode(), QStringLiteral("de"));
    // The stored code is read without regard to case and its region is ignored, so DE_at is
    // German.
    project->setLanguageCode(QStringLiteral("DE_at"));
    EXPECT_EQ(printLanguage(*project), AppLanguage::german);
    // A language the program does not print in falls back to French instead of failing.
    project->setLanguageCode(QStringLiteral("it"));
    EXPECT_EQ(printLanguage(*project), AppLanguage::french);
}

TEST_F(DocumentWorkflowTest, DuplicateNumbersLeaveSupersededVersionsOut)
{
    // Sets numbers directly on drafts, because issuing would refuse to produce the duplicates
    // needed here.
    auto make = [&](const char* number, DocumentStatus status) {
        Document* document = draft(DocumentKind::quote, day(2025, 1, 1));
        document->setNumber(QString::fromLatin1(number));
        setStatus(*document, status);
        return document;
    };
    const QList<Document*> documents{make("D-2025-0001", DocumentStatus::superseded),
        make("D-2025-0001", DocumentStatus::sent), make("F-2025-0002", DocumentStatus::issued),
        make("F-2025-0002", DocumentStatus::paid), make("F-2025-0002", DocumentStatus::issued)};
    // D-2025-0001 appears twice, but one holder is superseded, which is the normal state of a
    // revised quote. F-2025-0002 has three live holders and is reported once.
    EXPECT_EQ(duplicateNumbers(documents), QStringList{QStringLiteral("F-2025-0002")});
}

// Follows a quote through refusal, reopening and signature, then checks which decisions cannot be
// set by hand.
TEST_F(DocumentWorkflowTest, QuoteDecisions)
{
    Document* quote = issued(DocumentKind::quote, day(2025, 1, 1));
    client->setName(QStringLiteral("Martin SA"));
    // The quote was never marked sent, so recording a decision is the last moment to refresh the
    // client's name before the snapshot is final.
    ASSERT_TRUE(DocumentWorkflow::setQuoteStatus(*quote, DocumentStatus::refused, day(2025, 1, 5), *context));
    EXPECT_EQ(quote->clientSnapshot()->name, QStringLiteral("Martin SA")); // re-taken before it left
    EXPECT_FALSE(quote->acceptedAt().has_value());
    // A refused quote cannot be signed as it stands; the error is the same one used for documents
    // that are not quotes.
    EXPECT_EQ(DocumentWorkflow::acceptWithSignature(
                  *quote, QByteArray("png"), QStringLiteral("A"), day(2025, 1, 6), *context)
                  .error(),
        WorkflowError::notAQuote);
    // Refusal can be reversed: putting the quote back to sent makes the signature below possible.
    ASSERT_TRUE(DocumentWorkflow::setQuoteStatus(*quote, DocumentStatus::sent, day(2025, 1, 7), *context));
    ASSERT_TRUE(DocumentWorkflow::acceptWithSignature(
        *quote, QByteArray("png"), QStringLiteral(" \tJeanne Martin "), day(2025, 1, 8), *context));
    // Spaces and tabs around the typed name are trimmed, while the space inside it stays.
    EXPECT_EQ(quote->signerName(), QStringLiteral("Jeanne Martin"));
    EXPECT_EQ(quote->acceptedAt(), day(2025, 1, 8));
    // Superseded is the result of making a new version and cannot be chosen as a decision.
    EXPECT_EQ(DocumentWorkflow::setQuoteStatus(*quote, DocumentStatus::superseded, day(2025, 1, 9), *context)
                  .error(),
        WorkflowError::supersededQuote);
    Document* invoice = issued(DocumentKind::invoice, day(2025, 1, 1));
    EXPECT_EQ(DocumentWorkflow::setQuoteStatus(*invoice, DocumentStatus::accepted, day(2025, 1, 9), *context)
                  .error(),
        WorkflowError::notAQuote);
    // Sending an invoice twice keeps the first date; reminders count.
    ASSERT_TRUE(DocumentWorkflow::markSent(*invoice, false, day(2025, 1, 2), *context));
    ASSERT_TRUE(DocumentWorkflow::markSent(*invoice, false, day(2025, 1, 3), *context));
    ASSERT_TRUE(DocumentWorkflow::markSent(*invoice, true, day(2025, 2, 3), *context));
    // The second sending and the reminder both leave the first date in place; only the reminder
    // raises the count.
    EXPECT_EQ(invoice->sentAt(), day(2025, 1, 2));
    EXPECT_EQ(invoice->reminderCount(), 1);
    // Sending changes the status of a quote but not that of an invoice, which keeps following its
    // payments.
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::issued);
}

TEST_F(DocumentWorkflowTest, PaymentsRefusedAndInForeignCurrency)
{
    Document* quote = issued(DocumentKind::quote, day(2025, 1, 1));
    Document* invoice = issued(DocumentKind::invoice, day(2025, 1, 1), 10000); // 120.00 incl. VAT
    EXPECT_EQ(
        DocumentWorkflow::recordPayment(*quote, 100, day(2025, 1, 2), PaymentMethod::cash, {}, {}, *context)
            .error(),
        WorkflowError::notAnInvoice);
    EXPECT_EQ(
        DocumentWorkflow::recordPayment(*invoice, 0, day(2025, 1, 2), PaymentMethod::cash, {}, {}, *context)
            .error(),
        WorkflowError::invalidAmount);
    // Pays 50.00 of the 120.00, leaving 70.00 for the receipt linked later. The 999 is an amount
    // in the document's currency.
    auto payment = DocumentWorkflow::recordPayment(
        *invoice, 5000, day(2025, 1, 2), PaymentMethod::cash, {}, 999, *context);
    ASSERT_TRUE(payment);
    EXPECT_FALSE((*payment)->documentCurrencyCents().has_value()); // dropped on a euro invoice

    Document* dollars = draft(DocumentKind::invoice, day(2025, 1, 3), 10000);
    dollars->setCurrencyCode(QStringLiteral("USD"));
    // An invoice in another currency cannot be issued without its VAT in euros.
    dollars->setVatEURCents(1850);
    dollars->setTitle(QStringLiteral("Site web"));
    ASSERT_TRUE(DocumentWorkflow::issue(*dollars, Instant::now(), *context));
    // A payment of a dollar invoice needs the amount in dollars too; the euro amount alone cannot
    // tell how much is settled.
    EXPECT_EQ(
        DocumentWorkflow::recordPayment(*dollars, 100, day(2025, 1, 4), PaymentMethod::card, {}, {}, *context)
            .error(),
        WorkflowError::invalidAmount);
    // 110.00 euros were received for 120.00 dollars. The invoice totals 100.00 plus 20 %, so the
    // dollar amount settles it in full.
    auto paid = DocumentWorkflow::recordPayment(
        *dollars, 11000, day(2025, 1, 4), PaymentMethod::card, {}, 12000, *context);
    ASSERT_TRUE(paid);
    // A titled document is named by its title with the number in brackets; an untitled one reads
    // Facture and the number.
    EXPECT_EQ((*paid)->label(), QStringLiteral("Site web (F-2025-0002)"));
    EXPECT_EQ(tavolin::status(*dollars), DocumentStatus::paid);

    // A receipt can settle only a euro invoice, once.
    Payment* receipt = context->create<Payment>(day(2025, 1, 5), 7000);
    receipt->setLabel(QStringLiteral("Chèque reçu"));
    EXPECT_EQ(
        DocumentWorkflow::linkPayment(*receipt, *dollars, *context).error(), WorkflowError::notAnInvoice);
    // 50.00 already paid plus this 70.00 makes 120.00. Linking fills in the payer's name but keeps
    // a label already typed.
    ASSERT_TRUE(DocumentWorkflow::linkPayment(*receipt, *invoice, *context));
    EXPECT_EQ(receipt->label(), QStringLiteral("Chèque reçu"));
    EXPECT_EQ(receipt->payerName(), QStringLiteral("Société Martin"));
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::paid);
    EXPECT_EQ(
        DocumentWorkflow::linkPayment(*receipt, *invoice, *context).error(), WorkflowError::invalidAmount);
    // Each document is left out for its own reason: one is a quote, one is fully paid, and one is
    // in dollars.
    EXPECT_TRUE(DocumentWorkflow::openEuroInvoices({quote, invoice, dollars}).isEmpty());
}

TEST_F(DocumentWorkflowTest, ARefundGivesBackAtMostWhatWasPaidBeyondWhatTheInvoiceOwes)
{
    // A negative amount records a refund. The optional last argument is the amount in the
    // invoice's own currency.
    const auto record = [this](Document& invoice, qint64 cents, std::optional<qint64> inCurrency = {}) {
        return DocumentWorkflow::recordPayment(
            invoice, cents, day(2025, 2, 1), PaymentMethod::transfer, {}, inCurrency, *context);
    };
    Document* invoice = issued(DocumentKind::invoice, day(2025, 1, 1), 10000); // 120,00 incl. VAT
    EXPECT_EQ(record(*invoice, -100).error(), WorkflowError::nothingToRefund);
    ASSERT_TRUE(record(*invoice, 12000));
    // A credit note of 20,00 + 4,00 after the invoice was paid in full: 24,00 is the client's.
    Document* note = *DocumentWorkflow::createCreditNote(*invoice, *context);
    EXPECT_EQ(DocumentWorkflow::recordRefund(
                  *note, 100, day(2025, 1, 20), PaymentMethod::transfer, {}, std::nullopt, *context)
                  .error(),
        WorkflowError::notAnInvoice)
        << "a draft credit note owes nothing";
    QList<DocumentLine> lines = note->lines();
    // Cuts the credit from the full 100.00 to 20.00, which is 24.00 with VAT.
    lines.first().unitPriceCents = 2000;
    note->setLines(lines);
    note->setIssueDate(day(2025, 1, 20));
    ASSERT_TRUE(DocumentWorkflow::issue(*note, day(2025, 1, 20), *context));
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::paid);
    const qsizetype payments = invoice->payments().size();
    // The invoice now owes 120.00 - 24.00 = 96.00 and 120.00 was paid, so 24.00 may go back. One
    // cent more is refused, and the error carries the limit.
    EXPECT_EQ(record(*invoice, -2401).error(), WorkflowError::refundLimit(2400, QStringLiteral("EUR")));
    EXPECT_EQ(WorkflowError::refundLimit(2400, QStringLiteral("EUR")).message(),
        QStringLiteral("Un remboursement rend au plus ce que le client a payé au-delà de ce que la facture "
                       "doit encore, avoirs déduits : 24,00\u00a0€."));
    EXPECT_EQ(invoice->payments().size(), payments) << "a refusal leaves nothing behind";

    // A refund typed in the receipts book goes to the credit note's invoice, named after the credit note.
    Payment* receipt = context->create<Payment>(day(2025, 2, 2), -2400);
    ASSERT_TRUE(DocumentWorkflow::linkPayment(*receipt, *note, *context));
    EXPECT_EQ(receipt->document(), invoice);
    EXPECT_EQ(receipt->label(), QStringLiteral("Remboursement de l'avoir A-2025-0001"));
    // After the refund 96.00 remains paid against 96.00 owed, so the invoice is still settled and
    // nothing is left to give back.
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::paid);
    EXPECT_EQ(record(*invoice, -1).error(), WorkflowError::nothingToRefund);

    // A refund of an invoice in another currency gives back in both.
    Document* dollars = draft(DocumentKind::invoice, day(2025, 1, 3), 10000);
    dollars->setCurrencyCode(QStringLiteral("USD"));
    dollars->setVatEURCents(1850);
    ASSERT_TRUE(DocumentWorkflow::issue(*dollars, Instant::now(), *context));
    // 125.00 dollars were paid on a total of 120.00, so 5.00 dollars may be refunded.
    ASSERT_TRUE(record(*dollars, 11500, 12500));
    // Both amounts must have the same sign: money cannot leave in euros and come in as dollars.
    EXPECT_EQ(record(*dollars, -400, 500).error(), WorkflowError::invalidAmount);
    // The limit is counted in the invoice's currency: 6.00 dollars exceeds the 5.00 overpaid,
    // whatever the euro amount.
    EXPECT_EQ(record(*dollars, -500, -600).error(), WorkflowError::refundLimit(500, QStringLiteral("USD")));
    const auto back = record(*dollars, -460, -500);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)->label(), QStringLiteral("Remboursement Facture F-2025-0002"));
    EXPECT_EQ(tavolin::status(*dollars), DocumentStatus::paid);
}

// Cancellation takes two partial credit notes here, and a payment that arrives afterwards must not
// bring the invoice back to life.
TEST_F(DocumentWorkflowTest, PaymentStatusIsNotRecomputedOnACancelledInvoice)
{
    Document* invoice = issued(DocumentKind::invoice, day(2025, 1, 1), 10000);
    auto note = DocumentWorkflow::createCreditNote(*invoice, *context);
    ASSERT_TRUE(note);
    auto lines = (*note)->lines();
    lines[0].unitPriceCents = 4000; // partial credit note
    (*note)->setLines(lines);
    (*note)->setIssueDate(day(2025, 1, 2));
    ASSERT_TRUE(DocumentWorkflow::issue(**note, Instant::now(), *context));
    // The call succeeds without cancelling: 40.00 of the 100.00 is credited, so the invoice still
    // stands for the rest.
    ASSERT_TRUE(DocumentWorkflow::cancelCreditedInvoice(**note, *context));
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::issued);
    auto rest = DocumentWorkflow::createCreditNote(*invoice, *context);
    ASSERT_TRUE(rest);
    // 60.00 completes the 40.00 already credited, and the invoice can now be cancelled.
    lines[0].unitPriceCents = 6000;
    (*rest)->setLines(lines);
    (*rest)->setIssueDate(day(2025, 1, 3));
    ASSERT_TRUE(DocumentWorkflow::issue(**rest, Instant::now(), *context));
    ASSERT_TRUE(DocumentWorkflow::cancelCreditedInvoice(**rest, *context));
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::cancelled);
    // Money received on a cancelled invoice is still recorded, for the full 120.00, but the status
    // stays cancelled.
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *invoice, 12000, day(2025, 1, 4), PaymentMethod::transfer, {}, {}, *context));
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::cancelled);
    EXPECT_EQ(DocumentWorkflow::correct(*invoice, Instant::now(), *context).error(),
        WorkflowError::invoiceHasPayments);
}

TEST_F(DocumentWorkflowTest, DepositsCountOnlyWhenIssuedAndNotCancelled)
{
    Document* quote = issued(DocumentKind::quote, day(2025, 1, 1), 123456);
    // A share must lie strictly between 0 and 10000: nothing, the whole quote and a negative part
    // are all refused.
    for (qint64 share : {0, 10000, -1}) {
        EXPECT_EQ(
            DocumentWorkflow::createDeposit(*quote, share, *context).error(), WorkflowError::invalidAmount);
    }
    auto deposit = DocumentWorkflow::createDeposit(*quote, 3333, *context);
    ASSERT_TRUE(deposit);
    // 33.33 % of 1,234.56 is 411.478848, rounded to the nearest cent: 411.48.
    EXPECT_EQ((*deposit)->lines().first().unitPriceCents, 41148);
    EXPECT_TRUE(DocumentWorkflow::depositInvoices(*quote, *context).isEmpty()); // still a draft
    Document* unnumbered = draft(DocumentKind::quote, day(2025, 1, 2));
    // A deposit has to cite the quote's number, so a draft quote cannot have one, though it can be
    // converted below.
    EXPECT_EQ(DocumentWorkflow::createDeposit(*unnumbered, 5000, *context).error(), WorkflowError::notAQuote);
    auto plain = DocumentWorkflow::convertToInvoice(*unnumbered, *context);
    ASSERT_TRUE(plain);
    EXPECT_EQ((*plain)->invoiceType(), InvoiceType::standard);
    // The usual reference to the quote is left out because the quote has no number, and its status
    // stays draft for the same reason.
    EXPECT_TRUE((*plain)->notes().isEmpty());
    EXPECT_EQ(tavolin::status(*unnumbered), DocumentStatus::draft);

    // An issued deposit forbids a new version of the sent quote.
    ASSERT_TRUE(DocumentWorkflow::markSent(*quote, false, day(2025, 1, 2), *context));
    (*deposit)->setIssueDate(day(2025, 1, 3));
    ASSERT_TRUE(DocumentWorkflow::issue(**deposit, Instant::now(), *context));
    EXPECT_EQ(DocumentWorkflow::newVersion(*quote, day(2025, 1, 4), *context).error(),
        WorkflowError::quoteHasDeposits);
}

TEST_F(DocumentWorkflowTest, VersionsKeepTheNumberAndTheValidity)
{
    Document* quote = issued(DocumentKind::quote, day(2025, 3, 1));
    // 1 to 31 March is 30 days of validity, the length that the next version must keep.
    quote->setDueDate(day(2025, 3, 31));
    EXPECT_EQ(DocumentWorkflow::newVersion(*quote, day(2025, 4, 10), *context).error(),
        WorkflowError::quoteNotSent);
    ASSERT_TRUE(DocumentWorkflow::markSent(*quote, false, day(2025, 3, 2), *context));
    auto second = DocumentWorkflow::newVersion(*quote, day(2025, 4, 10), *context);
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)->issueDate(), day(2025, 4, 10));
    // The length is carried over, not the date: 10 April plus 30 days is 10 May.
    EXPECT_EQ((*second)->dueDate(), day(2025, 5, 10));
    EXPECT_EQ((*second)->numberSequence(), 1);
    // Only the latest version can be revised; otherwise two versions would both claim to replace
    // the first.
    EXPECT_EQ(DocumentWorkflow::newVersion(*quote, day(2025, 4, 11), *context).error(),
        WorkflowError::supersededQuote);
    ASSERT_TRUE(DocumentWorkflow::markSent(**second, false, day(2025, 4, 11), *context));
    // Dated in 2026, the third version still keeps the 2025 number: a version inherits it instead
    // of being numbered by its own date.
    auto third = DocumentWorkflow::newVersion(**second, day(2026, 1, 5), *context);
    ASSERT_TRUE(third);
    EXPECT_EQ((*third)->number(), QStringLiteral("D-2025-0001"));
    EXPECT_EQ(versionNumber(**third, *context), 3);
    EXPECT_EQ(previousVersion(**third, *context), *second);
    EXPECT_EQ(previousVersion(*quote, *context), nullptr);
    EXPECT_EQ(currentVersion(*quote, *context), *third);
    EXPECT_EQ(currentVersion(**third, *context), *third);
    // A cycle of links ends the walks.
    quote->setSourceID((*third)->id());
    EXPECT_EQ(versionNumber(**third, *context), 3);
    ASSERT_TRUE(
        DocumentWorkflow::setQuoteStatus(**third, DocumentStatus::accepted, day(2026, 1, 6), *context));
    EXPECT_EQ(
        DocumentWorkflow::newVersion(**third, day(2026, 1, 7), *context).error(), WorkflowError::quoteLocked);
}

TEST_F(DocumentWorkflowTest, CorrectionsReplaceTheEarlierReplacementNote)
{
    // Issued 10 March and due 9 April, a term of 30 days that the replacement must keep when
    // counted from its own date.
    Document* invoice = draft(DocumentKind::invoice, day(2025, 3, 10));
    invoice->setDueDate(day(2025, 4, 9));
    // The invoice is itself a replacement, so its notes open with a sentence written by an earlier
    // correction.
    invoice->setNotes(
        QStringLiteral("Remplace la facture n° F-2025-0007, annulée par l'avoir n° A-2025-0002.\nMerci "
                       "de votre confiance."));
    ASSERT_TRUE(DocumentWorkflow::issue(*invoice, Instant::now(), *context));
    auto replacement = DocumentWorkflow::correct(*invoice, Instant::now(), *context);
    ASSERT_TRUE(replacement);
    // The new credit note's number is followed directly by the thank-you line, so the older
    // replacement sentence no longer stands between them.
    EXPECT_TRUE((*replacement)
                    ->notes()
                    .endsWith(QStringLiteral("A-%1-0001.\nMerci de votre confiance.").arg(todayYear())));
    const Calendar calendar = Calendar::current();
    EXPECT_EQ(calendar.day((*replacement)->issueDate()).daysTo(calendar.day((*replacement)->dueDate())), 30);
    EXPECT_EQ(DocumentWorkflow::correct(*invoice, Instant::now(), *context).error(),
        WorkflowError::alreadyCredited);
}

// A correction issues a credit note along the way, so it can fail on the same checks as any issue.
// The records it had made by then must be withdrawn.
TEST_F(DocumentWorkflowTest, ACorrectionRefusedByIssuingLeavesNothing)
{
    Document* invoice = issued(DocumentKind::invoice, day(2025, 3, 10));
    company->setSiren(QString());
    // Saved beforehand, so that pending changes found at the end could only come from the
    // correction.
    ASSERT_TRUE(context->save());
    const qsizetype before = documentCount();
    const auto result = DocumentWorkflow::correct(*invoice, Instant::now(), *context);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, WorkflowError::companyIncomplete);
    EXPECT_EQ(documentCount(), before);
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::issued);
    EXPECT_FALSE(context->hasChanges());
}

// A change that the store refuses to write, so that the next save fails.
struct FailingSave {
    // Creates a document whose client is not held by the store, which makes the next save fail
    // with referenceOutsideStore.
    explicit FailingSave(StoreContext& context)
    {
        Document* broken = context.create<Document>();
        broken->setClient(&stranger);
    }
    // The pending document points at this member, so the object must outlive that document or the
    // context must be rolled back first.
    Client stranger{QStringLiteral("Hors du magasin")};
};

TEST_F(DocumentWorkflowTest, AFailedSaveLeavesNoDraftOrHalfLinkedRecord)
{
    Document* quote = issued(DocumentKind::quote, day(2025, 1, 1));
    Document* invoice = issued(DocumentKind::invoice, day(2025, 1, 1));
    // Must come before the failing change, since marking the quote as sent has to succeed for
    // newVersion to reach its save.
    ASSERT_TRUE(DocumentWorkflow::markSent(*quote, false, day(2025, 1, 2), *context));
    FailingSave failing(*context);
    // Counted once the failing document exists, so that it does not show up as a difference later.
    const qsizetype before = documentCount();
    const QList<std::pair<const char*, std::function<WorkflowError()>>> operations{
        {"deposit", [&] { return DocumentWorkflow::createDeposit(*quote, 3000, *context).error(); }},
        {"conversion", [&] { return DocumentWorkflow::convertToInvoice(*quote, *context).error(); }},
        {"version", [&] { return DocumentWorkflow::newVersion(*quote, day(2025, 2, 1), *context).error(); }},
        {"credit note", [&] { return DocumentWorkflow::createCreditNote(*invoice, *context).error(); }},
        {"correction", [&] { return DocumentWorkflow::correct(*invoice, Instant::now(), *context).error(); }},
        {"issue",
            [&] {
                return DocumentWorkflow::issue(
                    *draft(DocumentKind::invoice, day(2025, 2, 1)), Instant::now(), *context)
                    .error();
            }},
    };
    // The cases run one after another without a reset. Each must undo only its own work: a full
    // rollback would also drop the failing document, and the next case would succeed.
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        EXPECT_EQ(operation(), WorkflowError::store(StoreError::referenceOutsideStore));
        EXPECT_EQ(tavolin::status(*quote), DocumentStatus::sent);
        EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::issued);
        EXPECT_TRUE(DocumentWorkflow::creditNotes(*invoice, *context).isEmpty());
    }
    // Only the issue case left its own draft: the factory does not save, the caller owns it.
    EXPECT_EQ(documentCount(), before + 1);
    // Only the invoice issued at the start holds a number; the draft of the issue case had to give
    // its own back when the save failed.
    EXPECT_EQ(DocumentWorkflow::numberedDocuments(DocumentKind::invoice, *context).size(), 1);
    EXPECT_EQ(
        DocumentWorkflow::recordPayment(*invoice, 100, day(2025, 1, 3), PaymentMethod::cash, {}, {}, *context)
            .error(),
        WorkflowError::store(StoreError::referenceOutsideStore));
    // The payment must vanish from both sides, the invoice's list and the store.
    EXPECT_TRUE(invoice->payments().isEmpty());
    EXPECT_EQ(context->count<Payment>(), 0);
    context->rollback(); // lets the stray client go before the context
}

// The company under franchise, 15 days of validity and 45 days of payment term are set to values
// that the checks can tell apart.
TEST_F(DocumentWorkflowTest, TheFactoryTakesTheCompanyDefaults)
{
    company->setVatFranchise(true);
    company->setQuoteValidityDays(15);
    company->setPaymentTermDays(45);
    Document* quote
        = DocumentWorkflow::make(DocumentKind::quote, nullptr, std::nullopt, std::nullopt, *context);
    Document* note = DocumentWorkflow::make(
        DocumentKind::creditNote, client, std::nullopt, AppLanguage::spanish, *context);
    const Calendar calendar = Calendar::current();
    EXPECT_EQ(quote->issueDate(), calendar.startOfDay(QDate::currentDate()));
    // A quote's end date comes from the validity period, while the credit note's below comes from
    // the payment term.
    EXPECT_EQ(calendar.day(quote->issueDate()).daysTo(calendar.day(quote->dueDate())), 15);
    EXPECT_EQ(calendar.day(note->issueDate()).daysTo(calendar.day(note->dueDate())), 45);
    EXPECT_FALSE(quote->vatEnabled());
    EXPECT_EQ(quote->lines().size(), 1);
    // Under the franchise the document charges no VAT, and its starting line has to agree with a
    // rate of zero.
    EXPECT_EQ(quote->lines().first().vatRateBP, 0);
    EXPECT_EQ(quote->lines().first().unit, QStringLiteral("unité"));
    EXPECT_EQ(printLanguage(*quote), AppLanguage::french);
    // The client's latest document decides the language of the next one.
    EXPECT_EQ(printLanguage(*DocumentWorkflow::make(
                  DocumentKind::invoice, client, std::nullopt, std::nullopt, *context)),
        AppLanguage::spanish);
    // Duplicating a credit note gives an invoice. Its lines get new identifiers, so the copy and
    // the source can be edited apart.
    Document* copy = DocumentWorkflow::duplicate(*note, *context);
    EXPECT_EQ(tavolin::kind(*copy), DocumentKind::invoice);
    EXPECT_NE(copy->lines().first().id, note->lines().first().id);
}

TEST_F(DocumentWorkflowTest, AReceiptInAClosedPeriodCannotBeAttached)
{
    Document* invoice = issued(DocumentKind::invoice, day(2025, 1, 2));
    company->setClosures({PeriodClosure{day(2025, 1, 31), day(2025, 2, 15)}});
    Payment* receipt = context->create<Payment>(day(2025, 1, 20), 5000);
    // The receipt is both dated and created on 20 January, before either date of the closure.
    receipt->setCreatedAt(day(2025, 1, 20));
    ASSERT_TRUE(context->save());
    const auto refused = DocumentWorkflow::linkPayment(*receipt, *invoice, *context);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, WorkflowError::periodClosed);
    // The workflow passes on the closure's own message rather than wording a second one.
    EXPECT_EQ(refused.error().message(), ClosureError::of(ClosureError::locked).message());
    EXPECT_EQ(receipt->document(), nullptr);
}

// The language is looked up in order: the last invoice generated from the recurring one, then the
// client's latest document, then French.
TEST_F(DocumentWorkflowTest, RecurringInvoicesKeepTheLanguageOfTheirLastInvoice)
{
    RecurringInvoice* recurring = context->create<RecurringInvoice>();
    recurring->setClient(client);
    EXPECT_EQ(printLanguage(*recurring, *context), AppLanguage::french);
    Document* other
        = DocumentWorkflow::make(DocumentKind::quote, client, std::nullopt, AppLanguage::spanish, *context);
    other->setCreatedAt(day(2025, 6, 1));
    EXPECT_EQ(printLanguage(*recurring, *context), AppLanguage::spanish);
    Document* generated
        = DocumentWorkflow::make(DocumentKind::invoice, client, std::nullopt, AppLanguage::german, *context);
    generated->setRecurringID(recurring->id());
    // Made older than the Spanish quote on purpose: the link to the recurring invoice outweighs
    // the more recent document.
    generated->setCreatedAt(day(2025, 1, 1));
    EXPECT_EQ(printLanguage(*recurring, *context), AppLanguage::german);
    // The document passed as second argument is left out of the search. Without that, the Spanish
    // quote of 1 June would win over the German invoice of 1 January.
    EXPECT_EQ(defaultPrintLanguage(client, other), AppLanguage::german);
}

} // namespace
} // namespace tavolin::testing
