// Files offered as receipts: what is kept (a PDF with pages, a picture that decodes, a supplier's
// e-invoice), what is refused and in which words, and files too large or missing.
#include "Accounting/Registers/ReceiptFiles.h"

#include "Documents/EInvoicing/EInvoiceReader.h"
#include "Foundation/HeifImages.h"
#include "Installed.h"
#include "ReceiptSamples.h"
#include "SpecialFiles.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Returns an empty array when the fixture can't be opened. The failure is only recorded and the
// caller goes on, because GoogleTest's ASSERT macros can't be used in a function that returns a
// value.
QByteArray fixture(const QString& name)
{
    QFile file(fixturePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The seed is fixed and the generator starts afresh on each call, so every run judges the same
// bytes, and a shorter array is the beginning of a longer one. A failing case can therefore be
// reproduced.
QByteArray randomBytes(qsizetype size)
{
    // The bytes start out undefined, which is fine only because the loop below overwrites every
    // one of them.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(20250314);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// A receipt whose PDF opens only with a password, as some suppliers send them.
QByteArray lockedPDF()
{
    EXPECT_TRUE(installed("qpdf", "qpdf"));
    // The folder and both PDFs in it disappear when the function returns, which is why the locked
    // file comes back as bytes and not as a path.
    QTemporaryDir folder;
    QFile plain(folder.filePath(QStringLiteral("plain.pdf")));
    EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write(receiptPDF(receiptLines(QStringLiteral("14/03/2025"))));
    // Closing writes out what is still buffered. Without it qpdf, a separate process, could find
    // an incomplete file.
    plain.close();
    const QString locked = folder.filePath(QStringLiteral("locked.pdf"));
    QProcess qpdf;
    // After --encrypt, qpdf expects the user password, the owner password and the key length, then
    // -- to end the encryption options. The user password must not be empty, or the PDF would open
    // without asking for one.
    qpdf.start(QStringLiteral("qpdf"),
        {QStringLiteral("--encrypt"), QStringLiteral("secret"), QStringLiteral("owner"),
            QStringLiteral("256"), QStringLiteral("--"), plain.fileName(), locked});
    // A qpdf that fails to start, takes more than 30 seconds or exits with an error fails here,
    // with its error output in the message.
    EXPECT_TRUE(qpdf.waitForFinished(30'000) && qpdf.exitCode() == 0)
        << qpdf.readAllStandardError().toStdString();
    QFile file(locked);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

// Each case goes through ReceiptFiles::refusal with its bytes and its name, and the whole answer
// is compared, so a changed word or space in a sentence fails the test.
TEST(ReceiptFiles, APDFAPictureOrAnEInvoiceIsKeptAndAnythingElseRefusedInWords)
{
    // Follows the file name in its guillemets, hence the leading space. It serves the contents
    // that are recognised as nothing readable, including an empty file.
    const QString notAReceipt
        = QStringLiteral(" n'est ni un PDF ni une image lisible : il n'est pas gardé comme justificatif.");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString name;
        // Empty means that the file is kept. Otherwise it is the exact sentence expected.
        std::optional<QString> refusal;
    };
    // Kept in a variable because two cases use it: whole, it is accepted; cut to its first half,
    // it must be called damaged, not merely unreadable.
    const QByteArray photo = pngBytes(receiptPicture({QStringLiteral("TOTAL 20,90")}));
    const Case cases[] = {
        {"a receipt's PDF", receiptPDF(receiptLines(QStringLiteral("14/03/2025"))),
            QStringLiteral("ticket.pdf"), {}},
        {"a photo", photo, QStringLiteral("ticket.png"), {}},
        {"a phone's HEIC photo", fixture(QStringLiteral("heic/photo.heic")), QStringLiteral("IMG_0001.HEIC"),
            {}},
        {"a supplier's e-invoice",
            fixture(QStringLiteral("third_party/einvoice-samples/CII/EN16931_Einfach.cii.xml")),
            QStringLiteral("facture.xml"), {}},
        {"4 KB of random bytes", randomBytes(4096), QStringLiteral("données.bin"),
            QStringLiteral("« données.bin »") + notAReceipt},
        {"plain text", QByteArray("Liste de courses\n- pain\n"), QStringLiteral("notes.txt"),
            QStringLiteral("« notes.txt »") + notAReceipt},
        {"XML that is no invoice", QByteArray("<?xml version=\"1.0\"?><commande><ligne/></commande>"),
            QStringLiteral("commande.xml"), QStringLiteral("« commande.xml »") + notAReceipt},
        {"a PDF's signature over nothing", QByteArray("%PDF-1.7\n") + randomBytes(2000),
            QStringLiteral("facture.pdf"), QStringLiteral("« facture.pdf »") + notAReceipt},
        {"a HEIC photo whose header claims more rows than it holds",
            fixture(QStringLiteral("heic/taller-header.heic")), QStringLiteral("IMG_0002.HEIC"),
            HeifImages::damagedMessage()},
        {"a PDF locked by a password", lockedPDF(), QStringLiteral("facture EDF.pdf"),
            QStringLiteral("« facture EDF.pdf » est protégé par un mot de passe et ne peut pas être lu : "
                           "enregistrez-en une copie sans mot de passe.")},
        {"nothing", QByteArray(), QStringLiteral("vide.pdf"), QStringLiteral("« vide.pdf »") + notAReceipt},
        {"a photo cut in half", photo.left(photo.size() / 2), QStringLiteral("ticket.png"),
            QStringLiteral("« ticket.png » est une image endommagée ou incomplète : elle ne peut pas être "
                           "lue et n'est pas gardée comme justificatif.")},
        {"a picture whose header claims 100 000 × 100 000 pixels",
            fixture(QStringLiteral("receipts/huge-header.png")), QStringLiteral("scan.png"),
            QStringLiteral(
                "« scan.png » annonce une image de 100\u202f000 × 100\u202f000 pixels, trop grande "
                "pour être lue : elle n'est pas gardée comme justificatif.")},
        // An e-invoice the reader refuses says the reader's reason.
        {"an e-invoice with an external entity", fixture(QStringLiteral("receipts/external-entity.xml")),
            QStringLiteral("facture.xml"),
            QStringLiteral("« facture.xml » n'est pas gardé comme justificatif. ")
                + message(EInvoiceError::doctypeRefused)},
        {"an e-invoice of 12 000 billion euros", fixture(QStringLiteral("receipts/amount-out-of-range.xml")),
            QStringLiteral("facture.xml"),
            QStringLiteral("« facture.xml » n'est pas gardé comme justificatif. ")
                + message(EInvoiceError::implausibleAmounts)},
        {"an e-invoice nested 200 deep",
            "<Invoice>" + QByteArray("<a>").repeated(200) + QByteArray("</a>").repeated(200) + "</Invoice>",
            QStringLiteral("facture.xml"),
            QStringLiteral("« facture.xml » n'est pas gardé comme justificatif. ")
                + message(EInvoiceError::tooComplex)},
    };
    // EXPECT rather than ASSERT, so that one wrong answer doesn't hide the cases after it.
    for (const Case& c : cases)
        EXPECT_EQ(ReceiptFiles::refusal(c.bytes, c.name), c.refusal) << c.what;
}

TEST(ReceiptFiles, AFileIsReadWholeWithinTheLimitOrSaysWhyNot)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("ticket.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Eight bytes that make no usable PDF, yet they are read back unchanged: read looks at whether
    // a file can be taken in, and judging its content is left to refusal.
    file.write("%PDF-1.4");
    file.close();
    // A failed read turns into an empty array here, so it shows up as a mismatch instead of
    // reaching for a value that isn't there.
    EXPECT_EQ(ReceiptFiles::read(file.fileName()).value_or(QByteArray()), QByteArray("%PDF-1.4"));

    // Refused from its size alone: the file is not read (a hole on disk, nothing written).
    QFile large(folder.filePath(QStringLiteral("scan.tif")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // One byte over the limit, so the test follows the constant if it changes. The message checked
    // below spells out 50 Mo and would have to change with it.
    ASSERT_TRUE(large.resize(ReceiptFiles::maximumBytes + 1));
    large.close();
    const auto tooLarge = ReceiptFiles::read(large.fileName());
    // Stops the test if the read succeeded, since asking an expected that holds a value for its
    // error is undefined.
    ASSERT_FALSE(tooLarge);
    EXPECT_EQ(tooLarge.error().message(), QStringLiteral("le fichier dépasse 50 Mo"));

    const auto absent = ReceiptFiles::read(folder.filePath(QStringLiteral("absent.pdf")));
    ASSERT_FALSE(absent);
    // Only the presence of an explanation is checked, not its wording.
    EXPECT_FALSE(absent.error().message().isEmpty());

    // A device, a pipe or a folder dropped or chosen is refused before anything is read from it.
    const tavolin::testing::SpecialFiles special;
    // A check made only after opening could hang on a pipe, as opening one for reading waits for a
    // writer.
    for (const auto& [what, path] : special.all()) {
        const auto refused = ReceiptFiles::read(path);
        ASSERT_FALSE(refused) << what;
        EXPECT_EQ(refused.error().message(), QStringLiteral("ce n'est pas un fichier ordinaire")) << what;
    }
}
