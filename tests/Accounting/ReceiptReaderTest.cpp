/*
 * Checks how a receipt becomes a supplier, a date, a total and a VAT amount, first from plain
 * lines of text, then from whole PDFs and pictures. The text tests pass a fixed moment and the
 * Paris calendar, so their dates never age; the tests that read whole files can't pass a moment
 * and print a recent date on the receipt instead. Reading has three outcomes kept apart
 * throughout: an error, success with nothing found, and a reading. The remaining tests apply a
 * reading to an expense, where what was already entered must survive and the VAT franchise must
 * keep VAT out. Amounts are in cents everywhere.
 */
#include "Accounting/Registers/ReceiptReader.h"

#include "Accounting/Registers/ExpenseImport.h"
#include "Accounting/Registers/RegisterScreens.h"
#include "Foundation/AppLanguage.h"
#include "Model/Expense.h"
#include "ReceiptSamples.h"
#include "StoreOnFile.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");
// 15 June 2025 at 10:00 in Paris. The date limits tested below, 16 June 2025 and 14 June 2022, are
// counted from this day.
const Instant now = paris.startOfDay(QDate(2025, 6, 15)).addingSeconds(10 * 3600);

ReceiptReader::Reading parse(const QStringList& lines)
{
    return ReceiptReader::parse(lines, now, paris);
}

} // namespace

TEST(ReceiptReader, AmountsAreReadWithTwoDecimals)
{
    // An ordinary, no-break or narrow no-break space may separate thousands, but a dot may not,
    // and a second group, as in 1 000 000,00, yields nothing. A percent sign right against the
    // number rules it out, while 20,00 % with a space still reads as 2000. Whole numbers such as
    // the 20 of 20% are no amounts, since two decimals are required.
    const QList<std::pair<QString, QList<qint64>>> cases{
        {QStringLiteral("1 234,56"), {123456}},
        {QStringLiteral("1\u00A0234,56"), {123456}},
        {QStringLiteral("1\u202F234,56"), {123456}},
        {QStringLiteral("1234,56"), {123456}},
        {QStringLiteral("1234.56"), {123456}},
        {QStringLiteral("12.345,67"), {}},
        {QStringLiteral("999 999,99"), {99999999}},
        {QStringLiteral("1 000 000,00"), {}},
        {QStringLiteral("20,00%"), {}},
        {QStringLiteral("20,00 %"), {2000}},
        {QStringLiteral("12/05/2024"), {}},
        {QStringLiteral("le 12.05.2024 à 12h"), {}}, // a dotted date is no amount
        {QStringLiteral("12.05.24"), {}},
        {QStringLiteral("TVA 20% 1,67 8,33"), {167, 833}},
        {QStringLiteral("Total : 12,00."), {1200}},
    };
    for (const auto& [line, amounts] : cases)
        EXPECT_EQ(ReceiptReader::amounts(line), amounts) << qPrintable(line);
}

TEST(ReceiptReader, TheTotalComesFromTheStrongestKeyword)
{
    // The keyword outranks the size: TOTAL TTC gives 1200 although the plain TOTAL is larger.
    EXPECT_EQ(parse({"TOTAL TTC 12,00", "TOTAL 15,00"}).totalCents, 1200);
    EXPECT_EQ(parse({"Total 5,00", "Total 12,00"}).totalCents, 1200);
    // A keyword with no amount on its own line takes the one on the next line.
    EXPECT_EQ(parse({"TOTAL", "12,34"}).totalCents, 1234);
    // TOTAL has no line after it, so the fallback applies and the largest amount found, 3,00, is
    // the answer.
    EXPECT_EQ(parse({"Article 3,00", "TOTAL"}).totalCents, 300); // a last keyword alone reads nothing
    // Each of these first lines must give way to the 4,00 of the second, even where its own amount
    // is larger, as with the subtotal and the total before tax.
    for (const char* line :
        {"Sous-total 10,00", "Total HT 10,00", "Rendu 2,00", "Remise 1,00", "Total TTC dont TVA 2,00"})
        EXPECT_EQ(parse({line, "Montant dû 4,00"}).totalCents, 400) << line;
    // No keyword anywhere: the largest amount of any line.
    EXPECT_EQ(parse({"Pain 1,20", "Rendu 50,00", "TVA 2,00"}).totalCents, 5000);
    // No amount at all leaves the total empty, which is different from a total of zero.
    EXPECT_FALSE(parse({"Merci de votre visite"}).totalCents);
}

TEST(ReceiptReader, TheFirstVATLineGivesItsSmallestAmount)
{
    // The 20% line comes first and wins over the smaller 0,55 further down. Within it, 1,67 is
    // taken and 8,33, the amount before tax, is left.
    EXPECT_EQ(parse({"TVA 20% 1,67 8,33", "TVA 5,5% 0,55", "TOTAL 10,00"}).vatCents, 167);
    // The rate isn't an amount, so the line counts as having none and the next line supplies 1,67.
    EXPECT_EQ(parse({"TVA 20%", "1,67"}).vatCents, 167);
    EXPECT_FALSE(parse({"TOTAL 10,00"}).vatCents);
}

TEST(ReceiptReader, TheLatestDateOfTheLastThreeYears)
{
    EXPECT_EQ(ReceiptReader::parseDate({"Le 12/05/24"}, now, paris), paris.startOfDay(QDate(2024, 5, 12)));
    EXPECT_EQ(ReceiptReader::parseDate({"2024-05-12"}, now, paris), paris.startOfDay(QDate(2024, 5, 12)));
    // The latest date wins wherever it stands, here the second of three. Slashes, dots and dashes
    // are all accepted, and the time after a date is ignored.
    EXPECT_EQ(ReceiptReader::parseDate({"01/02/2025", "03.04.2025 10:12", "05-01-2025"}, now, paris),
        paris.startOfDay(QDate(2025, 4, 3)));
    // One day after the fixed now, so it is refused as lying in the future; the next check is one
    // day beyond three years back.
    EXPECT_FALSE(ReceiptReader::parseDate({"16/06/2025"}, now, paris));
    EXPECT_FALSE(ReceiptReader::parseDate({"14/06/2022"}, now, paris));
    // A month 13 and a day 32 are dropped, not carried over into the next year or month.
    EXPECT_FALSE(ReceiptReader::parseDate({"13/13/2024", "32/01/2025"}, now, paris));
}

TEST(ReceiptReader, TheSupplierIsAShortLineOfWordsNearTheTop)
{
    // Headings such as a ticket or invoice title are passed over, and a name in capitals is
    // returned with only its initials in upper case.
    EXPECT_EQ(ReceiptReader::supplierName({"TICKET DE CAISSE", "FACTURE N° 12", "BOULANGERIE DU PORT"}),
        QStringLiteral("Boulangerie Du Port"));
    // A line of 41 letters is too long to be a name, so the search moves on to the next line.
    EXPECT_EQ(ReceiptReader::supplierName({QString(41, u'A'), "Librairie"}), QStringLiteral("Librairie"));
    // Amounts and bare numbers are no names, and the seventh line is already too far down, so the
    // result is empty.
    EXPECT_EQ(ReceiptReader::supplierName({"12,50", "1", "2", "3", "4", "5", "Septième ligne"}), QString());
}

TEST(ReceiptReader, AReadingFillsOnlyWhatIsMissing)
{
    ReceiptReader::Reading reading{
        QStringLiteral("Boulangerie Du Port"), paris.startOfDay(QDate(2025, 6, 1)), 2090, 109};
    // An amount of 0 counts as missing, so the reading's 2090 may fill it.
    Expense blank(now, 0);
    EXPECT_TRUE(ReceiptReader::apply(reading, blank, true, true));
    EXPECT_EQ(blank.supplier(), QStringLiteral("Boulangerie Du Port"));
    EXPECT_EQ(blank.amountCents(), 2090);
    EXPECT_EQ(blank.vatCents(), 109);
    EXPECT_EQ(blank.date(), *reading.date);
    EXPECT_TRUE(blank.notes().contains(QStringLiteral("Lu sur le justificatif, à vérifier · ")));

    Expense typed(now, 5000);
    typed.setSupplier(QStringLiteral("Autre"));
    typed.setNotes(QStringLiteral("Repas client"));
    // The amount of 5000 is already there and a VAT of 6000 would exceed it, so nothing is filled
    // in, apply returns false and the notes stay untouched.
    EXPECT_FALSE(
        ReceiptReader::apply({{}, std::nullopt, 2090, 6000}, typed, false, true)); // VAT above the amount
    EXPECT_EQ(typed.notes(), QStringLiteral("Repas client"));
    EXPECT_TRUE(ReceiptReader::apply(reading, typed, true, false)); // the date alone is news
    // The typed amount wins over the 2090 that was read, and the VAT stays at 0 although the
    // reading holds 109.
    EXPECT_EQ(typed.amountCents(), 5000);
    EXPECT_EQ(typed.vatCents(), 0);
    EXPECT_TRUE(typed.notes().startsWith(QStringLiteral("Repas client · Lu sur le justificatif")));
}

TEST(ReceiptReader, APDFWithATextLayerIsReadWithoutRecognition)
{
    // Three days before the real present: read takes no moment of its own, so a fixed date would
    // one day fall outside the three years accepted.
    const QString date = paris.day(Instant::now()).addDays(-3).toString(QStringLiteral("dd/MM/yyyy"));
    const auto read = ReceiptReader::read(receiptPDF(receiptLines(date)));
    // Two layers to pass: the read didn't fail, and it found something. Both must hold before the
    // double dereference below.
    ASSERT_TRUE(read && *read);
    const ReceiptReader::Reading* reading = &**read;
    EXPECT_EQ(reading->supplier, QStringLiteral("Boulangerie Du Port"));
    EXPECT_EQ(reading->totalCents, 2090);
    EXPECT_EQ(reading->vatCents, 109);
    EXPECT_EQ(
        reading->date, Calendar::current().startOfDay(QDate::fromString(date, QStringLiteral("dd/MM/yyyy"))));
    // Not a file the reader knows: nothing, and no failure.
    EXPECT_EQ(ReceiptReader::read(QByteArray("%PDF-1.7 truncated")), std::nullopt);
    // Equal to nullopt means success without a reading. An error would compare unequal and fail
    // the test.
    EXPECT_EQ(ReceiptReader::read(QByteArray("plain words")), std::nullopt);
}

TEST(ReceiptReader, APhotoOfAReceiptIsRecognised)
{
    const QString date = paris.day(Instant::now()).addDays(-3).toString(QStringLiteral("dd/MM/yyyy"));
    const QImage picture = receiptPicture(receiptLines(date));
    // A copy to look at; the test itself reads the picture from memory.
    picture.save(galleryPath(QStringLiteral("receipt-photo.png")));
    const auto read = ReceiptReader::read(pngBytes(picture));
    ASSERT_TRUE(read && *read);
    const ReceiptReader::Reading* reading = &**read;
    EXPECT_EQ(reading->totalCents, 2090);
    EXPECT_EQ(reading->supplier, QStringLiteral("Boulangerie Du Port"));
}

TEST(ReceiptReader, AHeicPhotoOfAReceiptReachesTextRecognition)
{
    QFile file(fixturePath(QStringLiteral("heic/receipt.heic")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray heic = file.readAll();
    ASSERT_LT(heic.size(), 16'000);
    const auto lines = ReceiptReader::textLines(heic);
    // The lines are checked apart from the reading, so a failure shows whether recognition or the
    // parsing after it went wrong.
    EXPECT_TRUE(lines && !lines->isEmpty());
    const auto read = ReceiptReader::read(heic);
    ASSERT_TRUE(read && *read);
    const ReceiptReader::Reading* reading = &**read;
    EXPECT_EQ(reading->totalCents, 2090);
    EXPECT_EQ(reading->supplier, QStringLiteral("Boulangerie Du Port"));
}

TEST(ReceiptReader, OversizedPicturesAreDecodedWithinBounds)
{
    // A PNG that claims 60 000 × 60 000 pixels is scaled down or refused, never decoded whole.
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray png = pngBytes(small);
    // Width and height of the IHDR chunk, after the signature and the chunk header.
    const auto putBE = [&png](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
    };
    putBE(16, 60000);
    putBE(20, 60000);
    // The expected answer is success with no lines, not an error.
    EXPECT_EQ(ReceiptReader::textLines(png), QList<QString>());
}

// Without text recognition's language data (a package installed without its recommendations), a photo
// or a scan says so rather than reading as a blank receipt; a PDF's own text is still read.
TEST(ReceiptReader, WithoutRecognitionDataAPhotoSaysSoAndAPdfIsStillRead)
{
    QTemporaryDir noData;
    // The variable belongs to the whole process, so its earlier value is kept to be put back for
    // the tests that follow.
    const QByteArray saved = qgetenv("TESSDATA_PREFIX");
    qputenv("TESSDATA_PREFIX", QFile::encodeName(noData.path() + u'/'));
    const QString date = paris.day(Instant::now()).addDays(-3).toString(QStringLiteral("dd/MM/yyyy"));
    const auto photo = ReceiptReader::read(pngBytes(receiptPicture(receiptLines(date))));
    const auto pdf = ReceiptReader::read(receiptPDF(receiptLines(date)));
    const auto picture = ReceiptReader::textLines(pngBytes(QSize(40, 40), Qt::white));
    // Restored before the first assertion, because a failing ASSERT leaves the test at once and
    // would skip this. A variable that wasn't set is removed, not left behind empty.
    if (saved.isNull())
        qunsetenv("TESSDATA_PREFIX");
    else
        qputenv("TESSDATA_PREFIX", saved);
    EXPECT_EQ(photo, std::unexpected(ReceiptReader::ReadingError::recognitionMissing));
    // Even a blank picture reports the missing data, so an empty list of lines can't be mistaken
    // for a picture without text.
    EXPECT_EQ(picture, std::unexpected(ReceiptReader::ReadingError::recognitionMissing));
    ASSERT_TRUE(pdf && *pdf);
    EXPECT_EQ((*pdf)->totalCents, 2090);
    // The sentence is checked in French, so the language is set first and the result doesn't
    // depend on the machine's own.
    AppLanguage::Override french(AppLanguage::french);
    EXPECT_TRUE(ReceiptReader::message(ReceiptReader::ReadingError::recognitionMissing)
                    .startsWith(QStringLiteral("La reconnaissance de texte n'est pas installée")));
}

// Under the VAT franchise no VAT is ever deducted: a receipt read for the expense fills in no VAT, nor
// a word of it in the notes.
TEST(ReceiptReader, UnderTheFranchiseAReadingKeepsNoVAT)
{
    StoreOnFile file;
    setLegalForm(*file.company, LegalForm::ei);
    file.company->setVatFranchise(true);
    Expense* expense = file.store().create<Expense>(now, 0);
    ASSERT_TRUE(file.store().save());
    const ReceiptReader::Reading reading{
        QStringLiteral("Boulangerie Du Port"), paris.startOfDay(QDate(2025, 6, 1)), 2090, 109};
    ASSERT_TRUE(
        ExpenseImport::applyReading(file.store(), expense->id(), reading, RegisterCompany::of(file.company)));
    // Copied before the store is reopened, so that the lookup doesn't go through the earlier
    // expense pointer.
    const QUuid id = expense->id();
    file.reopen();
    const Expense* read
        = file.store().fetch<Expense>([&id](const Expense& e) { return e.id() == id; }).value(0);
    ASSERT_TRUE(read);
    // The amount shows that the reading was applied and saved, so the VAT of 0 below comes from
    // the franchise and not from a reading that was dropped.
    EXPECT_EQ(read->amountCents(), 2090);
    EXPECT_EQ(read->vatCents(), 0);
    EXPECT_FALSE(read->notes().contains(QStringLiteral("TVA"))) << qPrintable(read->notes());
}
