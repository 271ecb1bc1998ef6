// The export center and its save dialog: requests, content types, outcomes and atomic writes.
#include "Shell/ExportPresenter.h"

#include "Foundation/AppLanguage.h"
#include "Shell/ExportCenter.h"
#include "TestSupport.h"
#include "UI/PremiumAlert.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Export : ::testing::Test {
    void SetUp() override
    {
        ExportCenter::shared().setPending(std::nullopt);
        ASSERT_TRUE(folder.isValid());
    }
    QTemporaryDir folder;
    QWidget window;
    ExportCenter& center = ExportCenter::shared();
};

} // namespace

TEST_F(Export, ExtensionsGiveTheirContentTypes)
{
    const std::pair<const char*, const char*> table[] = {
        {"csv", "text/csv"},
        {"pdf", "application/pdf"},
        {"zip", "application/zip"},
        {"txt", "text/plain"},
        {"tavolinbackup", "application/octet-stream"},
    };
    for (const auto& [extension, type] : table)
        EXPECT_EQ(ExportCenter::contentType(QString::fromLatin1(extension)), QString::fromLatin1(type))
            << extension;
}

TEST_F(Export, ALaterRequestReplacesTheWaitingOne)
{
    ExportCenter::exportData("a", QStringLiteral("Registre 2025.csv"), QStringLiteral("csv"));
    const QUuid first = center.pending()->id;
    ExportCenter::exportData("b", QStringLiteral("Facture.pdf"), QStringLiteral("pdf"));
    ASSERT_TRUE(center.pending());
    EXPECT_NE(center.pending()->id, first);
    EXPECT_EQ(center.pending()->name, QStringLiteral("Facture.pdf"));
    EXPECT_EQ(center.pending()->type, QStringLiteral("application/pdf"));
    EXPECT_EQ(center.pending()->file.contents, QByteArray("b"));
}

TEST_F(Export, SavingWritesTheBytesAndRecordsTheOutcome)
{
    AppLanguage::Override french(AppLanguage::french);
    ExportPresenter presenter(&window, center);
    center.setLastMessage(QStringLiteral("avant"));
    ExportCenter::exportData("contenu", QStringLiteral("Livre.csv"), QStringLiteral("csv"));
    ASSERT_NE(presenter.dialog(), nullptr);
    presenter.dialog()->reject();
    EXPECT_FALSE(center.pending()) << "cancelling clears the request";
    EXPECT_EQ(center.lastMessage(), QStringLiteral("avant")) << "and leaves the last outcome";

    ExportCenter::exportData("contenu", QStringLiteral("Livre.csv"), QStringLiteral("csv"));
    const QString chosen = folder.filePath(QStringLiteral("Livre des recettes.csv"));
    QSignalSpy messages(&center, &ExportCenter::lastMessageChanged);
    presenter.dialog()->selectFile(chosen);
    QMetaObject::invokeMethod(presenter.dialog(), "accept");
    EXPECT_EQ(readAll(chosen), QByteArray("contenu"));
    EXPECT_EQ(center.lastMessage(), QStringLiteral("Enregistré : Livre des recettes.csv"));
    EXPECT_FALSE(center.pending());
    EXPECT_EQ(messages.count(), 1);

    ExportCenter::exportData("nouveau", QStringLiteral("Livre.csv"), QStringLiteral("csv"));
    presenter.save(chosen);
    EXPECT_EQ(readAll(chosen), QByteArray("nouveau"));
    EXPECT_EQ(messages.count(), 1) << "the same text again is no change";
}

TEST_F(Export, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    AppLanguage::Override french(AppLanguage::french);
    ExportPresenter presenter(&window, center);
    ExportCenter::exportData("x", QStringLiteral("FEC.txt"), QStringLiteral("txt"));
    presenter.save(folder.filePath(QStringLiteral("missing/sub/FEC.txt")));
    ASSERT_TRUE(center.lastMessage());
    EXPECT_TRUE(center.lastMessage()->startsWith(QStringLiteral("Échec de l'enregistrement : ")));
    EXPECT_FALSE(center.pending());

    QDir(folder.path()).mkdir(QStringLiteral("locked"));
    const QString kept = folder.filePath(QStringLiteral("locked/old.txt"));
    QFile old(kept);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("ancien");
    old.close();
    QFile::setPermissions(
        folder.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ExportCenter::exportData("nouveau", QStringLiteral("old.txt"), QStringLiteral("txt"));
    presenter.save(kept);
    QFile::setPermissions(folder.filePath(QStringLiteral("locked")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (readAll(kept) != QByteArray("nouveau")) { // root may write anyway
        EXPECT_EQ(readAll(kept), QByteArray("ancien"));
        EXPECT_TRUE(center.lastMessage()->startsWith(QStringLiteral("Échec")));
    }
}

TEST_F(Export, AFolderIsReadAtOnceAndSavedUnderItsName)
{
    const QString source = folder.filePath(QStringLiteral("Export lisible"));
    QDir().mkpath(source + QStringLiteral("/Factures"));
    QFile file(source + QStringLiteral("/Factures/F-2025-0001.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    file.close();

    ASSERT_TRUE(ExportCenter::exportFolder(source));
    ASSERT_TRUE(center.pending());
    EXPECT_EQ(center.pending()->name, QStringLiteral("Export lisible"));
    EXPECT_EQ(center.pending()->type, QStringLiteral("inode/directory"));
    QDir(source).removeRecursively();

    ExportPresenter presenter(&window, center);
    const QString destination = folder.filePath(QStringLiteral("Copie"));
    presenter.save(destination);
    EXPECT_EQ(readAll(destination + QStringLiteral("/Factures/F-2025-0001.pdf")), QByteArray("%PDF"));

    const auto missing = ExportCenter::exportFolder(folder.filePath(QStringLiteral("absent")));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), ExportError::folderUnreadable);
    EXPECT_FALSE(center.pending());
}

TEST_F(Export, EveryFileIsOfferedAndSavedWithItsExtension)
{
    const struct {
        const char* name;
        const char* extension;
        const char* expected;
    } names[] = {
        {"732829320FEC20261231", "txt", "732829320FEC20261231.txt"},
        {"732829320FEC20261231.txt", "txt", "732829320FEC20261231.txt"},
        {"Tavolin – exercice 2026 – pour l'expert-comptable", "zip", "Tavolin – exercice 2026 – pour l'expert-comptable.zip"},
        {"Relevé 01.12.2026", "csv", "Relevé 01.12.2026.csv"},
        {"Facture.PDF", "pdf", "Facture.PDF"},
        {"rapport.pdf", "csv", "rapport.pdf.csv"},
        {"Export lisible", "", "Export lisible"},
    };
    for (const auto& test : names)
        EXPECT_EQ(ExportCenter::nameWithExtension(QString::fromUtf8(test.name), QString::fromLatin1(test.extension)),
            QString::fromUtf8(test.expected));

    ExportPresenter presenter(&window, center);
    ExportCenter::exportData("fec", QStringLiteral("732829320FEC20261231"), QStringLiteral("txt"));
    ASSERT_TRUE(center.pending());
    EXPECT_EQ(center.pending()->name, QStringLiteral("732829320FEC20261231.txt"));
    EXPECT_EQ(presenter.dialog()->defaultSuffix(), QStringLiteral("txt"));

    // The program's own dialog adds it to a name typed without it.
    presenter.dialog()->selectFile(folder.filePath(QStringLiteral("mon fec")));
    QMetaObject::invokeMethod(presenter.dialog(), "accept");
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("mon fec.txt"))), QByteArray("fec"));

    // A desktop's dialog may hand the name back bare.
    ExportCenter::exportData("zip", QStringLiteral("Pour l'expert-comptable"), QStringLiteral("zip"));
    presenter.choose(folder.filePath(QStringLiteral("dossier")));
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("dossier.zip"))), QByteArray("zip"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("dossier"))));
}

TEST_F(Export, AnotherFileUnderTheCompletedNameIsReplacedOnlyWhenTheUserSaysSo)
{
    AppLanguage::Override french(AppLanguage::french);
    const QString existing = folder.filePath(QStringLiteral("registre.csv"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ancien");
    file.close();
    ExportPresenter presenter(&window, center);
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "kept");
        ExportCenter::exportData("nouveau", QStringLiteral("Registre"), QStringLiteral("csv"));
        presenter.choose(folder.filePath(QStringLiteral("registre")));
        EXPECT_EQ(readAll(existing), QByteArray("ancien")) << "nothing written before the answer";
        auto* card = window.findChild<PremiumAlertCard*>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->request().title, QStringLiteral("Remplacer « registre.csv » ?"));
        (replace ? static_cast<QAbstractButton*>(card->confirmButton()) : card->cancelButton())->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(readAll(existing), replace ? QByteArray("nouveau") : QByteArray("ancien"));
        EXPECT_FALSE(center.pending());
        EXPECT_FALSE(window.findChild<PremiumAlertCard*>()) << "the question went with the answer";
    }
}
