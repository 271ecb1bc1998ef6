/*
 * Pins down how a company, a client and a brand are turned into a PartySnapshot, and which brand a
 * document gets. A CompanyIdentity from completeSoleTrader feeds most of the snapshot tests, which
 * then change one field and look at the effect. The brand tests work on lists in which a brand is
 * named by its index, so the order in which brandNamed results are listed is part of the expected
 * values. Snapshots are compared whole or field by field, and also sent through JSON and back.
 */
#include "Foundation/CompanyIdentity.h"

#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Holds all that missingIdentification asks of this legal form. The legal form itself stays at its
// default, and tests rely on that default adding "EI" to the name in the snapshot.
CompanyIdentity completeSoleTrader()
{
    CompanyIdentity company;
    company.name = QStringLiteral("Marie Durand");
    company.tradeName = QStringLiteral("Atelier Nord");
    company.siren = QStringLiteral("123 456 789");
    company.addressLine1 = QStringLiteral("3 rue des Lilas");
    company.postalCode = QStringLiteral("59000");
    company.city = QStringLiteral("Lille");
    company.email = QStringLiteral("marie@example.fr");
    company.phone = QStringLiteral("03 20 00 00 00");
    company.iban = QStringLiteral("FR76 0000");
    company.bic = QStringLiteral("BANKFRPP");
    return company;
}

} // namespace

TEST(PartySnapshotCoding, RoundTripsAndReadsStrictly)
{
    PartySnapshot record = snapshot(completeSoleTrader());
    // The length is passed explicitly and the first byte is not ASCII, so the JSON form has to
    // carry raw binary through unchanged.
    record.logoData = QByteArray("\x89PNG\r\n", 6);
    EXPECT_EQ(PartySnapshot::fromJson(record.toJson()), record);

    // An absent logo leaves its key out altogether instead of writing a null, which is why the
    // object has 17 keys here and reading it back still gives a record without a logo.
    record.logoData.reset();
    const QJsonObject withoutLogo = record.toJson();
    EXPECT_FALSE(withoutLogo.contains(QStringLiteral("logoData")));
    EXPECT_EQ(withoutLogo.keys().size(), 17);
    EXPECT_EQ(PartySnapshot::fromJson(withoutLogo), record);

    const QStringList optional{
        QStringLiteral("postalCode"), QStringLiteral("city"), QStringLiteral("country")};
    // Removes one key at a time from a valid object. Reading must fail for each key outside the
    // optional list, so a new mandatory field breaks the reading of objects stored without it.
    for (const QString& key : withoutLogo.keys()) {
        QJsonObject missing = withoutLogo;
        missing.remove(key);
        EXPECT_EQ(PartySnapshot::fromJson(missing).has_value(), optional.contains(key)) << key.toStdString();
    }
    QJsonObject wrongKind = withoutLogo;
    // The text "true" is not converted to a boolean, and the error names the key at fault.
    wrongKind.insert(QStringLiteral("isCompany"), QStringLiteral("true"));
    EXPECT_EQ(PartySnapshot::fromJson(wrongKind).error().key, QStringLiteral("isCompany"));
    wrongKind = withoutLogo;
    // The value is an array as expected, but its element is a number: the elements are checked
    // too, not just the container.
    wrongKind.insert(QStringLiteral("addressLines"), QJsonArray{1});
    EXPECT_FALSE(PartySnapshot::fromJson(wrongKind).has_value());
}

TEST(CompanyIdentity, LegalNameAddsTheSuffixOfASoleTrader)
{
    const QString name = QStringLiteral("  Atelier Nord  ");
    // The name is trimmed in each case, but the suffix passed in is used for the ei form and
    // ignored for sasu.
    EXPECT_EQ(legalName(name, LegalForm::sasu, QStringLiteral("EI")), QStringLiteral("Atelier Nord"));
    EXPECT_EQ(legalName(name, LegalForm::ei, QStringLiteral("EI")), QStringLiteral("Atelier Nord EI"));
    // An empty suffix must not leave a trailing space after the name.
    EXPECT_EQ(legalName(name, LegalForm::eiReal, QString()), QStringLiteral("Atelier Nord"));
    // A blank name gives an empty result, not the suffix standing alone.
    EXPECT_EQ(legalName(QStringLiteral(" \t"), LegalForm::ei, QStringLiteral("EI")), QString());
}

TEST(CompanyIdentity, ListsTheMissingIdentificationInOrder)
{
    AppLanguage::Override french(AppLanguage::french);
    EXPECT_TRUE(missingIdentification(completeSoleTrader()).isEmpty());

    CompanyIdentity empty;
    // The legal form decides both the wording and the length of the list: sasu also asks for the
    // share capital, while ei below asks for three items and calls the first one "nom".
    empty.legalForm = LegalForm::sasu;
    EXPECT_EQ(missingIdentification(empty),
        (QStringList{"dénomination", "SIREN", "siège social", "capital social"}));
    empty.legalForm = LegalForm::ei;
    EXPECT_EQ(missingIdentification(empty), (QStringList{"nom", "SIREN", "adresse"}));

    // Spaces are ignored and nine digits are required, so eight or ten count as missing. The first
    // element spells out std::pair because the type of the braced list is deduced from it.
    for (const auto& [siren, complete] :
        {std::pair{"12345678", false}, {"1234567890", false}, {"123456789", true}, {"123 456 789", true}}) {
        CompanyIdentity company = completeSoleTrader();
        company.siren = QString::fromUtf8(siren);
        EXPECT_EQ(missingIdentification(company).isEmpty(), complete) << siren;
    }
    CompanyIdentity noStreet = completeSoleTrader();
    // The postal code and city are still filled in, yet the address counts as missing without its
    // first line.
    noStreet.addressLine1.clear();
    EXPECT_EQ(missingIdentification(noStreet), QStringList{"adresse"});

    // The later override wins over the French one still in scope, and the labels follow it at
    // once.
    AppLanguage::Override english(AppLanguage::english);
    EXPECT_EQ(missingIdentification(empty), (QStringList{"name", "SIREN", "address"}));
}

TEST(PartySnapshots, AddressLinesLeaveOutFranceAndEmptyLines)
{
    EXPECT_EQ(snapshotAddressLines({}, {}, "59000", "Lille", "France"), QStringList{"59000 Lille"});
    // The blank second line is dropped, and a country other than France gets a line of its own at
    // the end.
    EXPECT_EQ(snapshotAddressLines("1 rue A", " ", "1000", "Bruxelles", "Belgique"),
        (QStringList{"1 rue A", "1000 Bruxelles", "Belgique"}));
    // France is left out when it follows other lines, but kept, trimmed, when it is all the
    // address has.
    EXPECT_EQ(snapshotAddressLines({}, {}, {}, {}, " France"), QStringList{"France"});
    EXPECT_TRUE(snapshotAddressLines({}, {}, {}, {}, {}).isEmpty());
}

TEST(PartySnapshots, CompanyAndClientSnapshots)
{
    const PartySnapshot seller = snapshot(completeSoleTrader());
    EXPECT_EQ(seller.name, QStringLiteral("Marie Durand EI"));
    // The trade name travels in contactName, as name already holds the legal name with its suffix.
    EXPECT_EQ(seller.contactName, QStringLiteral("Atelier Nord"));
    EXPECT_TRUE(seller.isCompany);
    EXPECT_EQ(seller.addressLines, (QStringList{"3 rue des Lilas", "59000 Lille"}));
    EXPECT_TRUE(seller.deliveryAddress.isEmpty());

    ClientIdentity client;
    client.name = QStringLiteral("Client SARL");
    client.contactName = QStringLiteral("M. Martin");
    client.isCompany = true;
    client.postalCode = QStringLiteral("75001");
    client.city = QStringLiteral("Paris");
    client.deliveryAddress = QStringLiteral("Quai 4");
    const PartySnapshot buyer = snapshot(client);
    EXPECT_EQ(buyer.addressLines, QStringList{"75001 Paris"});
    EXPECT_EQ(buyer.deliveryAddress, QStringLiteral("Quai 4"));
    EXPECT_TRUE(buyer.siret.isEmpty());
    EXPECT_FALSE(buyer.logoData.has_value());
}

namespace {
// Each call draws a new id, so two brands with the same name remain distinct and a test must look
// a brand up by the id of the one in its list.
BrandIdentity brandNamed(const char* name, bool isDefault = false, bool isArchived = false)
{
    BrandIdentity brand;
    brand.id = QUuid::createUuid();
    brand.name = QString::fromUtf8(name);
    brand.isDefault = isDefault;
    brand.isArchived = isArchived;
    return brand;
}
} // namespace

TEST(BrandChoice, DefaultAndResolvedBrands)
{
    // A is flagged as default but archived, and C is flagged too, so an archived default has to be
    // passed over to reach index 2.
    const QList<BrandIdentity> brands{brandNamed("A", true, true), brandNamed("B"), brandNamed("C", true)};
    EXPECT_EQ(defaultBrand(brands), 2);
    // Without a flagged brand the first active one serves as default; with archived brands alone
    // there is none.
    EXPECT_EQ(defaultBrand({brandNamed("A"), brandNamed("B")}), 0);
    EXPECT_EQ(defaultBrand({brandNamed("A", true, true)}), std::nullopt);
    // The results are positions in the full list, not in a filtered copy, so they can index brands
    // directly.
    EXPECT_EQ(activeBrands(brands), (QList<qsizetype>{1, 2}));

    EXPECT_EQ(brand(brands[0].id, brands), 0); // archived, still found by its id
    EXPECT_EQ(brand(std::nullopt, brands), 2);
    // An id found nowhere falls back to the default, just as a missing id does.
    EXPECT_EQ(brand(QUuid::createUuid(), brands), 2);
    EXPECT_EQ(brand(brands[1].id, {}), std::nullopt);

    // One flag per brand, in list order. Choosing B clears the flag of both A and C, the archived
    // one included.
    EXPECT_EQ(defaultFlagsAfterChoosing(brands[1].id, brands), (QList<bool>{false, true, false}));
}

TEST(BrandChoice, ANewDocumentTakesTheClientsLatestActiveBrand)
{
    QList<BrandIdentity> brands{brandNamed("A", true), brandNamed("B")};
    const Instant earlier{1000};
    const Instant later{2000};
    // The most recent document has no brand and is skipped, so the one at 2000 decides and gives
    // B.
    const QList<BrandedDocument> documents{
        {brands[0].id, earlier}, {brands[1].id, later}, {std::nullopt, Instant{3000}}};
    EXPECT_EQ(brandForNewDocument(documents, brands), 1);
    brands[1].isArchived = true;
    // With B archived its document no longer counts; index 0 is both the brand of the remaining
    // document and the default.
    EXPECT_EQ(brandForNewDocument(documents, brands), 0);
    EXPECT_EQ(brandForNewDocument({}, brands), 0);
    EXPECT_EQ(brandForNewDocument({{std::nullopt, later}}, brands), 0);

    brands[1].isArchived = false;
    // B comes first here while A is the default, so the result 1 can come neither from the default
    // nor from the last document.
    const QList<BrandedDocument> sameInstant{{brands[1].id, later}, {brands[0].id, later}};
    EXPECT_EQ(brandForNewDocument(sameInstant, brands), 1); // the first of them in order decides
}

TEST(SellerIdentity, ABrandReplacesOnlyWhatItFillsIn)
{
    const CompanyIdentity company = completeSoleTrader();
    EXPECT_EQ(snapshot(company, std::nullopt), snapshot(company));

    BrandIdentity brand = brandNamed("Nord Design");
    brand.phone = QStringLiteral("06 00 00 00 00");
    brand.iban = QStringLiteral("FR76 1111");
    const PartySnapshot merged = snapshot(company, brand);
    EXPECT_EQ(merged.contactName, QStringLiteral("Nord Design"));
    EXPECT_EQ(merged.email, company.email);
    EXPECT_EQ(merged.phone, brand.phone);
    EXPECT_EQ(merged.iban, brand.iban);
    EXPECT_EQ(merged.bic, QString()); // the IBAN and its BIC travel together
    EXPECT_EQ(merged.name, QStringLiteral("Marie Durand EI"));
    EXPECT_EQ(merged.siren, company.siren);
    EXPECT_EQ(merged.addressLines, snapshot(company).addressLines);

    // A BIC without an IBAN is ignored and the company's pair is kept whole. The empty brand name,
    // however, does replace the trade name in contactName.
    BrandIdentity onlyBic = brandNamed("");
    onlyBic.bic = QStringLiteral("OTHERBIC");
    // A single space is not empty, so it replaces the company's address: the value is not trimmed
    // before the choice.
    onlyBic.email = QStringLiteral(" ");
    const PartySnapshot second = snapshot(company, onlyBic);
    EXPECT_EQ(second.iban, company.iban);
    EXPECT_EQ(second.bic, company.bic);
    EXPECT_EQ(second.contactName, QString());
    EXPECT_EQ(second.email, QStringLiteral(" "));
}
