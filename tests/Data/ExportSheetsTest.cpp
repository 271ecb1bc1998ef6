// The sheets of the password-protected export: their enabling rules, a wrong password, and what they
// hand to the export center.
#include "Data/views/ExportSheets.h"

#include "Data/Export/ExportService.h"
#include "Data/views/BackupSheets.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/UserDefaults.h"
#include "Model/Company.h"
#include "Shell/ExportCenter.h"
#include "SpecialFiles.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tavolin {
namespace {

// Saves a picture of the sheet to look at; it checks nothing itself. The events are processed
// between showing and grabbing so that layout and painting have caught up.
void grab(QWidget& sheet, const QString& name)
{
    sheet.show();
    QCoreApplication::processEvents();
    sheet.grab().save(testing::galleryPath(name));
}

TEST(EncryptedExportSheet, EnablesItsButtonOnlyForTwoEqualPasswordsOfEightCharacters)
{
    // The mismatch line has its own flag because it isn't the opposite of the button: two equal
    // but short passwords, or a confirmation still empty, leave the button off without any
    // reproach.
    struct Case {
        const char* name;
        QString password;
        QString confirmation;
        bool enabled;
        bool mismatch;
    };
    // The space case shows that the texts are compared untrimmed. The accent case has 8 characters
    // but 16 bytes in UTF-8, so a length taken in bytes would let four such letters through.
    const QList<Case> cases{
        {"seven characters", QStringLiteral("1234567"), QStringLiteral("1234567"), false, false},
        {"no confirmation yet", QStringLiteral("12345678"), QString(), false, false},
        {"a trailing space", QStringLiteral("12345678"), QStringLiteral("12345678 "), false, true},
        {"equal, eight characters", QStringLiteral("12345678"), QStringLiteral("12345678"), true, false},
        {"accents count once", QStringLiteral("éééééééé"), QStringLiteral("éééééééé"), true, false},
    };
    auto store = StoreContext::inMemory();
    // One sheet serves all the cases, so the button and the line must also go back when a later
    // case calls for it. Each case sets both fields before anything is checked.
    EncryptedExportSheet sheet(*store);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet.passwordField()->setText(c.password);
        sheet.confirmationField()->setText(c.confirmation);
        EXPECT_EQ(EncryptedExportSheet::canSubmit(c.password, c.confirmation), c.enabled);
        EXPECT_EQ(sheet.actionButton()->isEnabled(), c.enabled);
        // The sheet isn't shown yet, so isVisible() would be false for any of its children;
        // isHidden() reports the line's own state.
        EXPECT_EQ(!sheet.mismatchLine()->isHidden(), c.mismatch);
    }
    // Leaves the sheet in a state with the mismatch line showing, for the picture.
    sheet.passwordField()->setText(QStringLiteral("12345678"));
    sheet.confirmationField()->setText(QStringLiteral("1234567"));
    grab(sheet, QStringLiteral("export-encrypted-sheet.png"));
}

TEST(EncryptedExportSheet, WritesTheProtectedFileAndOffersItUnderTheDayName)
{
    auto store = StoreContext::inMemory();
    store->create<Company>()->setName(QStringLiteral("Atelier Durand"));
    // The export center is shared by the whole process. It is emptied here and again at the end,
    // so an offer from one test can't be mistaken for another's.
    ExportCenter::shared().setPending(std::nullopt);
    EncryptedExportSheet sheet(*store);
    sheet.show();
    sheet.passwordField()->setText(QStringLiteral("correct horse"));
    sheet.confirmationField()->setText(QStringLiteral("correct horse"));
    // Connected before the click, so the signal can't be missed.
    QSignalSpy finished(&sheet, &EncryptedExportSheet::finished);
    sheet.actionButton()->click();
    // Closed while it seals: the file is still offered once it is ready.
    EXPECT_TRUE(sheet.isWorking());
    EXPECT_EQ(sheet.actionButton()->text(), QStringLiteral("Chiffrement…"));
    EXPECT_FALSE(sheet.actionButton()->isEnabled());
    // The work runs on after the sheet is dismissed. Nothing is pending yet at this point; the
    // offer appears while the wait below runs the event loop.
    sheet.reject();
    EXPECT_FALSE(ExportCenter::shared().pending());
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished.first().first().toBool());
    const auto& pending = ExportCenter::shared().pending();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->name, ExportService::encryptedFileName(Instant::now()));
    // Opens the offered bytes with the same password, which proves that they are complete and not
    // merely present; inside must be the zip archive.
    const auto opened = ExportService::decryptExport(pending->file.contents, QStringLiteral("correct horse"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(ExportService::payloadKind(*opened), ExportService::PayloadKind::zipArchive);
    ExportCenter::shared().setPending(std::nullopt);
}

TEST(DecryptExportSheet, WrongPasswordStaysOpenAndTheRightOneOffersTheContentByItsKind)
{
    // The text at the start of the content marks it as a backup, and the sheet must work out the
    // name and extension of its offer from what it decrypts.
    const auto sealed = EncryptedArchive::seal(
        QByteArray("TAVOLIN-SAUVEGARDE-1\nbackup"), QStringLiteral("secret-1"), 1000);
    ASSERT_TRUE(sealed);
    ExportCenter::shared().setPending(std::nullopt);
    DecryptExportSheet sheet(*sealed);
    sheet.show();
    EXPECT_FALSE(sheet.actionButton()->isEnabled());
    // One character is enough to try a password here; the rule of eight applies only when a file
    // is being protected.
    sheet.passwordField()->setText(QStringLiteral("x"));
    EXPECT_TRUE(sheet.actionButton()->isEnabled());

    QSignalSpy finished(&sheet, &DecryptExportSheet::finished);
    sheet.actionButton()->click();
    ASSERT_TRUE(finished.wait(30000));
    // Taking the signal out of the spy leaves the list empty, so the check after the second
    // attempt reads the new result and not this one.
    EXPECT_FALSE(finished.takeFirst().first().toBool());
    EXPECT_EQ(sheet.errorLine()->text(), QStringLiteral("Mot de passe incorrect (ou fichier abîmé)."));
    // After a failure the password stays in its field and the sheet stays open, so the user can
    // correct it; nothing may be offered.
    EXPECT_EQ(sheet.passwordField()->text(), QStringLiteral("x"));
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_FALSE(ExportCenter::shared().pending());
    grab(sheet, QStringLiteral("export-decrypt-sheet.png"));

    // The second attempt uses the same sheet, which must still hold the sealed bytes after the
    // failed one.
    sheet.passwordField()->setText(QStringLiteral("secret-1"));
    sheet.actionButton()->click();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(finished.takeFirst().first().toBool());
    const auto& pending = ExportCenter::shared().pending();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->name, QStringLiteral("Tavolin sauvegarde déchiffrée.tavolinbackup"));
    EXPECT_EQ(pending->file.contents, QByteArray("TAVOLIN-SAUVEGARDE-1\nbackup"));
    ExportCenter::shared().setPending(std::nullopt);
}

} // namespace

// A device, a pipe or a folder chosen to be opened or restored is refused in words over the window,
// before anything is read from it: no sheet opens.
TEST(ChosenFiles, AnExportOrABackupThatIsNoRegularFileIsRefusedBeforeItIsRead)
{
    // The refusals are compared word for word, so the language is fixed whatever the machine uses.
    AppLanguage::Override french(AppLanguage::french);
    const tavolin::testing::SpecialFiles special;
    auto context = StoreContext::inMemory();
    MemoryDefaults defaults;
    for (const auto& [what, path] : special.all()) {
        const QString name = QFileInfo(path).fileName();
        // A new window for each path, so the alerts counted below belong to this path alone.
        QWidget window;
        BackupPresenter presenter(&window, context.get(), defaults, nullptr, [] {});
        presenter.choose(path);
        EXPECT_EQ(presenter.restoreSheet(), nullptr) << what;
        EXPECT_FALSE(BackupCenter::shared().file()) << what;
        EXPECT_EQ(DataExportActions::openEncryptedExport(&window, path), nullptr) << what;
        QStringList said;
        // Both refusals are alerts over the same window, found by the object name of their message
        // label. Exactly two are expected, the backup's first as it was chosen first, and each
        // names the file without its folder.
        for (const QLabel* message : window.findChildren<QLabel*>(QStringLiteral("alertMessage")))
            said << message->text();
        EXPECT_EQ(said,
            (QStringList{QStringLiteral("« %1 » n'est pas un fichier ordinaire : choisissez une sauvegarde "
                                        "enregistrée sur le disque.")
                             .arg(name),
                QStringLiteral("« %1 » n'est pas un fichier ordinaire : choisissez un export enregistré sur "
                               "le disque.")
                    .arg(name)}))
            << what;
    }
}

} // namespace tavolin
