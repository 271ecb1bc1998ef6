// The domain rules read from the entities themselves: documents, the company, brands and dated pieces.
#include "Foundation/AppLanguage.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Runs the free functions that read meaning out of stored entities: which client name a document
// shows, what has been paid, which brand applies, when a fiscal year falls and what a closing
// locks. Each test creates its entities in a fresh in-memory store, calls the rule, changes one
// field and calls it again, so the order of statements inside a test matters. Dates are built and
// read in this one calendar, which keeps day boundaries the same whatever the zone of the machine.
const Calendar paris = Calendar::inZone("Europe/Paris");

// Noon is the default hour so that an instant sits well inside its day: a Paris noon falls on the
// same date in UTC, where a Paris midnight would fall on the day before.
Instant at(int year, int month, int day, int hour = 12)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, 0), paris.timeZone));
}

// Rules that answer with a day give its first instant in Paris, so expected days are built here
// and not with at(), whose noon would not compare equal.
Instant day(int year, int month, int day)
{
    return paris.startOfDay(QDate(year, month, day));
}

class DomainRules : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no entity carries over from one test to
    // another. The tests keep plain pointers from create and do not delete them.
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    // Expected texts such as Brouillon, Sans client and adresse are French, so the language is
    // fixed for as long as the fixture lives.
    AppLanguage::Override french{AppLanguage::french};
};

} // namespace

TEST_F(DomainRules, ADocumentShowsItsLiveClientUntilIssue)
{
    Client* client = context->create<Client>(QStringLiteral("Nouveau nom"));
    Document* document = context->create<Document>();
    document->setClient(client);
    PartySnapshot frozen = snapshot(*client);
    // The frozen name differs from the live one, so each check below shows which of the two was
    // read. A snapshot that is already present does not win while the document is a draft.
    frozen.name = QStringLiteral("Nom à l'émission");
    document->setClientSnapshot(frozen);
    EXPECT_TRUE(isEditable(*document));
    EXPECT_EQ(clientName(*document), QStringLiteral("Nouveau nom"));
    EXPECT_EQ(displayNumber(*document), QStringLiteral("Brouillon"));

    document->setNumber(QStringLiteral("F-2025-0001"));
    document->setStatusRaw(QStringLiteral("issued"));
    EXPECT_FALSE(isEditable(*document));
    EXPECT_EQ(clientName(*document), QStringLiteral("Nom à l'émission"));
    EXPECT_EQ(displayNumber(*document), QStringLiteral("F-2025-0001"));

    // An issued quote stays editable until it is sent.
    Document* quote = context->create<Document>(QStringLiteral("quote"));
    quote->setNumber(QStringLiteral("D-2025-0001"));
    quote->setStatusRaw(QStringLiteral("issued"));
    EXPECT_TRUE(isEditable(*quote));
    quote->setSentAt(at(2025, 3, 1));
    EXPECT_FALSE(isEditable(*quote));
    // The quote has neither a client nor a snapshot, so the name falls back to a fixed text
    // instead of an empty string.
    EXPECT_EQ(clientName(*quote), QStringLiteral("Sans client"));
}

TEST_F(DomainRules, PaidAmountCountsTheDocumentsCurrency)
{
    Document* document = context->create<Document>();
    EXPECT_EQ(paidCents(*document), 0);
    Payment* foreign = context->create<Payment>(at(2025, 3, 1), 10000);
    // The amount in the document's currency replaces the payment's own when it is set. The second
    // payment has none and counts as it is: 11000 + 500 = 11500, not 10500.
    foreign->setDocumentCurrencyCents(11000);
    foreign->setDocument(document);
    context->create<Payment>(at(2025, 3, 2), 500)->setDocument(document);
    EXPECT_EQ(paidCents(*document), 11500);

    DocumentLine line;
    line.unitPriceCents = 10000;
    // Rates are in basis points, so 2000 is 20 %. The quantity keeps its default and the line
    // counts once: 10000 without VAT, 10000 + 2000 = 12000 with it. The line's rate has no effect
    // while the document's VAT switch is off.
    line.vatRateBP = 2000;
    document->setLines({line});
    document->setVatEnabled(false);
    EXPECT_EQ(totalCents(*document), 10000);
    document->setVatEnabled(true);
    EXPECT_EQ(totalCents(*document), 12000);
}

TEST_F(DomainRules, SellerLegalFormIsFrozenAtIssue)
{
    Company* company = context->create<Company>();
    setLegalForm(*company, LegalForm::eurl);
    company->setShareCapitalCents(100000);
    Document* document = context->create<Document>();
    // Before the freeze the document has no seller values of its own, so the capital comes from
    // the company.
    EXPECT_EQ(sellerShareCapital(*document, *company), 100000);

    // The freeze must come before the company changes below: it copies the form and the capital
    // onto the document, which then keeps eurl and 100000 although the company becomes a sasu with
    // 500000.
    freezeSellerLegalForm(*document, *company);
    document->setNumber(QStringLiteral("F-2025-0002"));
    EXPECT_EQ(document->sellerLegalFormRaw(), QStringLiteral("eurl"));
    setLegalForm(*company, LegalForm::sasu);
    company->setShareCapitalCents(500000);
    EXPECT_EQ(sellerLegalForm(*document, *company), LegalForm::eurl);
    EXPECT_EQ(sellerShareCapital(*document, *company), 100000);
}

TEST_F(DomainRules, OperationCategoryOfADocumentAndOfTheCompany)
{
    Company* company = context->create<Company>();
    Document* document = context->create<Document>();
    // Without a company the answer is only what the document itself states. The two-argument form
    // falls back to the company, whose default activity counts as services.
    EXPECT_EQ(operationCategory(*document), std::nullopt);
    EXPECT_EQ(operationCategory(*document, *company), OperationCategory::services);
    // The company has no separate field for this: its category is derived from the activity, so
    // setting goods rewrites the activity to bicSales.
    setOperationCategory(*company, OperationCategory::goods);
    EXPECT_EQ(company->activityCategoryRaw(), QStringLiteral("bicSales"));
    EXPECT_EQ(operationCategory(*document, *company), OperationCategory::goods);
    setOperationCategory(*document, OperationCategory::mixed);
    EXPECT_EQ(document->operationCategoryRaw(), QStringLiteral("LBPS"));
    // Passing no value clears the document's own choice and leaves an empty text.
    setOperationCategory(*document, std::nullopt);
    EXPECT_EQ(document->operationCategoryRaw(), QString());
    setSellsGoods(*company, false);
    EXPECT_EQ(company->activityCategoryRaw(), QStringLiteral("bicServices"));
}

TEST_F(DomainRules, CompanyIdentityAndBrands)
{
    Company* company = context->create<Company>();
    company->setName(QStringLiteral("Marie Durand"));
    company->setTradeName(QStringLiteral("Atelier Nord"));
    company->setEmail(QStringLiteral("marie@example.fr"));
    EXPECT_EQ(legalName(*company), QStringLiteral("Marie Durand EI"));
    // The missing items come back as display labels in a fixed order, and the comparison checks
    // that order too.
    EXPECT_EQ(missingIdentification(*company), (QStringList{"SIREN", "adresse"}));

    Brand* older = context->create<Brand>(QStringLiteral("Nord Design"));
    // Explicit creation dates make the order certain: fetchBrands returns the oldest first, and
    // two brands created in the same instant could not prove it.
    older->setCreatedAt(at(2024, 1, 1));
    older->setPhone(QStringLiteral("06 00 00 00 00"));
    Brand* newer = context->create<Brand>(QStringLiteral("Nord Bois"));
    newer->setCreatedAt(at(2025, 1, 1));
    newer->setIsDefault(true);
    const QList<Brand*> brands = fetchBrands(context.get());
    EXPECT_EQ(brands, (QList<Brand*>{older, newer}));
    EXPECT_TRUE(fetchBrands(nullptr).isEmpty());
    EXPECT_EQ(defaultBrand(brands), newer);
    // With no brand id to look up, the default brand is returned.
    EXPECT_EQ(brand(std::nullopt, brands), newer);

    Client* client = context->create<Client>(QStringLiteral("Client"));
    // The client has no document yet, so the default brand is proposed. Once an earlier document
    // carries the older brand, that one is proposed instead. A null client goes back to the
    // default.
    EXPECT_EQ(brandForNewDocument(client, brands), newer);
    Document* earlier = context->create<Document>();
    earlier->setClient(client);
    earlier->setBrandID(older->id());
    EXPECT_EQ(brandForNewDocument(client, brands), older);
    EXPECT_EQ(brandForNewDocument(nullptr, brands), newer);

    // The whole list is passed because the flag has to be removed from the previous default as
    // well, leaving a single one.
    setDefaultBrand(*older, brands);
    EXPECT_TRUE(older->isDefault());
    EXPECT_FALSE(newer->isDefault());

    const PartySnapshot seller = snapshot(*company, older);
    EXPECT_EQ(seller.contactName, QStringLiteral("Nord Design"));
    EXPECT_EQ(seller.phone, QStringLiteral("06 00 00 00 00"));
    // The brand has a phone but no email, so the email is taken from the company, field by field.
    // With no brand at all, the contact name is the trade name.
    EXPECT_EQ(seller.email, QStringLiteral("marie@example.fr"));
    EXPECT_EQ(snapshot(*company, nullptr).contactName, QStringLiteral("Atelier Nord"));
}

TEST_F(DomainRules, RegimeAndFiscalYearsOfTheCompany)
{
    Company* company = context->create<Company>();
    company->setActivityStart(at(2024, 9, 1));
    company->setDeclarationPeriodRaw(QStringLiteral("monthly"));
    company->setCustomContributionRateBP(2000);
    const RegimeProfile profile = regimeProfile(*company);
    EXPECT_EQ(profile.period, DeclarationPeriod::monthly);
    EXPECT_EQ(profile.category, ActivityCategory::bncSSI);
    EXPECT_EQ(profile.customSocialBP, 2000);
    EXPECT_EQ(profile.acreReductionBP, 5000);

    company->setFiscalYearEndMonth(6);
    company->setFiscalYearEndDay(30);
    // The 30 June year end set above is ignored here: from September 2024 to August 2025 the
    // calendar years are 2024 and 2025, hence two.
    EXPECT_EQ(fiscalYears(*company, at(2025, 8, 1), paris).size(), 2); // micro: calendar years
    setLegalForm(*company, LegalForm::sasu);
    // Under sasu the 30 June end applies, so 1 August 2025 falls in the year from 1 July 2025 to
    // 30 June 2026.
    EXPECT_EQ(fiscalYear(*company, at(2025, 8, 1), paris), (FiscalYear{day(2025, 7, 1), day(2026, 6, 30)}));
}

TEST_F(DomainRules, ClosingTheBooksLocksEarlierPieces)
{
    Company* company = context->create<Company>();
    company->setActivityStart(at(2024, 1, 1));
    // The default legal form puts the company under the micro regime, where closing is refused and
    // no closing date is offered.
    EXPECT_EQ(close(*company, at(2024, 12, 31), at(2025, 1, 10), paris).error(),
        ClosureError::of(ClosureError::microRegime));
    EXPECT_TRUE(closingChoices(*company, at(2025, 1, 10), paris).isEmpty());

    setLegalForm(*company, LegalForm::eiReal);
    EXPECT_EQ(closingChoices(*company, at(2025, 1, 10), paris).first(), day(2024, 12, 31));
    ASSERT_TRUE(close(*company, at(2024, 12, 31), at(2025, 1, 10), paris).has_value());
    EXPECT_EQ(company->closures().size(), 1);
    // A new closing must fall after the last one, so the same date is refused. The error carries
    // that last date and the list of closures stays at one.
    EXPECT_EQ(close(*company, at(2024, 12, 31), at(2025, 1, 11), paris).error(),
        ClosureError::notAfter(QDate(2024, 12, 31)));
    EXPECT_EQ(company->closures().size(), 1);

    // The ledger is built after the closing so that it contains it. The pieces are passed in at
    // each call, which lets the same ledger judge them again after an edit.
    const ClosureLedger ledger = closureLedger(*company, paris);
    EXPECT_EQ(ledger.basis(), AccountingBasis::cash);
    Payment* payment = context->create<Payment>(at(2025, 1, 5), 1000);
    payment->setCreatedAt(at(2025, 1, 2));
    EXPECT_FALSE(isLocked(ledger, *payment));
    restampIfLocked(ledger, *payment, at(2025, 1, 20));
    EXPECT_EQ(payment->createdAt(), at(2025, 1, 2));
    // Moving the date into 2024 locks the payment: it is now dated before the closing date and was
    // created on 2 January, before the books were closed on 10 January.
    payment->setDate(at(2024, 12, 20));
    EXPECT_TRUE(isLocked(ledger, *payment));
    // Restamping moves the creation time past the closing, so the payment becomes a late entry,
    // dated 1 January 2025, the first open day.
    restampIfLocked(ledger, *payment, at(2025, 1, 20));
    EXPECT_EQ(payment->createdAt(), at(2025, 1, 20));
    EXPECT_EQ(lateEntryDate(ledger, *payment), day(2025, 1, 1));

    Expense* expense = context->create<Expense>(at(2024, 12, 20), 5000);
    expense->setCreatedAt(at(2025, 1, 2));
    expense->setIsUnpaid(true);
    EXPECT_FALSE(isLocked(ledger, *expense)); // cash basis: not paid, nothing to lock
    // No paid date is set, yet clearing the flag is enough for the expense to count in the closed
    // year.
    expense->setIsUnpaid(false);
    EXPECT_EQ(lockingClosure(ledger, *expense), company->closures().first());

    FixedAsset* asset = context->create<FixedAsset>(QStringLiteral("Ordinateur"), 150000, at(2024, 12, 20));
    asset->setCreatedAt(at(2025, 1, 2));
    // The disposal is judged by its own date, 30 December 2024, which lies in the closed year.
    asset->setDisposalDate(at(2024, 12, 30));
    EXPECT_TRUE(isDisposalLocked(ledger, *asset));
}

TEST_F(DomainRules, TypedReadsOfPiecesAndTheirReversal)
{
    Expense* expense = context->create<Expense>(at(2024, 3, 5), 4590);
    // Raw values must match exactly: this text names no category and reads as other. The empty
    // method below also reads as other, not as the card a new expense starts with.
    expense->setCategoryRaw(QStringLiteral("Software"));
    expense->setMethodRaw(QString());
    EXPECT_EQ(category(*expense), ExpenseCategory::other);
    EXPECT_EQ(paymentMethod(*expense), PaymentMethod::other);
    setPaymentMethod(*expense, PaymentMethod::cheque);
    EXPECT_EQ(expense->methodRaw(), QStringLiteral("cheque"));
    expense->setIsUnpaid(true);
    // An unpaid expense has no settlement date, even though it has a date of its own.
    EXPECT_EQ(settlementDate(*expense), std::nullopt);

    Payment* payment = context->create<Payment>();
    payment->setSourceRaw(QStringLiteral("unknown"));
    EXPECT_EQ(source(*payment), PaymentSource::manual);
    setMethod(*payment, PaymentMethod::card);
    EXPECT_EQ(method(*payment), PaymentMethod::card);

    // The key trims the ends, reduces inner runs of spaces to one and lowers the case, so
    // differently typed forms of one supplier meet. The reference starts with D and the date in
    // the given calendar, 20240305.
    expense->setSupplier(QStringLiteral(" Papeterie  Dupont"));
    const ClosureCorrections::Piece piece = ClosureCorrections::piece(*expense, paris);
    EXPECT_EQ(piece.supplierKey, QStringLiteral("papeterie dupont"));
    EXPECT_TRUE(piece.pieceRef.startsWith(QStringLiteral("D20240305-")));
    EXPECT_EQ(piece.amountCents, 4590);
}
