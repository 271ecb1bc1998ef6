// The fixed-asset register's file and printed table: which assets a year lists, in which order, and
// the cells that depend on the asset (no purchase day, private share, a disposal in or out of the year).
#include "Accounting/Assets/AssetRegister.h"
#include "Documents/Rendering/TablePDF.h"
#include "Foundation/AppLanguage.h"
#include "PlainSpaces.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::plain;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");

Instant on(int year, int month, int day)
{
    return paris.startOfDay(QDate(year, month, day));
}

AssetRegister::Row row(
    const char* label, FixedAssetKind kind, qint64 cost, const Instant& inService, qint64 months)
{
    Depreciation::Asset asset;
    asset.costCents = cost;
    asset.inService = inService;
    asset.durationMonths = months;
    return {QString::fromUtf8(label), kind, asset};
}

// A register of 2025 whose rows are given out of order, with one asset of each case that matters.
QList<AssetRegister::Row> register2025()
{
    auto tablet = row("Tablette", FixedAssetKind::computer, 36000, on(2025, 1, 1), 36);
    tablet.asset.disposalDate = on(2026, 3, 1); // sold the next year: nothing of it shows in 2025
    tablet.asset.disposalPriceCents = 20000;
    auto laptop = row("Ordinateur", FixedAssetKind::computer, 120000, on(2024, 7, 1), 36); // no purchase day
    auto server
        = row("Ancien serveur", FixedAssetKind::computer, 90000, on(2020, 1, 1), 36); // fully depreciated
    server.asset.acquisition = on(2019, 12, 20);
    auto screen = row("Écran", FixedAssetKind::computer, 30000, on(2024, 7, 1), 60); // same day as the laptop
    auto car = row("Voiture", FixedAssetKind::vehicle, 1800000, on(2023, 1, 1), 60);
    car.asset.acquisition = on(2022, 12, 15);
    car.asset.professionalShareBP = 6000;
    car.asset.disposalDate = on(2025, 6, 30);
    car.asset.disposalPriceCents = 1000000;
    auto printer = row("Imprimante", FixedAssetKind::officeEquipment, 60000, on(2024, 1, 1), 36);
    printer.asset.disposalDate = on(2025, 12, 31);
    printer.asset.disposalPriceCents = 10000;
    auto phone = row("Téléphone", FixedAssetKind::computer, 80000, on(2022, 1, 1), 36);
    phone.asset.disposalDate = on(2024, 5, 1); // sold before the year: not listed
    return {tablet, laptop, server, screen, car, printer, phone};
}

} // namespace

TEST(AssetRegisterFiles, TheCSVListsTheYearsAssetsWithTheirRatesSharesAndDisposals)
{
    AppLanguage::Override english(AppLanguage::english); // the file is French whatever the interface
    const QStringList lines
        = plain(QString::fromUtf8(AssetRegister::csv(register2025(), 2025, paris).value()))
              .split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 8) << qPrintable(lines.join(u'\n')); // header, six assets, the empty end
    EXPECT_EQ(QString(lines[0]).remove(QChar(0xFEFF)),
        QStringLiteral(
            "Désignation;Nature;Date d'acquisition;Date de mise en service;Prix de revient;Durée (mois);"
            "Taux linéaire;Part professionnelle;Amortissements antérieurs;Dotation de l'exercice;"
            "dont déductible;Valeur nette comptable;Date de cession;Prix de cession;Plus ou moins-value"));
    const QStringList expected[] = {
        // Past its plan: nothing for the year, nothing left.
        {"Ancien serveur", "Matériel informatique", "20/12/2019", "01/01/2020", "900,00", "36", "33,33 %",
            "100 %", "900,00", "0,00", "0,00", "0,00", "", "", ""},
        // Sold in June at a gain over its value after half a year; 60 % of its depreciation is deductible.
        {"Voiture", "Véhicule", "15/12/2022", "01/01/2023", "18000,00", "60", "20 %", "60 %", "7200,00",
            "1800,00", "1080,00", "9000,00", "30/06/2025", "10000,00", "1000,00"},
        // Sold on the last day at a loss.
        {"Imprimante", "Matériel de bureau", "01/01/2024", "01/01/2024", "600,00", "36", "33,33 %", "100 %",
            "200,00", "200,00", "200,00", "200,00", "31/12/2025", "100,00", "-100,00"},
        // No purchase day: the day put in service stands for it. Two assets of one day keep their order.
        {"Ordinateur", "Matériel informatique", "01/07/2024", "01/07/2024", "1200,00", "36", "33,33 %",
            "100 %", "200,00", "400,00", "400,00", "600,00", "", "", ""},
        {"Écran", "Matériel informatique", "01/07/2024", "01/07/2024", "300,00", "60", "20 %", "100 %",
            "30,00", "60,00", "60,00", "210,00", "", "", ""},
        // Sold the next year: listed without its disposal.
        {"Tablette", "Matériel informatique", "01/01/2025", "01/01/2025", "360,00", "36", "33,33 %", "100 %",
            "0,00", "120,00", "120,00", "240,00", "", "", ""},
    };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i + 1].split(u';'), expected[i]) << i;
    EXPECT_TRUE(lines[7].isEmpty());

    const QString empty = QString::fromUtf8(AssetRegister::csv({}, 2025, paris).value());
    EXPECT_EQ(empty.count(QStringLiteral("\r\n")), 1);
    EXPECT_TRUE(empty.endsWith(QStringLiteral("Plus ou moins-value\r\n")));
}

TEST(AssetRegisterFiles, ThePrintedTableShowsTheDisposalInOneCellAndTotalsThreeFigures)
{
    AppLanguage::Override english(AppLanguage::english);
    const auto table = AssetRegister::table(register2025(), 2025, paris);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->title, QStringLiteral("Registre des immobilisations et des amortissements 2025"));
    EXPECT_TRUE(table->subtitle.startsWith(QStringLiteral("Biens affectés à l'activité (art. 99 du CGI)")));
    EXPECT_TRUE(table->subtitle.endsWith(QStringLiteral("valeur nette comptable (VNC), cession")));
    QStringList titles;
    double width = 0;
    for (const ReportTable::Column& column : table->columns) {
        titles << column.title;
        width += column.width;
    }
    EXPECT_EQ(titles,
        (QStringList{"Désignation", "Nature", "Achat", "Service", "Base", "Durée", "Antérieurs", "Dotation",
            "Déductible", "VNC", "Cession · prix · résultat"}));
    EXPECT_LE(width, 1.0);

    ASSERT_EQ(table->rows.size(), 6);
    for (const QStringList& cells : table->rows)
        EXPECT_EQ(cells.size(), 11);
    // The server: no figure of the year; the deductible part shows only where the private share cuts it.
    EXPECT_EQ(plain(table->rows[0]).mid(6), (QStringList{"900,00 €", "", "", "0,00 €", ""}));
    EXPECT_EQ(plain(table->rows[1]).mid(2),
        (QStringList{"15/12/2022", "01/01/2023", "18 000,00 €", "5 ans", "7 200,00 €", "1 800,00 €",
            "1 080,00 €", "9 000,00 €", "30/06/2025 · 10 000,00 € · +1 000,00 €"}));
    EXPECT_EQ(plain(table->rows[2]).last(), QStringLiteral("31/12/2025 · 100,00 € · -100,00 €"));
    EXPECT_EQ(plain(table->rows[3]).mid(2, 2), (QStringList{"01/07/2024", "01/07/2024"}));
    EXPECT_EQ(plain(table->rows[3]).value(8), QString());
    EXPECT_EQ(plain(table->rows[5]).last(), QString()); // sold in 2026
    ASSERT_TRUE(table->totals);
    EXPECT_EQ(plain(*table->totals),
        (QStringList{"Total", "", "", "", "21 360,00 €", "", "", "2 580,00 €", "1 860,00 €", "", ""}));

    // A sale at exactly its net value is a result of zero, shown with its plus sign.
    auto even = row("Bureau", FixedAssetKind::furniture, 60000, on(2024, 1, 1), 36);
    even.asset.disposalDate = on(2025, 12, 31);
    even.asset.disposalPriceCents = 20000;
    EXPECT_EQ(plain(AssetRegister::table({even}, 2025, paris)->rows.value(0).last()),
        QStringLiteral("31/12/2025 · 200,00 € · +0,00 €"));

    // The printed register, to look at.
    const auto pdf = TablePDF::render(*table, QStringLiteral("Atelier Lumen"), QDate(2026, 1, 15));
    ASSERT_TRUE(pdf);
    QFile file(tavolin::testing::galleryPath(QStringLiteral("assets-register-2025.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*pdf);
    file.close();

    const auto empty = AssetRegister::table({}, 2025, paris);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->rows.isEmpty());
    EXPECT_EQ(plain(*empty->totals),
        (QStringList{"Total", "", "", "", "0,00 €", "", "", "0,00 €", "0,00 €", "", ""}));
}
