/*
 * Exercises the rules behind the document form by calling them directly on models and reading back
 * what they leave there. The header tests cover the choice of a client, the service period and the
 * wording that depends on kind, currency, activity and client; one of them follows the period on
 * to the printed page and the e-invoice data. The others cover the signature image, the saved
 * subjects and the hidden catalogue categories, the last two being lists kept on the company. A
 * test that needs a store opens its own in-memory one, so no test sees another's data.
 */
#include "Documents/EInvoicing/FacturXDocument.h"
#include "Documents/Editor/CatalogCategoriesChoice.h"
#include "Documents/Editor/EditorHeader.h"
#include "Documents/Editor/SavedSubjects.h"
#include "Documents/Editor/SignatureDrawing.h"
#include "Documents/Rendering/DocumentPageView.h"
#include "Documents/Rendering/PrintModel.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Instant.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// The creation time decides which document counts as a client's latest, so the tests pass small
// numbers by hand instead of relying on the clock. Without a brand argument the document stores no
// brand at all, a different case from a brand that is archived.
Document* documentOf(StoreContext& context, Client* client, double createdAt, const QString& language,
    std::optional<QUuid> brand = {})
{
    Document* document = context.create<Document>();
    document->setClient(client);
    document->setCreatedAt(Instant{createdAt});
    document->setLanguageCode(language);
    document->setBrandID(brand);
    return document;
}

} // namespace

TEST(EditorHeader, ChoosingAClientTakesLanguageAndActiveBrandFromItsLatestOtherDocuments)
{
    auto context = StoreContext::inMemory();
    Client* client = context->create<Client>(QStringLiteral("Atelier Nord"), true);
    Brand* active = context->create<Brand>();
    Brand* archived = context->create<Brand>();
    archived->setIsArchived(true);
    documentOf(*context, client, 10, QStringLiteral("de"), active->id());
    documentOf(*context, client, 20, QStringLiteral("en")); // latest, without brand
    // Created at 30, this document is newer than the client's two others. If it counted itself
    // once the client is set, it would keep its own "fr"; the "en" expected below shows that it is
    // left out.
    Document* edited = documentOf(*context, nullptr, 30, QStringLiteral("fr"));

    // Language and brand are looked up separately. The document at 20 is the latest and gives
    // "en", but it has no brand, so the brand comes from the older one at 10.
    EditorHeader::selectClient(*edited, client, {active, archived});
    EXPECT_EQ(edited->client(), client);
    EXPECT_EQ(edited->languageCode(), QStringLiteral("en"));
    EXPECT_EQ(edited->brandID(), active->id());

    // At 25 this becomes the client's latest other document, ahead of 20 and 10, and it brings
    // both a new language and an archived brand.
    documentOf(*context, client, 25, QStringLiteral("es"), archived->id());
    // Cleared so that the brand set by the first selection cannot be mistaken for a result of the
    // second. The brand then stays empty: the lookup stops at the archived brand of 25 and does
    // not go on to the active one of 10.
    edited->setBrandID(std::nullopt);
    EditorHeader::selectClient(*edited, client, {active, archived});
    EXPECT_EQ(edited->languageCode(), QStringLiteral("es"));
    EXPECT_FALSE(edited->brandID()); // the latest brand is archived: left as it was

    // Choosing no client empties the relation but leaves the language last taken over, since there
    // are no documents to read another one from.
    EditorHeader::selectClient(*edited, nullptr, {active});
    EXPECT_EQ(edited->client(), nullptr);
    EXPECT_EQ(edited->languageCode(), QStringLiteral("es"));

    Client* lonely = context->create<Client>(QStringLiteral("Seul"), true);
    // The client's single document is the edited one itself, so there is nothing to copy from and
    // "fr" stays.
    Document* only = documentOf(*context, lonely, 40, QStringLiteral("fr"));
    EditorHeader::selectClient(*only, lonely, {active});
    EXPECT_EQ(only->languageCode(), QStringLiteral("fr"));

    // The last member marks the entry as archived. The options are filtered on this flag of the
    // entry, as the stored client itself was not archived in this test.
    const NamedClient archivedName{client->id(), 1, client->name(), true};
    const NamedClient lonelyName{lonely->id(), 2, lonely->name(), false};
    EXPECT_EQ(EditorHeader::clientOptions({archivedName, lonelyName}, std::nullopt),
        QList<NamedClient>({lonelyName}));
    // An archived client stays in the list while it is the one selected, otherwise the picker
    // could not show the document's current client. The order of the input is kept.
    EXPECT_EQ(EditorHeader::clientOptions({archivedName, lonelyName}, client->id()),
        QList<NamedClient>({archivedName, lonelyName}));
}

TEST(EditorHeader, ANewClientIsAttachedOnlyWhenItStillLivesWithAName)
{
    auto context = StoreContext::inMemory();
    Document* document = context->create<Document>();
    // A name made of spaces counts as no name, so the client is refused just like one without any
    // text.
    Client* unnamed = context->create<Client>(QStringLiteral("  "), true);
    EditorHeader::attachNewClient(*document, unnamed);
    EXPECT_EQ(document->client(), nullptr);
    Client* removed = context->create<Client>(QStringLiteral("Parti"), true);
    // No save comes between the removal and the attachment: a removal that is still pending is
    // enough for the client to be refused.
    context->remove(removed);
    EditorHeader::attachNewClient(*document, removed);
    EXPECT_EQ(document->client(), nullptr);
    Client* named = context->create<Client>(QStringLiteral("Nouveau"), true);
    EditorHeader::attachNewClient(*document, named);
    EXPECT_EQ(document->client(), named);
}

// Each step is what the user does in the period's row; the days stored must be the days the pickers show.
TEST(EditorHeader, TheServicePeriodStoresBothDaysTheEditorShows)
{
    // The two switch positions ignore the day that goes with a step, which is why the table gives
    // them 0.
    enum class Step { on, off, start, end };
    struct Case {
        const char* name;
        std::optional<Instant> storedStart, storedEnd; // before the steps
        QList<std::pair<Step, double>> steps;
        // What the document must store after the last step. The table fills both or neither, and
        // the checks at the end of the loop rely on that when they read the end after testing the
        // start alone.
        std::optional<Instant> start, end;
    };
    // Placed between the days used in the steps: 200, 400 and 600 fall before it and 3000 after
    // it, so moving one day can either respect or cross the other.
    const Instant issue{1000};
    // The day just chosen wins and the other moves only when the period would end before it
    // starts. From 1000 to 1000, a start of 400 gives 400 to 1000, while a start of 3000 gives
    // 3000 to 3000. A stored start without an end is completed from the start, not from the issue
    // day: 600 gives 600 to 600, not 600 to 1000.
    const QList<Case> cases{
        {"switched on: the issue day twice", {}, {}, {{Step::on, 0}}, issue, issue},
        {"only the start moved back: the end stays", {}, {}, {{Step::on, 0}, {Step::start, 400}},
            Instant{400}, issue},
        {"a start past the end takes the end along", {}, {}, {{Step::on, 0}, {Step::start, 3000}},
            Instant{3000}, Instant{3000}},
        {"an end before the start takes the start along", {}, {}, {{Step::on, 0}, {Step::end, 200}},
            Instant{200}, Instant{200}},
        {"a start alone from an older save gets its end", Instant{500}, {}, {{Step::start, 600}},
            Instant{600}, Instant{600}},
        {"switched on again keeps the stored days", Instant{500}, Instant{700}, {{Step::on, 0}}, Instant{500},
            Instant{700}},
        {"switched off clears both", Instant{500}, Instant{700}, {{Step::off, 0}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so that days left by one row of the table cannot help the
        // next one pass.
        Document document;
        document.setIssueDate(issue);
        document.setServiceStart(c.storedStart);
        document.setServiceEnd(c.storedEnd);
        for (const auto& [step, day] : c.steps) {
            switch (step) {
            case Step::on:
                EditorHeader::setServicePeriod(document, true);
                break;
            case Step::off:
                EditorHeader::setServicePeriod(document, false);
                break;
            case Step::start:
                EditorHeader::setServicePeriodStart(document, Instant{day});
                break;
            case Step::end:
                EditorHeader::setServicePeriodEnd(document, Instant{day});
                break;
            }
        }
        EXPECT_EQ(document.serviceStart(), c.start);
        EXPECT_EQ(document.serviceEnd(), c.end);
        // After switching off there are no days to compare, and dereferencing the empty optionals
        // would be undefined.
        if (c.start) {
            EXPECT_EQ(EditorHeader::servicePeriodStartShown(document), *c.start);
            EXPECT_EQ(EditorHeader::servicePeriodEndShown(document), *c.end);
        }
    }
}

// An invoice of 17 December whose period starts on 1 December: the page and the e-invoice carry the
// period the editor shows, not the start day alone.
TEST(EditorHeader, TheServicePeriodShownIsPrintedAndWrittenToTheEInvoice)
{
    AppLanguage::Override french(AppLanguage::french);
    const Calendar calendar = Calendar::current();
    Company company;
    Document invoice(QStringLiteral("invoice"));
    invoice.setIssueDate(calendar.startOfDay(QDate(2026, 12, 17)));
    // The order matters: switching on first stores 17 December twice, then the next call moves the
    // start alone and leaves the end on the 17th.
    EditorHeader::setServicePeriod(invoice, true);
    EditorHeader::setServicePeriodStart(invoice, calendar.startOfDay(QDate(2026, 12, 1)));

    const PrintModel model = PrintModel::of(invoice, company);
    const DocumentPageView page(model, {}, 0, 1);
    // Stops here when the page has no service date, because the next line dereferences it.
    ASSERT_TRUE(page.serviceDate());
    EXPECT_EQ(page.serviceDateText(*page.serviceDate()), QStringLiteral("Du 01/12/2026 au 17/12/2026"));
    // The same calendar that turned the dates into instants turns them back into days here, so the
    // comparison does not depend on the time zone.
    const FacturXXML::Input xml = FacturXXML::input(invoice, company, calendar);
    EXPECT_EQ(xml.serviceStart, QDate(2026, 12, 1));
    EXPECT_EQ(xml.serviceEnd, QDate(2026, 12, 17));
}

TEST(EditorHeader, FieldsAndNotesFollowKindCurrencyActivityAndClient)
{
    AppLanguage::Override french(AppLanguage::french);
    Document quote(QStringLiteral("quote"));
    Document credit(QStringLiteral("creditNote"));
    Document invoice(QStringLiteral("invoice"));
    EXPECT_EQ(EditorHeader::dueDateLabel(quote), QStringLiteral("Valable jusqu'au"));
    EXPECT_EQ(EditorHeader::dueDateLabel(credit), QStringLiteral("Échéance"));
    EXPECT_TRUE(EditorHeader::showsInvoiceFields(invoice));
    EXPECT_FALSE(EditorHeader::showsInvoiceFields(quote));
    EXPECT_FALSE(EditorHeader::showsInvoiceFields(credit));

    Company company;
    // This activity leads to goods, while the missing company below leads to services. The words
    // in brackets tell the user that the category was derived and not chosen.
    company.setActivityCategoryRaw(QStringLiteral("bicSales"));
    EXPECT_EQ(EditorHeader::operationCategoryLabel(invoice, &company),
        QStringLiteral("Livraison de biens (d'après l'activité)"));
    EXPECT_EQ(EditorHeader::operationCategoryLabel(invoice, nullptr),
        QStringLiteral("Prestations de services (d'après l'activité)"));
    // A category set on the invoice wins over the company's activity, which still says goods, and
    // the words in brackets disappear.
    invoice.setOperationCategoryRaw(QStringLiteral("PS"));
    EXPECT_EQ(
        EditorHeader::operationCategoryLabel(invoice, &company), QStringLiteral("Prestations de services"));

    EXPECT_FALSE(EditorHeader::isForeignCurrency(invoice));
    // The comparison with the euro distinguishes upper and lower case: "eur" counts as a foreign
    // currency.
    invoice.setCurrencyCode(QStringLiteral("eur"));
    EXPECT_TRUE(EditorHeader::isForeignCurrency(invoice));
    invoice.setCurrencyCode(QStringLiteral("USD"));
    // With the currency fixed to USD, only the VAT switch changes between the two checks: amounts
    // of VAT in euros are shown when there is VAT to convert.
    invoice.setVatEnabled(false);
    EXPECT_FALSE(EditorHeader::showsVATInEuros(invoice));
    invoice.setVatEnabled(true);
    EXPECT_TRUE(EditorHeader::showsVATInEuros(invoice));
    EXPECT_TRUE(EditorHeader::foreignCurrencyNote(nullptr).contains(QStringLiteral("URSSAF")));
    // The note depends on the legal form: the mention of URSSAF appears without a company and is
    // gone for this form.
    company.setLegalFormRaw(QStringLiteral("sasu"));
    EXPECT_FALSE(EditorHeader::foreignCurrencyNote(&company).contains(QStringLiteral("URSSAF")));

    EXPECT_EQ(currencyMenuLabel(QStringLiteral("USD")), QStringLiteral("USD — Dollar des États-Unis"));
    {
        // Bound inside its own block so that French applies again afterwards; the warnings below
        // are expected in French.
        AppLanguage::Override german(AppLanguage::german);
        EXPECT_EQ(currencyMenuLabel(QStringLiteral("CHF")), QStringLiteral("CHF — Schweizer Franken"));
    }

    auto context = StoreContext::inMemory();
    // The second argument tells a company from a private person; here it is a person, which is
    // what the consumer warning looks at.
    Client* person = context->create<Client>(QStringLiteral("Mme Durand"), false);
    Document* consumerQuote = context->create<Document>(QStringLiteral("quote"));
    consumerQuote->setClient(person);
    EXPECT_FALSE(EditorHeader::consumerWarning(*consumerQuote));
    // The document's language alone brings the warning up. Its text stays in the interface's
    // language and names the kind of document, with a credit note worded as an invoice.
    consumerQuote->setLanguageCode(QStringLiteral("de"));
    EXPECT_TRUE(EditorHeader::consumerWarning(*consumerQuote)->contains(QStringLiteral("le devis")));
    consumerQuote->setKindRaw(QStringLiteral("creditNote"));
    EXPECT_TRUE(EditorHeader::consumerWarning(*consumerQuote)->contains(QStringLiteral("la facture")));
    person->setIsCompany(true);
    EXPECT_FALSE(EditorHeader::consumerWarning(*consumerQuote));

    // The first version's banner names the quote by kind and number, whereas from the second one
    // on this test expects an invitation to edit and send again.
    quote.setNumber(QStringLiteral("D-2026-0004"));
    EXPECT_TRUE(
        EditorHeader::versionBannerText(quote, 1).startsWith(QStringLiteral("Devis D-2026-0004 émis")));
    EXPECT_EQ(EditorHeader::versionBannerText(quote, 2),
        QStringLiteral("Version 2 : modifiez-la puis renvoyez-la au client"));
}

TEST(SignatureDrawing, StrokesNeedTwoPointsAndTheImageIsTrimmedWithItsMargin)
{
    SignatureStrokes pad;
    // Released without a drag, the stroke has a single point and is dropped, so the pad still
    // counts as unsigned.
    pad.press({10, 10});
    pad.release();
    EXPECT_TRUE(pad.strokes().isEmpty()); // a click draws nothing
    EXPECT_FALSE(SignatureDrawing::canSign(QStringLiteral("Jean Dupont"), pad.strokes()));
    pad.press({10, 10});
    pad.drag({60, 25});
    pad.drag({110, 40});
    pad.release();
    ASSERT_EQ(pad.strokes().size(), 1);
    // Spaces, a tab and a no-break space together still make an empty name, even with a valid
    // stroke on the pad.
    EXPECT_FALSE(SignatureDrawing::canSign(QStringLiteral(" \t\u00A0"), pad.strokes()));
    EXPECT_TRUE(SignatureDrawing::canSign(QStringLiteral(" Jean "), pad.strokes()));

    const auto png = SignatureDrawing::renderPNG(pad.strokes());
    ASSERT_TRUE(png);
    const QImage image = QImage::fromData(*png, "PNG");
    EXPECT_EQ(image.size(), QSize(336, 126)); // 100 × 30 points plus 12, three pixels a point
    EXPECT_TRUE(image.hasAlphaChannel());
    // Opposite corners lie in the margin and must be fully transparent, so the signature can be
    // laid over a page without a white box.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
    EXPECT_GT(qAlpha(image.pixel(18, 18)), 0); // the first point, 6 points in from the corner

    // A stroke of 5 by 5 points would give (5 + 12) × 3 = 51 pixels a side; the 96 expected here
    // shows that small drawings get a minimum size.
    EXPECT_EQ(
        QImage::fromData(*SignatureDrawing::renderPNG({{{0, 0}, {5, 5}}}), "PNG").size(), QSize(96, 96));
    EXPECT_FALSE(SignatureDrawing::renderPNG({}));
    pad.clear();
    EXPECT_TRUE(pad.isEmpty());
}

TEST(SavedSubjects, ListEditsKeepSubjectsUniqueTrimmedAndInTheUsersOrder)
{
    auto context = StoreContext::inMemory();
    EXPECT_TRUE(SavedSubjects::subjects(*context).isEmpty());
    EXPECT_EQ(context->count<Company>(), 0); // reading never creates the company
    EXPECT_FALSE(SavedSubjects::canSaveTitle(QStringLiteral(" \n "), {}));
    // Saving trims the title and creates the company that holds the list, which did not exist
    // until now.
    ASSERT_TRUE(SavedSubjects::saveTitle(*context, QStringLiteral("  Audit  ")));
    EXPECT_EQ(SavedSubjects::subjects(*context), QStringList({QStringLiteral("Audit")}));
    EXPECT_FALSE(SavedSubjects::canSaveTitle(QStringLiteral(" AUDIT "), SavedSubjects::subjects(*context)));

    SavedSubjects::add(*context, QStringLiteral("Electricite"));
    // Case is ignored when looking for duplicates but accents are not: "Électricité" may be added
    // beside "Electricite".
    EXPECT_TRUE(
        SavedSubjects::canSaveTitle(QStringLiteral("Électricité"), SavedSubjects::subjects(*context)));
    SavedSubjects::add(*context, QStringLiteral("Maintenance"));
    SavedSubjects::rename(*context, 0, QStringLiteral("audit")); // its own name in another case
    SavedSubjects::rename(*context, 0, QStringLiteral("maintenance")); // another row's name: refused
    SavedSubjects::rename(*context, 1, QStringLiteral("   ")); // empty: refused
    EXPECT_EQ(SavedSubjects::subjects(*context),
        QStringList({QStringLiteral("audit"), QStringLiteral("Electricite"), QStringLiteral("Maintenance")}));
    // The last argument is an offset from the row's position. Row 2 goes up by one, which gives
    // audit, Maintenance, Electricite; removing row 0 then leaves the two expected below.
    SavedSubjects::move(*context, 2, -1);
    SavedSubjects::move(*context, 0, -1); // past the top: unchanged
    SavedSubjects::remove(*context, 0);
    // An index outside the list changes nothing.
    SavedSubjects::remove(*context, 7);
    EXPECT_EQ(SavedSubjects::subjects(*context),
        QStringList({QStringLiteral("Maintenance"), QStringLiteral("Electricite")}));

    EXPECT_TRUE(SavedSubjects::showsRefusal(true, QString(), QStringLiteral("Audit")));
    // The trailing space is ignored, so a text that matches the stored subject once trimmed is no
    // reason to show a refusal.
    EXPECT_FALSE(SavedSubjects::showsRefusal(true, QStringLiteral("Audit "), QStringLiteral("Audit")));
    EXPECT_FALSE(SavedSubjects::showsRefusal(false, QString(), QStringLiteral("Audit")));
}

TEST(CatalogCategoriesChoice, HiddenCategoriesAreStoredInCanonicalOrderKeepingUnknownTexts)
{
    auto context = StoreContext::inMemory();
    CatalogItem* sale = context->create<CatalogItem>(QStringLiteral("Licence"), 100);
    sale->setCategory(QStringLiteral("sales"));
    CatalogItem* old = context->create<CatalogItem>(QStringLiteral("Ancien"), 100);
    old->setCategory(QStringLiteral("sales"));
    // Still part of the items handed over, but not counted: the sales row below shows 1, not 2.
    old->setIsArchived(true);
    const QList<CatalogItem*> items = context->fetch<CatalogItem>();

    auto rows = CatalogCategoriesChoice::rows(items, *context);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](const auto& row) { return row.visible; }));
    EXPECT_EQ(rows[4].count, 1);
    EXPECT_EQ(rows[0].count, 0);

    // Hidden in the reverse of their stored order on purpose: "it" comes before "sales" in the
    // list whatever the order of the calls. The first call also creates the company read just
    // below.
    ASSERT_TRUE(CatalogCategoriesChoice::setCategory(*context, CatalogCategory::sales, false));
    ASSERT_TRUE(CatalogCategoriesChoice::setCategory(*context, CatalogCategory::it, false));
    Company* company = context->fetch<Company>().first();
    EXPECT_EQ(
        company->hiddenCatalogCategories(), QStringList({QStringLiteral("it"), QStringLiteral("sales")}));
    // The text "old" matches no known category. It is kept and moves behind the known ones, and
    // showing the known ones again later leaves it alone in the list.
    company->setHiddenCatalogCategories({QStringLiteral("old"), QStringLiteral("it")});
    ASSERT_TRUE(CatalogCategoriesChoice::setCategory(*context, CatalogCategory::uncategorized, false));
    EXPECT_EQ(company->hiddenCatalogCategories(),
        QStringList({QStringLiteral("it"), QString(), QStringLiteral("old")}));
    ASSERT_TRUE(CatalogCategoriesChoice::setCategory(*context, CatalogCategory::it, true));
    ASSERT_TRUE(CatalogCategoriesChoice::setCategory(*context, CatalogCategory::uncategorized, true));
    EXPECT_EQ(company->hiddenCatalogCategories(), QStringList({QStringLiteral("old")}));
    EXPECT_FALSE(CatalogCategoriesChoice::rows(items, *context)[0].visible == false);
}
