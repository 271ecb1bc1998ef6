/*
 * Checks how a rendered PDF becomes an export and how the export sheet previews it, shares it and
 * saves it. Bytes from the table renderer pass through PDFExport::make, which turns failed or
 * empty renders into errors, and the resulting export is handed to a sheet. The sheet loads its
 * pages in the background, so page counts are read after the workers settle. Sharing writes a copy
 * into a folder named after the export's id, and that folder lasts until the sheet is rejected or
 * destroyed. Saving goes through the sheet and then its presenter, and leaves either a failure
 * message or a success message with an alert card.
 */
#include "Documents/views/PDFExportSheet.h"

#include "Documents/Rendering/TablePDF.h"
#include "Documents/views/PDFPreview.h"
#include "Settling.h"
#include "Shell/ExportPresenter.h"
#include "TestSupport.h"
#include "UI/KeyboardAccess.h"
#include "UI/PremiumAlert.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Renders a real two-column table whose 30 rows run onto a second page, which is why the preview
// test expects a page count of 2. The dates are fixed, so the content does not depend on the day
// of the run.
QByteArray tablePdf()
{
    ReportTable table;
    table.title = QStringLiteral("Livre des recettes");
    table.subtitle = QStringLiteral("2026");
    table.columns = {{QStringLiteral("Date"), 0.3, false}, {QStringLiteral("Montant"), 0.7, true}};
    for (int i = 0; i < 30; ++i)
        table.rows.append({QStringLiteral("02/03/2026"), QStringLiteral("%1,00 €").arg(i)});
    return *TablePDF::render(table, QStringLiteral("Atelier Durand"), QDate(2026, 3, 2));
}

// Finds the label by its text, comparing each child label with the sheet's current message. The
// result is null both when the sheet has no message and when no label shows it, so a non-null
// result proves the message reached the screen.
QLabel* messageLabel(const PDFExportSheet& sheet)
{
    for (QLabel* label : sheet.findChildren<QLabel*>()) {
        if (sheet.message() && label->text() == *sheet.message()) return label;
    }
    return nullptr;
}

} // namespace

TEST(PDFExport, AFailedOrEmptyRenderIsNeverAnExport)
{
    // A render error passes through make unchanged, while empty bytes, which carry no error of
    // their own, are reported as drawingFailed.
    EXPECT_EQ(PDFExport::make(std::unexpected(RenderError::finishingFailed), QStringLiteral("a.pdf")).error(),
        RenderError::finishingFailed);
    EXPECT_EQ(PDFExport::make(QByteArray(), QStringLiteral("a.pdf")).error(), RenderError::drawingFailed);
    const auto made = PDFExport::make(QByteArray("%PDF-1.4"), QStringLiteral("a.pdf"));
    ASSERT_TRUE(made);
    // The folder name is derived from the export's id, without braces and in upper case, so it can
    // be computed before anything is written to disk.
    EXPECT_EQ(made->sharingFolderName(),
        QStringLiteral("partage-") + made->id.toString(QUuid::WithoutBraces).toUpper());
}

TEST(PDFExportSheet, ShowsThePagesAndKeepsAPrivateCopyPerExport)
{
    SpringValue::setAnimationsEnabled(false);
    QTemporaryDir runtime;
    // Set before any sheet exists and unset at the end of the test, so that the temporary path
    // does not stay in the environment of tests run later in the same process.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    const QByteArray pdf = tablePdf();
    PDFExportSheet first(*PDFExport::make(pdf, QStringLiteral("Livre des recettes.pdf")));
    PDFExportSheet second(*PDFExport::make(pdf, QStringLiteral("Livre des recettes.pdf")));
    EXPECT_EQ(first.size(), QSize(680, 860));
    // Before the copy is written only the export button shows.
    EXPECT_FALSE(first.showInFolderButton()->isVisibleTo(&first));
    EXPECT_EQ(sheetConfirm(&first), first.exportButton()) << "Return exports";
    // The preview loads on a worker; reading the page count before it settles could see a document
    // that is not there yet.
    ASSERT_TRUE(tavolin::testing::workersSettle([&] { return first.preview()->isLoading(); }));
    EXPECT_EQ(first.preview()->pageCount(), 2);

    first.shareFile();
    second.shareFile();
    ASSERT_TRUE(first.sharedPath());
    ASSERT_TRUE(second.sharedPath());
    // Both exports hold the same bytes and the same file name. Only their ids differ, and that
    // alone has to keep the two copies apart.
    EXPECT_NE(*first.sharedPath(), *second.sharedPath());
    EXPECT_EQ(QFileInfo(*first.sharedPath()).fileName(), QStringLiteral("Livre des recettes.pdf"));
    EXPECT_EQ(QFileInfo(*first.sharedPath()).dir().dirName(), first.exported().sharingFolderName());
    // In Qt's permission flags the mask 0x0077 covers read, write and execute for group and
    // others, so a zero result means that only the owner has access.
    EXPECT_EQ(QFileInfo(*first.sharedPath()).permissions() & 0x0077, 0);
    QFile copy(*first.sharedPath());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), pdf);
    EXPECT_TRUE(first.showInFolderButton()->isVisibleTo(&first));

    first.show();
    QApplication::processEvents();
    // QPixmap::save does not create directories, so the gallery folder has to exist before the
    // picture is written.
    QDir().mkpath(QDir::currentPath() + QStringLiteral("/gallery"));
    first.grab().save(QDir::currentPath() + QStringLiteral("/gallery/pdf-export-sheet.png"));

    // Closing a sheet, or deleting it, takes its copy away and no other.
    const QString firstFolder = QFileInfo(*first.sharedPath()).absolutePath();
    first.reject();
    EXPECT_FALSE(QFileInfo::exists(firstFolder));
    EXPECT_FALSE(first.sharedPath());
    EXPECT_FALSE(first.showInFolderButton()->isVisibleTo(&first));
    EXPECT_TRUE(QFileInfo::exists(*second.sharedPath()));
    // Declared outside the block so that the path outlives the third sheet, whose destruction
    // alone must remove the folder.
    QString thirdFolder;
    {
        PDFExportSheet third(*PDFExport::make(pdf, QStringLiteral("Livre des recettes.pdf")));
        third.shareFile();
        ASSERT_TRUE(third.sharedPath());
        thirdFolder = QFileInfo(*third.sharedPath()).absolutePath();
    }
    EXPECT_FALSE(QFileInfo::exists(thirdFolder));
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST(PDFExportSheet, EachSaveReplacesTheMessageAndItsColour)
{
    QTemporaryDir folder;
    PDFExportSheet sheet(*PDFExport::make(tablePdf(), QStringLiteral("Rapport.pdf")));
    sheet.save();
    // The parent folders do not exist inside the temporary folder, which makes the write fail.
    sheet.presenter()->save(folder.filePath(QStringLiteral("missing/folder/Rapport.pdf")));
    ASSERT_TRUE(sheet.message());
    EXPECT_TRUE(sheet.failed());
    EXPECT_TRUE(sheet.message()->startsWith(QStringLiteral("Échec de l'enregistrement : ")));
    ASSERT_TRUE(messageLabel(sheet));
    EXPECT_FALSE(sheet.findChild<PremiumAlertCard*>()) << "a failure is no export";

    sheet.save();
    sheet.presenter()->save(folder.filePath(QStringLiteral("Rapport.pdf")));
    // The same sheet is used again after the failure: a successful save must clear the failed
    // state as well as replace the text.
    EXPECT_FALSE(sheet.failed());
    EXPECT_EQ(sheet.message(), QStringLiteral("Enregistré : Rapport.pdf"));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("Rapport.pdf"))));
    // Over the sheet: where it went.
    auto* done = sheet.findChild<PremiumAlertCard*>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->request().title, QStringLiteral("Export terminé"));
    EXPECT_TRUE(done->request().message.value_or(QString()).startsWith(
        QStringLiteral("« Rapport.pdf » est enregistré dans le dossier ")));
}

TEST(PDFExportSheet, UnreadableBytesShowAMessageInsteadOfPages)
{
    // Built directly instead of through make. The bytes are not empty, so the trouble only appears
    // when the preview tries to read them as a PDF.
    PDFExportSheet sheet(PDFExport{QUuid::createUuid(), QByteArray("not a pdf"), QStringLiteral("x.pdf")});
    ASSERT_TRUE(tavolin::testing::workersSettle([&] { return sheet.preview()->isLoading(); }));
    EXPECT_EQ(sheet.preview()->pageCount(), 0);
    bool shown = false;
    for (QLabel* label : sheet.findChildren<QLabel*>())
        shown = shown || label->text() == QStringLiteral("Ce PDF ne peut pas être affiché.");
    EXPECT_TRUE(shown);
}
