// New entities carry their declared defaults and their constructor's arguments, with no store at all.
#include "Model/Attachment.h"
#include "Model/BankAccountProfile.h"
#include "Model/BankTransaction.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/InfoField.h"
#include "Model/Memo.h"
#include "Model/Payment.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Model/ServiceLink.h"
#include "Model/TaskItem.h"
#include "Model/TimeEntry.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// The instants a default may have been taken at.
struct Moment {
    // Taken when the Moment is built, so a test must declare it before the entities it checks.
    // Declared after them, their instants would be earlier than this and covers() would fail.
    Instant before = Instant::now();
    // The upper bound is read at each call, so the window grows until the check runs. Both ends
    // are included because two clock reads can give the same instant.
    bool covers(Instant instant) const { return before <= instant && instant <= Instant::now(); }
};

} // namespace

TEST(EntityDefaults, ANewCompanyHoldsEveryDeclaredDefault)
{
    const Moment moment;
    const Company company;
    EXPECT_EQ(company.name(), QString());
    EXPECT_EQ(company.legalSuffix(), u"EI");
    EXPECT_EQ(company.country(), u"France");
    EXPECT_TRUE(company.vatFranchise());
    // The mention goes with the VAT exemption that is on by default just above, and the two have
    // to stay in agreement.
    EXPECT_EQ(company.vatMention(), u"TVA non applicable, art. 293 B du CGI");
    // Rates are in basis points: 5000 is 50 %, and the VAT rate of 2000 below is 20 %.
    EXPECT_EQ(company.acreReductionBP(), 5000);
    EXPECT_EQ(company.paymentTermDays(), 30);
    EXPECT_EQ(company.quoteValidityDays(), 30);
    EXPECT_EQ(company.defaultVATRateBP(), 2000);
    EXPECT_TRUE(company.showPaymentQR());
    EXPECT_TRUE(company.showNameWithLogo());
    EXPECT_FALSE(company.vatOnDebits());
    EXPECT_EQ(company.documentTemplateRaw(), u"classic");
    EXPECT_EQ(company.legalFormRaw(), u"ei");
    EXPECT_EQ(company.activityCategoryRaw(), u"bncSSI");
    EXPECT_EQ(company.declarationPeriodRaw(), u"quarterly");
    EXPECT_EQ(company.vatReturnPeriodRaw(), u"quarterly");
    // Month and day are stored apart and together give 31 December, so a new company's fiscal year
    // ends with the calendar year.
    EXPECT_EQ(company.fiscalYearEndMonth(), 12);
    EXPECT_EQ(company.fiscalYearEndDay(), 31);
    EXPECT_EQ(company.shareCapitalCents(), 0);
    EXPECT_EQ(company.latePenaltyText(), u"Pénalités de retard : trois fois le taux d'intérêt légal.");
    EXPECT_EQ(company.discountText(), u"Escompte pour paiement anticipé : néant");
    // Templates keep their placeholders in braces, such as {numero}, unfilled. Only the start of
    // one and the end of another are compared, so the wording between can change without touching
    // this test.
    EXPECT_TRUE(company.emailQuoteTemplate().startsWith(
        u"Bonjour,\n\nVeuillez trouver ci-joint notre devis {numero}"));
    EXPECT_TRUE(company.emailReminderTemplate().endsWith(u"Cordialement,\n\n{entreprise}"));
    // These fields hold no value at all, which is different from the name above, an empty text.
    EXPECT_FALSE(company.logoData());
    EXPECT_FALSE(company.acreEnd());
    EXPECT_FALSE(company.customContributionRateBP());
    EXPECT_FALSE(company.firstFiscalYearEnd());
    EXPECT_TRUE(company.languageTexts().isEmpty());
    EXPECT_TRUE(company.documentSubjects().isEmpty());
    EXPECT_TRUE(company.hiddenCatalogCategories().isEmpty());
    EXPECT_TRUE(company.accountOverrides().isEmpty());
    EXPECT_TRUE(company.closures().isEmpty());
    // Both dates default to the moment of construction, so they can only be checked against a
    // window, not a fixed value.
    EXPECT_TRUE(moment.covers(company.activityStart()));
    EXPECT_TRUE(moment.covers(company.createdAt()));
    // A company built outside a store has no valid persistent id, although it can be read like any
    // other.
    EXPECT_FALSE(company.persistentID().isValid());
}

TEST(EntityDefaults, DocumentsPaymentsExpensesAndMovementsStartAsTheirTablesSay)
{
    const Moment moment;
    const Document quote(QStringLiteral("quote"));
    EXPECT_EQ(quote.kindRaw(), u"quote");
    EXPECT_EQ(quote.statusRaw(), u"draft");
    EXPECT_EQ(quote.invoiceTypeRaw(), u"standard");
    EXPECT_EQ(quote.currencyCode(), u"EUR");
    EXPECT_EQ(quote.languageCode(), u"fr");
    EXPECT_FALSE(quote.vatEnabled());
    EXPECT_EQ(quote.reminderCount(), 0);
    EXPECT_EQ(quote.sellerShareCapitalCents(), 0);
    EXPECT_FALSE(quote.number());
    EXPECT_FALSE(quote.numberYear());
    EXPECT_FALSE(quote.clientSnapshot());
    EXPECT_EQ(quote.client(), nullptr);
    EXPECT_TRUE(quote.lines().isEmpty());
    EXPECT_TRUE(quote.payments().isEmpty());
    // The due date also starts at the current moment: the constructor adds no payment term, such
    // as the company's default of 30 days.
    EXPECT_TRUE(moment.covers(quote.issueDate()) && moment.covers(quote.dueDate())
        && moment.covers(quote.createdAt()));
    // The kind is an invoice unless the constructor is told otherwise.
    EXPECT_EQ(Document().kindRaw(), u"invoice");

    // A fixed instant, unlike the defaults above, can be compared exactly to show that constructor
    // arguments are kept unchanged.
    const Instant day{757382400};
    // A refund is a payment with a negative amount, and the sign is kept as given.
    const Payment refund(day, -4200);
    EXPECT_EQ(refund.date(), day);
    EXPECT_EQ(refund.amountCents(), -4200);
    EXPECT_EQ(refund.methodRaw(), u"transfer");
    EXPECT_EQ(refund.sourceRaw(), u"manual");
    EXPECT_FALSE(refund.importKey());
    // No converted amount is set, and paidCents then counts the payment's own amount.
    EXPECT_FALSE(refund.documentCurrencyCents());
    EXPECT_EQ(refund.document(), nullptr);

    const Expense expense(day, 1234);
    EXPECT_EQ(expense.categoryRaw(), u"other");
    EXPECT_EQ(expense.methodRaw(), u"card");
    // In basis points 10000 is 100 %, so an expense counts as fully professional until a smaller
    // share is set.
    EXPECT_EQ(expense.professionalShareBP(), 10000);
    EXPECT_FALSE(expense.isUnpaid());
    EXPECT_FALSE(expense.paidDate());
    EXPECT_FALSE(expense.attachmentFileName());
    EXPECT_FALSE(expense.brandID());

    // The arguments are account, date, label, amount and fingerprint. Three of them are texts, so
    // swapping two would still compile, and the checks below catch it for the account and the
    // fingerprint.
    const BankTransaction movement(
        QStringLiteral("Compte pro"), day, QStringLiteral("PRLV EDF"), -5990, QStringLiteral("ab12"));
    EXPECT_EQ(movement.account(), u"Compte pro");
    EXPECT_EQ(movement.amountCents(), -5990);
    EXPECT_EQ(movement.fingerprint(), u"ab12");
    EXPECT_FALSE(movement.isIgnored());
    EXPECT_TRUE(moment.covers(movement.importedAt()));

    const RecurringInvoice recurring(QStringLiteral("Maintenance"), 3, day);
    EXPECT_EQ(recurring.intervalMonths(), 3);
    EXPECT_EQ(recurring.nextDate(), day);
    EXPECT_TRUE(recurring.isActive());
    // Without arguments the interval is one month, not zero, so the next date can move forward.
    EXPECT_EQ(RecurringInvoice().intervalMonths(), 1);
}

TEST(EntityDefaults, TheSmallerClassesStartAsTheirTablesSay)
{
    const Instant day{757382400};
    const Client person(QStringLiteral("Ada"), false);
    EXPECT_EQ(person.name(), u"Ada");
    EXPECT_FALSE(person.isCompany());
    EXPECT_EQ(person.country(), u"France");
    EXPECT_FALSE(person.isArchived());
    EXPECT_FALSE(person.photoData());
    // A client is a company by default, so the false passed above is what makes Ada a person.
    EXPECT_TRUE(Client().isCompany());
    // Two separately built clients must not share an id, even with the same default content.
    EXPECT_NE(Client().id(), Client().id());

    const CatalogItem item(QStringLiteral("Audit"), 12000);
    EXPECT_EQ(item.unit(), u"unité");
    EXPECT_EQ(item.category(), QString());
    EXPECT_EQ(item.unitPriceCents(), 12000);

    const RecurringExpense rent(3, day);
    EXPECT_EQ(rent.categoryRaw(), u"other");
    EXPECT_EQ(rent.methodRaw(), u"card");
    EXPECT_TRUE(rent.expenseIDs().isEmpty());
    EXPECT_EQ(rent.nextDate(), day);

    const Brand brand(QStringLiteral("Atelier"));
    // The colour is a stored name, not a colour value, and brands and memos start with the same
    // one.
    EXPECT_EQ(brand.colorRaw(), u"indigo");
    EXPECT_TRUE(brand.showNameWithLogo());
    EXPECT_FALSE(brand.isDefault());
    // Unlike a company, which starts with classic, a brand names no template of its own.
    EXPECT_EQ(brand.documentTemplateRaw(), QString());

    const TimeEntry running(QStringLiteral("Atelier"), day);
    // An entry without an end is still running, and it is billable from the start.
    EXPECT_FALSE(running.end());
    EXPECT_TRUE(running.isBillable());
    EXPECT_FALSE(running.invoicedDocumentID());

    const FixedAsset laptop(QStringLiteral("Portable"), 150000, day, 60);
    EXPECT_EQ(laptop.acquisitionDate(), day);
    // Only one date is given and it fills both fields, so an asset is in service from its purchase
    // until a later date is set.
    EXPECT_EQ(laptop.inServiceDate(), day);
    EXPECT_EQ(laptop.kindRaw(), u"computer");
    EXPECT_EQ(laptop.methodRaw(), u"linear");
    EXPECT_EQ(laptop.professionalShareBP(), 10000);
    EXPECT_EQ(laptop.durationMonths(), 60);

    const BankAccountProfile account(QString(), true);
    EXPECT_TRUE(account.isCompanyAccount());
    EXPECT_EQ(account.logoOriginRaw(), QString());
    EXPECT_FALSE(account.logoData());

    const Memo memo;
    EXPECT_EQ(memo.colorRaw(), u"indigo");
    EXPECT_FALSE(memo.isPinned());

    const TaskItem task(QStringLiteral("Relancer"), day.addingSeconds(37), true);
    // The 37 seconds show that the due date is kept to the second and not rounded to a minute or a
    // day.
    EXPECT_EQ(task.dueDate(), day.addingSeconds(37));
    EXPECT_TRUE(task.isImportant());
    EXPECT_FALSE(task.isDone());
    EXPECT_FALSE(task.doneAt());

    const ServiceLink link;
    EXPECT_EQ(link.symbol(), u"link");
    EXPECT_EQ(link.colorRaw(), u"indigo");
    EXPECT_EQ(link.order(), 0);

    const InfoField field(QStringLiteral("Numéro"), QStringLiteral("42"), QStringLiteral("URSSAF"), -3);
    EXPECT_EQ(field.group(), u"URSSAF");
    // The order is a signed number, so a field can be placed before those left at 0.
    EXPECT_EQ(field.order(), -3);

    const Contact contact;
    EXPECT_EQ(contact.colorRaw(), u"teal");
    EXPECT_FALSE(contact.isFavorite());
    EXPECT_TRUE(contact.notes().isEmpty());

    const ContactNote call(day, ContactNoteKind::call, QStringLiteral("Rappeler"));
    // The constructor takes the typed kind but the entity stores its raw text, so this checks the
    // conversion between them.
    EXPECT_EQ(call.kindRaw(), u"call");
    EXPECT_EQ(call.contact(), nullptr);

    const Attachment attachment(QStringLiteral("A.pdf"), QStringLiteral("facture.pdf"));
    // The file names can exist before the content: the data is absent until it is set.
    EXPECT_FALSE(attachment.data());
}

TEST(EntityDefaults, RawTextsThatNameNoCaseReadAsTheFixedDefault)
{
    EXPECT_EQ(fromRaw<InvoiceType>(QStringLiteral("deposit")), InvoiceType::deposit);
    // Matching is exact, capital included: final is a case but Final is not. fromRaw reports a
    // miss as no value and leaves the choice of a default to its caller.
    EXPECT_EQ(fromRaw<InvoiceType>(QStringLiteral("Final")), std::nullopt);
    EXPECT_EQ(fromRaw<InvoiceType>(QString()), std::nullopt);
    Document document;
    document.setInvoiceTypeRaw(QStringLiteral("final"));
    EXPECT_EQ(document.invoiceType(), InvoiceType::final);
    // The typed getter supplies that default: an unknown text reads as standard, so a stored value
    // that names no case does not stop the document from being read.
    document.setInvoiceTypeRaw(QStringLiteral("acompte"));
    EXPECT_EQ(document.invoiceType(), InvoiceType::standard);

    ContactNote note;
    // The first entry names std::pair so that the braced ones after it can take the same type.
    // Call with a capital and the empty text both read as note, the default kind, while meeting
    // and letter match exactly.
    for (const auto& [raw, kind] :
        {std::pair{"meeting", ContactNoteKind::meeting}, {"Call", ContactNoteKind::note},
            {"", ContactNoteKind::note}, {"letter", ContactNoteKind::letter}}) {
        note.setKindRaw(QString::fromLatin1(raw));
        EXPECT_EQ(note.kind(), kind) << raw;
    }
    // Adding or removing a kind changes this count, so the test has to be updated along with the
    // enum.
    EXPECT_EQ(allCases<ContactNoteKind>().size(), 5);
}

TEST(EntityDefaults, DetachedEntitiesRelateToEachOtherWithoutAStore)
{
    // The client is declared first so that it outlives the document pointing to it, since locals
    // are destroyed in reverse order.
    Client client(QStringLiteral("Aperçu"));
    Document sample;
    // The relation is a plain pointer to the caller's object: the check below compares addresses,
    // so the client was not copied.
    sample.setClient(&client);
    sample.setLines({DocumentLine{}});
    EXPECT_EQ(sample.client(), &client);
    EXPECT_EQ(sample.lines().size(), 1);
    EXPECT_TRUE(client.documents().isEmpty()); // inverses are kept by a store
    // Setting null detaches the client, which stays alive as a local of this test.
    sample.setClient(nullptr);
    EXPECT_EQ(sample.client(), nullptr);
}
