// Receipt files: stored names, the start-up import of older receipt files, previews, and names from
// outside that try to leave their folder.
#include "Store/AttachmentFiles.h"

#include "Model/Attachment.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "RawStore.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tavolin;

namespace {

// Checks how AttachmentFiles moves receipt bytes between files on disk, Attachment records and
// preview files. The fixture gives each test a fresh store in memory and a temporary folder, with
// the receipt folder one level below it, so that a file beside that folder can stand for one that
// must not be reached. Tests of the import write files, create expenses that name them, save, and
// then run the import, so that its own effect on the store can be told from theirs. Where a
// restart matters, the store in memory is replaced by one on disk.
class Receipts : public ::testing::Test {
protected:
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    QTemporaryDir folder;
    // Only a path: the folder exists once writeFile has put something in it.
    QString receipts() const { return folder.filePath(QStringLiteral("Justificatifs")); }

    // Creates the missing parent folders first. The file is closed when the helper returns, so its
    // bytes can be read straight afterwards.
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The new expense is only a pending change until the test saves the context.
    Expense* expense(const QString& fileName, const std::optional<QString>& originalName = std::nullopt)
    {
        Expense* made = context->create<Expense>();
        made->setAttachmentFileName(fileName);
        made->setAttachmentOriginalName(originalName);
        return made;
    }
};

} // namespace

TEST_F(Receipts, AStoredNameIsANewUuidAndTheLowerCasedExtension)
{
    // Anchored at the start only, because an extension may follow. The groups of 8, 4, 4, 4 and 12
    // digits with four hyphens make 36 characters, which is why the extension is read from
    // position 36 below.
    const QRegularExpression uuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"));
    // Only the last suffix counts: archive.tar.gz keeps .gz, and a name without a dot gets no
    // extension at all.
    const std::pair<const char*, const char*> cases[]
        = {{"Facture.PDF", ".pdf"}, {"scan", ""}, {"archive.tar.gz", ".gz"}};
    for (const auto& [original, extension] : cases) {
        const QString name
            = AttachmentFiles::storeAttachment("octets", QString::fromLatin1(original), *context);
        EXPECT_TRUE(uuid.match(name).hasMatch()) << name.toStdString();
        EXPECT_EQ(name.mid(36), QString::fromLatin1(extension));
        // The record is found without a save in between, so fetch also sees pending records.
        ASSERT_NE(AttachmentFiles::fetch(name, *context), nullptr);
        EXPECT_EQ(AttachmentFiles::fetch(name, *context)->originalName(), QString::fromLatin1(original));
    }
    EXPECT_EQ(AttachmentFiles::fetch(QStringLiteral("absent.pdf"), *context), nullptr);
}

TEST_F(Receipts, TheStartUpImportMakesOneRecordPerReceiptFileAndSkipsNamesFromOutside)
{
    writeFile(receipts() + QStringLiteral("/recu.pdf"), "PDF");
    writeFile(folder.filePath(QStringLiteral("secret.txt")), "secret");
    // Two expenses name this file, but only this one knows the original name, which the single
    // record must carry.
    expense(QStringLiteral("recu.pdf"), QStringLiteral("Reçu de mars.pdf"));
    expense(QStringLiteral("recu.pdf")); // the same file: found among the records made in this pass
    // An expense whose file is missing is passed over and does not make the import fail.
    expense(QStringLiteral("manquant.pdf"));
    // A pipe put in the folder under a receipt's name is no receipt: nothing waits for it to be written.
    ASSERT_EQ(::mkfifo(QFile::encodeName(receipts() + QStringLiteral("/tube.pdf")).constData(), 0600), 0);
    expense(QStringLiteral("tube.pdf"));
    // The first of these names leads to the existing secret.txt, so following it would raise the
    // number of imported records above one.
    for (const char* hostile : {"../secret.txt", "/etc/passwd", "..", ".", ".cache", "sous/recu.pdf"})
        expense(QString::fromLatin1(hostile));
    // Saved beforehand, so that the later hasChanges check speaks of the import alone.
    ASSERT_TRUE(context->save());
    // Ten expenses yield one record: two share recu.pdf, one has no file, one names the pipe and
    // six have refused names.
    EXPECT_EQ(AttachmentFiles::importAttachmentFiles(*context, receipts()), 1);
    ASSERT_EQ(context->count<Attachment>(), 1);
    const Attachment* made = context->fetch<Attachment>().first();
    EXPECT_EQ(made->fileName(), u"recu.pdf");
    EXPECT_EQ(made->originalName(), u"Reçu de mars.pdf");
    EXPECT_EQ(made->data(), QByteArray("PDF"));
    // The import saves its own records and leaves nothing pending for the caller.
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(AttachmentFiles::importAttachmentFiles(*context, receipts()), 0);

    // A link inside the folder that points outside it is not followed.
    ASSERT_TRUE(
        QFile::link(folder.filePath(QStringLiteral("secret.txt")), receipts() + QStringLiteral("/lien.pdf")));
    // The name itself is harmless, so the check has to consider where the link leads and not just
    // how the name is spelled.
    EXPECT_FALSE(AttachmentFiles::pathInside(receipts(), QStringLiteral("lien.pdf")));
    EXPECT_TRUE(AttachmentFiles::pathInside(receipts(), QStringLiteral("recu.pdf")));
}

TEST_F(Receipts, EachStartImportsTheReceiptFolderOnceAndNeverASecondCopy)
{
    const QString store = folder.filePath(QStringLiteral("Zurevi.store"));
    writeFile(receipts() + QStringLiteral("/a.pdf"), "A");
    writeFile(receipts() + QStringLiteral("/b.jpg"), "B");
    {
        context = std::move(*StoreContext::open(store));
        expense(QStringLiteral("a.pdf"));
        expense(QStringLiteral("b.jpg"));
        ASSERT_TRUE(context->save());
        EXPECT_EQ(AttachmentFiles::importAttachmentFiles(*context, receipts()), 2);
    }
    for (int start = 2; start <= 3; ++start) {
        // The right side runs first: the new context is opened before the assignment lets go of
        // the previous one.
        context = std::move(*StoreContext::open(store));
        EXPECT_EQ(AttachmentFiles::importAttachmentFiles(*context, receipts()), 0) << "start " << start;
        EXPECT_EQ(context->count<Attachment>(), 2);
    }
    // Records that cannot be read are not "none": nothing is imported again on top of them.
    context.reset();
    // The store was closed just before, so the context opened next has to read the damaged page
    // from the file.
    tavolin::testing::zeroPageOf(store, "Attachment");
    context = std::move(*StoreContext::open(store));
    // The answer is a successful zero. Taking the unreadable table for an empty one would have
    // imported a.pdf and b.jpg a second time.
    EXPECT_EQ(AttachmentFiles::importAttachmentFiles(*context, receipts()), 0);
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(Receipts, AFailedSaveOfTheImportLeavesNothingForALaterSave)
{
    writeFile(receipts() + QStringLiteral("/recu.pdf"), "PDF");
    expense(QStringLiteral("recu.pdf"));
    ASSERT_TRUE(context->save());
    // A pending change that no save can write.
    Client outsider;
    // The client was never created in this context, so a document that refers to it makes every
    // save fail until the document is removed.
    Document* broken = context->create<Document>();
    broken->setClient(&outsider);

    // The import saves the whole context, so the unrelated broken document makes it fail too.
    const auto failed = AttachmentFiles::importAttachmentFiles(*context, receipts());
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error(), StoreError::referenceOutsideStore);
    // The record made before the failed save has to be taken out again, or the save below would
    // write it without the import being asked for.
    EXPECT_EQ(context->count<Attachment>(), 0);

    context->remove(broken);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(context->count<Attachment>(), 0) << "the later save wrote no half of the import";
    // The failure leaves no mark behind: the same file is imported normally on the next attempt.
    EXPECT_EQ(AttachmentFiles::importAttachmentFiles(*context, receipts()), 1);
}

TEST_F(Receipts, APreviewGoesToAFolderOfItsOwnUnderItsDisplayName)
{
    const QString name = AttachmentFiles::storeAttachment("image", QStringLiteral("photo.png"), *context);
    const auto first = AttachmentFiles::writeAttachmentFile(
        name, QStringLiteral("Reçu 03/2025.pdf"), *context, receipts());
    // An empty display name falls back to the stored name.
    const auto second = AttachmentFiles::writeAttachmentFile(name, QString(), *context, receipts());
    ASSERT_TRUE(first && second);
    // The slash would split the name into a folder and a file, so it becomes a hyphen.
    EXPECT_EQ(QFileInfo(*first).fileName(), u"Reçu 03-2025.pdf");
    EXPECT_EQ(QFileInfo(*second).fileName(), name);
    // A folder for each preview keeps two receipts with the same display name from overwriting
    // each other.
    EXPECT_NE(QFileInfo(*first).path(), QFileInfo(*second).path());
    // Neither the group nor other users may read the preview, as a receipt is private to its
    // owner.
    EXPECT_EQ(QFileInfo(*first).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // Used as it stands, this display name would point to the parent folder; the preview must
    // still end up below previewFolder().
    const auto dots = AttachmentFiles::writeAttachmentFile(name, QStringLiteral(".."), *context, receipts());
    ASSERT_TRUE(dots);
    EXPECT_TRUE(QFileInfo(*dots).path().startsWith(AttachmentFiles::previewFolder()));
    // With no record, the file of an older release; with neither, nothing.
    writeFile(receipts() + QStringLiteral("/ancien.pdf"), "ancien");
    const auto old
        = AttachmentFiles::writeAttachmentFile(QStringLiteral("ancien.pdf"), {}, *context, receipts());
    ASSERT_TRUE(old);
    QFile file(*old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("ancien"));
    EXPECT_FALSE(
        AttachmentFiles::writeAttachmentFile(QStringLiteral("../ancien.pdf"), {}, *context, receipts()));
    EXPECT_FALSE(
        AttachmentFiles::writeAttachmentFile(QStringLiteral("absent.pdf"), {}, *context, receipts()));
    // Previews are written outside the fixture's temporary folder, which therefore does not remove
    // them.
    for (const auto& preview : {first, second, dots, old})
        QDir(QFileInfo(*preview).path()).removeRecursively();
}

TEST_F(Receipts, APreviewOfAReceiptWhoseNameIsTooLongForTheDiskIsWrittenUnderAShorterOne)
{
    // A backup made elsewhere may carry any name: 307 bytes here, more than a disk holds in one.
    const QString longName = QString(140, QChar(u'é')) + QStringLiteral(" facture du fournisseur.pdf");
    // The limit is counted in bytes: each é takes two in UTF-8, so these 167 characters would pass
    // a check that counted characters.
    ASSERT_GT(longName.toUtf8().size(), 255);
    const QString name = AttachmentFiles::storeAttachment("%PDF-1.4", longName, *context);
    const auto preview = AttachmentFiles::writeAttachmentFile(name, longName, *context, receipts());
    ASSERT_TRUE(preview);
    const QFileInfo written(*preview);
    EXPECT_LE(written.fileName().toUtf8().size(), 255);
    EXPECT_TRUE(written.fileName().startsWith(u"ééé"));
    // The cut has to spare the extension, by which the system chooses the program that opens the
    // file.
    EXPECT_TRUE(written.fileName().endsWith(u".pdf"));
    EXPECT_TRUE(AttachmentFiles::pathInside(written.path(), written.fileName()));
    EXPECT_TRUE(written.path().startsWith(AttachmentFiles::previewFolder()));
    QFile file(*preview);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the name is shortened; the contents stay whole.
    EXPECT_EQ(file.readAll(), QByteArray("%PDF-1.4"));
    QDir(written.path()).removeRecursively();
}
