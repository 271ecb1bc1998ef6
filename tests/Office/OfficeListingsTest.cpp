/*
 * Checks the rules behind the office pages without any widgets: offering the built-in links,
 * deciding which addresses open, filtering and ordering links, information fields and memos, and
 * building the company card's rows. Tests that seed or count links use an in-memory store, because
 * saving and its failure are part of the rule. The others build plain model objects on the stack
 * and pass pointers or references to functions that derive lists or text from them. Inputs are
 * often given in an order unlike the expected one, so that an unsorted result fails.
 */
#include "Foundation/UserDefaults.h"
#include "Model/Company.h"
#include "Model/InfoField.h"
#include "Model/Memo.h"
#include "Model/ServiceLink.h"
#include "Office/CompanyCardRows.h"
#include "Office/DefaultLinks.h"
#include "Office/LinkDirectory.h"
#include "Office/MemoListing.h"
#include "OfficeTestSupport.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::at;
using tavolin::testing::FailingSave;

TEST(DefaultLinks, EightPublicServiceLinksAreOfferedOncePerInstallationToAStoreWithoutLinks)
{
    auto context = StoreContext::inMemory();
    // The SIREN is stored with spaces; the fifth link below must contain it as nine digits in a
    // row, 123456789.
    context->create<Company>()->setSiren(QStringLiteral("123 456 789"));
    // Remembers that the links were offered, as one installation would. A second object, as in the
    // next test, acts as a fresh installation.
    MemoryDefaults defaults;
    ASSERT_TRUE(DefaultLinks::seedIfNeeded(*context, &defaults));
    // Fetched in ascending order, so that the index in the loop can be compared with each link's
    // own number.
    const QList<ServiceLink*> links = context->fetch<ServiceLink>({}, ascending(&ServiceLink::order));
    ASSERT_EQ(links.size(), 8);
    EXPECT_FALSE(context->hasChanges());
    EXPECT_TRUE(defaults.boolean(QStringLiteral("defaultLinksSeeded")));
    for (int i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(links[i]->order(), i);
        // The first two links, and no others, start as favourites.
        EXPECT_EQ(links[i]->isFavorite(), i < 2);
        // Every built-in address opens as a secure web address.
        const auto url = DefaultLinks::normalizedURL(links[i]->url());
        ASSERT_TRUE(url);
        EXPECT_EQ(url->scheme(), QStringLiteral("https"));
    }
    EXPECT_EQ(links[0]->url(), QStringLiteral("https://www.autoentrepreneur.urssaf.fr"));
    EXPECT_EQ(links[1]->name(), QStringLiteral("Impôts — espace professionnel"));
    EXPECT_EQ(
        links[4]->url(), QStringLiteral("https://annuaire-entreprises.data.gouv.fr/entreprise/123456789"));
    EXPECT_EQ(links[5]->url(), QStringLiteral("https://entreprendre.service-public.fr"));
    EXPECT_EQ(links[5]->colorRaw(), QStringLiteral("gray"));
    EXPECT_EQ(links[7]->colorRaw(), QStringLiteral("violet"));
    EXPECT_EQ(links[7]->category(), QStringLiteral("Outils"));

    // Deleted links never come back: the flag says they were offered.
    for (ServiceLink* link : links)
        context->remove(link);
    ASSERT_TRUE(context->save());
    // Returns true although nothing is added: true means that nothing went wrong, not that links
    // were created.
    ASSERT_TRUE(DefaultLinks::seedIfNeeded(*context, &defaults));
    EXPECT_EQ(context->count<ServiceLink>(), 0);
    // Without defaults (tests), every call offers them to a store without links, and only to such a store.
    ASSERT_TRUE(DefaultLinks::seedIfNeeded(*context, nullptr));
    // The second call finds the eight links of the first and adds none; otherwise the count would
    // be 16.
    ASSERT_TRUE(DefaultLinks::seedIfNeeded(*context, nullptr));
    EXPECT_EQ(context->count<ServiceLink>(), 8);
}

TEST(DefaultLinks, AStoreWithItsOwnLinksNeverGetsThemAndAFailedSaveIsTriedAgain)
{
    auto context = StoreContext::inMemory();
    context->create<ServiceLink>(QStringLiteral("Banque"), QStringLiteral("banque.example"));
    ASSERT_TRUE(context->save());
    MemoryDefaults defaults;
    ASSERT_TRUE(DefaultLinks::seedIfNeeded(*context, &defaults));
    EXPECT_EQ(context->count<ServiceLink>(), 1);
    // The flag is written even though nothing was offered. Should the user delete their own link
    // later, the built-in ones still do not appear.
    EXPECT_TRUE(defaults.boolean(QStringLiteral("defaultLinksSeeded")));

    auto empty = StoreContext::inMemory();
    MemoryDefaults fresh;
    {
        // Makes saves of this store fail until release() is called. The inner block ends its life
        // before the next attempt.
        FailingSave failing(*empty);
        EXPECT_FALSE(DefaultLinks::seedIfNeeded(*empty, &fresh));
        EXPECT_EQ(empty->count<ServiceLink>(), 0); // nothing left for a later save
        // The flag must follow the save: set after a failure, it would stop the second attempt
        // below and the links would never be offered.
        EXPECT_FALSE(fresh.boolean(QStringLiteral("defaultLinksSeeded")));
        failing.release();
    }
    ASSERT_TRUE(DefaultLinks::seedIfNeeded(*empty, &fresh));
    EXPECT_EQ(empty->count<ServiceLink>(), 8);

    // A SIREN that is not nine digits, or no company, gives the directory's home page.
    for (const char* siren : {"12345678", "12345678900012", ""}) {
        // Eight digits, fourteen digits and no digits at all: only a length of exactly nine is put
        // into the address.
        SCOPED_TRACE(siren);
        EXPECT_EQ(DefaultLinks::entries(QString::fromLatin1(siren))[4].url,
            QStringLiteral("https://annuaire-entreprises.data.gouv.fr"));
    }
}

TEST(DefaultLinks, OnlyHttpAndHttpsAddressesWithADottedHostOpen)
{
    const struct {
        const char* typed;
        const char* opened; // nullptr: refused
    } cases[]{
        {"  impots.gouv.fr  ", "https://impots.gouv.fr"},
        {"urssaf.fr/declarer", "https://urssaf.fr/declarer"},
        {"http://exemple.fr", "http://exemple.fr"},
        {"https://www.infogreffe.fr", "https://www.infogreffe.fr"},
        {"localhost", nullptr},
        {"ftp://exemple.fr", nullptr},
        {"HTTPS://exemple.fr", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:compta@exemple.fr", nullptr},
        {"tel:+33123456789", nullptr},
        {"01 23 45 67 89", nullptr},
        {"exemple .fr", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto url = DefaultLinks::normalizedURL(QString::fromUtf8(c.typed));
        if (c.opened) {
            // Asserted, because the next line reads the value of the optional.
            ASSERT_TRUE(url);
            EXPECT_EQ(url->toString(), QString::fromUtf8(c.opened));
        } else {
            EXPECT_FALSE(url);
        }
    }
    EXPECT_EQ(DefaultLinks::displayAddress(QStringLiteral("www.impots.gouv.fr/pro")),
        QStringLiteral("impots.gouv.fr"));
    EXPECT_EQ(
        DefaultLinks::displayAddress(QStringLiteral("pas une adresse")), QStringLiteral("pas une adresse"));
}

TEST(LinkDirectory, TheSearchFiltersLinksInfosAndTheCompanyAndCategoriesKeepTheirOrder)
{
    // These links belong to no store. The functions under test receive pointers to them and hand
    // some of the same pointers back, so the objects must outlive the lists.
    ServiceLink bank(QStringLiteral("Compte Pro"), QStringLiteral("banque.example"), {},
        QStringLiteral("link"), QStringLiteral("indigo"), QStringLiteral("Banque"));
    ServiceLink tax(QStringLiteral("Impôts"), QStringLiteral("impots.gouv.fr"), {}, QStringLiteral("link"),
        QStringLiteral("indigo"), QStringLiteral("Administration"));
    ServiceLink lower(QStringLiteral("Mairie"), QStringLiteral("mairie.example"),
        QStringLiteral("état civil"), QStringLiteral("link"), QStringLiteral("indigo"),
        QStringLiteral("administration"));
    ServiceLink loose(QStringLiteral("Divers"), QStringLiteral("divers.example"));
    const QList<ServiceLink*> links{&bank, &tax, &lower, &loose};

    // Headings are sorted without regard to case first: "administration" comes before "Banque",
    // which plain code-point order would not give. The two spellings remain separate categories,
    // and the empty one goes last.
    EXPECT_EQ(LinkDirectory::categories(links),
        (QStringList{QStringLiteral("Administration"), QStringLiteral("administration"),
            QStringLiteral("Banque"), QString()}));
    // The match is in the address, not in the name, and ignores case.
    EXPECT_EQ(LinkDirectory::filteredLinks(links, QStringLiteral("GOUV")), (QList<ServiceLink*>{&tax}));
    EXPECT_EQ(
        LinkDirectory::filteredLinks(links, QStringLiteral("etat")), QList<ServiceLink*>{}); // accents count
    // A search for one space is taken literally, not trimmed to nothing. It finds "Compte Pro" in
    // a name and "état civil" in the text of another link; the other two contain no space.
    EXPECT_EQ(LinkDirectory::filteredLinks(links, QStringLiteral(" ")), (QList<ServiceLink*>{&bank, &lower}));
    EXPECT_EQ(LinkDirectory::filteredLinks(links, QString()).size(), 4);

    InfoField formality(
        QStringLiteral("N° de formalité"), QStringLiteral("J01234567890"), QStringLiteral("Impôts"));
    InfoField loan(QStringLiteral("Prêt"), QStringLiteral("PR 42"));
    // The field without a group is given first, yet its empty group is listed last, as with the
    // categories.
    EXPECT_EQ(LinkDirectory::groups({&loan, &formality}), (QStringList{QStringLiteral("Impôts"), QString()}));
    // The match is in the value "PR 42", since the label has no digit.
    EXPECT_EQ(LinkDirectory::filteredInfos({&loan, &formality}, QStringLiteral("pr 4")),
        (QList<InfoField*>{&loan}));

    Company company;
    company.setName(QStringLiteral("Atelier Nord"));
    company.setSiren(QStringLiteral("123456789"));
    company.setIban(QStringLiteral("FR76 3000 6000"));
    // An empty search matches, and so do parts of the number, the IBAN and the name. "ENTREPR"
    // occurs in none of the three values set above, so the search also reaches text that was not
    // entered.
    for (const char* search : {"", "4567", "3000 6", "ENTREPR", "nord"})
        EXPECT_TRUE(LinkDirectory::companyMatches(company, QString::fromUtf8(search))) << search;
    EXPECT_FALSE(LinkDirectory::companyMatches(company, QStringLiteral("banque")));

    // The editors' menus: distinct, non-empty, in code-point order.
    EXPECT_EQ(LinkDirectory::menuChoices({QStringLiteral("banque"), QStringLiteral("Banque"), QString(),
                  QStringLiteral("Administratif"), QStringLiteral("Banque")}),
        (QStringList{QStringLiteral("Administratif"), QStringLiteral("Banque"), QStringLiteral("banque")}));
    // One more than the highest number, 7 + 1, wherever it stands in the list; gaps such as 4 to 6
    // are not filled. An empty list starts at 1.
    EXPECT_EQ(LinkDirectory::nextOrder({3, 7, 1}), 8);
    EXPECT_EQ(LinkDirectory::nextOrder({}), 1);
}

TEST(MemoListing, PinnedMemosComeFirstThenTheLatestChangeAndTheSearchReadsTitlesAndBodies)
{
    Memo oldPinned(QStringLiteral("Numéros"), QStringLiteral("SIE : 01 23"));
    oldPinned.setIsPinned(true);
    oldPinned.setUpdatedAt(at(2024, 1, 1));
    Memo recent(QStringLiteral("Appel banque"), QStringLiteral("Rappeler jeudi"));
    recent.setUpdatedAt(at(2025, 3, 17));
    // A memo may lack a title; it is still listed, and still found through its body.
    Memo older(QString(), QStringLiteral("idée : devis groupé"));
    older.setUpdatedAt(at(2025, 3, 1));
    // Exactly the reverse of the expected order, so returning the input unchanged would fail.
    const QList<Memo*> memos{&older, &recent, &oldPinned};

    EXPECT_EQ(MemoListing::filteredMemos(memos, QString()), (QList<Memo*>{&oldPinned, &recent, &older}));
    EXPECT_EQ(MemoListing::filteredMemos(memos, QStringLiteral("JEUDI")), (QList<Memo*>{&recent}));
    // Spaces inside and around the search text count. Both bodies with a spaced colon match, one
    // of them in the memo without a title.
    EXPECT_EQ(MemoListing::filteredMemos(memos, QStringLiteral(" : ")).size(), 2);
    EXPECT_EQ(MemoListing::copyText(QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("A\n\nB"));
    // Without a title the blank line goes too, so the copied text does not begin with empty lines.
    EXPECT_EQ(MemoListing::copyText(QString(), QStringLiteral("B")), QStringLiteral("B"));
}

TEST(CompanyCardRows, TheCardListsTheFilledItemsOfASoleTraderOrACompany)
{
    // No legal form is set here, and the rows below show what that means: a sole trader with a tax
    // regime row and without VAT.
    Company trader;
    trader.setName(QStringLiteral("  Claire Dumas "));
    trader.setLegalSuffix(QStringLiteral("EI"));
    trader.setSiren(QStringLiteral("123 456 789"));
    trader.setAddressLine1(QStringLiteral("3 rue des Lilas"));
    trader.setPostalCode(QStringLiteral("60200"));
    trader.setCity(QStringLiteral("Compiègne"));
    trader.setCountry(QStringLiteral("France"));
    // Spaces alone count as empty, so the card has no phone row.
    trader.setPhone(QStringLiteral("   "));
    trader.setActivityStart(at(2023, 9, 1));
    const QList<CompanyCardRows::Row> rows = CompanyCardRows::rows(trader);
    QStringList labels;
    for (const auto& row : rows)
        labels.append(row.label);
    // Comparing the whole list checks the order and also that unfilled items, such as the e-mail
    // and the IBAN, leave no row.
    EXPECT_EQ(labels,
        (QStringList{QStringLiteral("Dénomination"), QStringLiteral("SIREN"), QStringLiteral("Adresse"),
            QStringLiteral("Début d'activité"), QStringLiteral("Régime"), QStringLiteral("TVA")}));
    // The spaces around the name are removed before the suffix is added; otherwise there would be
    // gaps in the middle.
    EXPECT_EQ(rows[0].value, QStringLiteral("Claire Dumas EI"));
    // The street is joined to the postal code and town with a comma. The country "France" is left
    // out.
    EXPECT_EQ(rows[2].value, QStringLiteral("3 rue des Lilas, 60200 Compiègne"));
    EXPECT_EQ(rows[3].value, QStringLiteral("01/09/2023"));
    // Only the beginning is checked, so the wording after the dot can change without breaking this
    // test.
    EXPECT_TRUE(rows[4].value.startsWith(QStringLiteral("Micro-entreprise · ")));
    EXPECT_EQ(rows[5].value, QStringLiteral("TVA non applicable, art. 293 B du CGI"));
    EXPECT_EQ(CompanyCardRows::fullText(rows).split(u'\n').first(),
        QStringLiteral("Dénomination : Claire Dumas EI"));
    // The line breaks stand between rows and not after each one, so pasted text has no empty last
    // line.
    EXPECT_FALSE(CompanyCardRows::fullText(rows).endsWith(u'\n'));

    Company sasu;
    sasu.setName(QStringLiteral("Nord Conseil"));
    sasu.setLegalFormRaw(QStringLiteral("sasu"));
    // The amount is in cents: 100000 / 100 gives the 1 000 € expected below.
    sasu.setShareCapitalCents(100000);
    sasu.setVatFranchise(false);
    // Only the exact spelling "France" is left out of an address. In lower case it stays, and as
    // no other part of the address is filled in, it becomes the entire value.
    sasu.setCountry(QStringLiteral("france"));
    sasu.setIban(QStringLiteral("fr7630006000011234567890189"));
    const QList<CompanyCardRows::Row> companyRows = CompanyCardRows::rows(sasu);
    // Looks a value up by its label. A row that is absent gives an empty string, which is how the
    // missing "Régime" row is checked below.
    const auto value = [&](const QString& label) {
        for (const auto& row : companyRows) {
            if (row.label == label) return row.value;
        }
        return QString();
    };
    EXPECT_EQ(value(QStringLiteral("Siège social")), QStringLiteral("france"));
    EXPECT_EQ(value(QStringLiteral("Forme juridique")), QStringLiteral("SASU"));
    // The thousands are separated by a narrow no-break space and the euro sign by a no-break
    // space, so the amount cannot be split across lines. An ordinary space here would fail the
    // comparison.
    EXPECT_EQ(value(QStringLiteral("Capital social")), QStringLiteral("1\u202f000\u00a0€"));
    EXPECT_EQ(value(QStringLiteral("TVA")), QStringLiteral("Assujetti à la TVA"));
    // Entered in lower case without spaces, the IBAN is shown in capitals and in groups of four;
    // its 27 characters make six full groups and a last one of three.
    EXPECT_EQ(
        value(QStringLiteral("IBAN")), QStringLiteral("FR76 3000 6000 0112 3456 7890 189")); // as on a RIB
    EXPECT_EQ(value(QStringLiteral("Régime")), QString());
    // A capital of zero counts as not filled in: the row disappears instead of showing 0 €.
    sasu.setShareCapitalCents(0);
    for (const auto& row : CompanyCardRows::rows(sasu))
        EXPECT_NE(row.label, QStringLiteral("Capital social"));
}
