// A backup file chosen for a restore is kept open and read in pieces by the sheet's preview and by the
// restore: the same data as the file's bytes read whole, the same refusals, and a file changed after it
// was chosen is refused, never restored as it reads then.
#include "Data/ChosenBackup.h"

#include "BackupTestData.h"
#include "Data/BackupFile.h"
#include "Data/BackupReader.h"
#include "Data/BackupService.h"
#include "Data/views/BackupSheets.h"
#include "Data/views/CountText.h"
#include "Foundation/EncryptedArchive.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Store/StoreContext.h"
#include "Store/StoreCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Gives its bytes a few at a time, as a slow disk or a network folder may.
class Trickle final : public QIODevice {
public:
    Trickle(QByteArray bytes, qint64 step)
        : m_bytes(std::move(bytes))
        , m_step(step)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 size = std::min({maxSize, m_step, qint64(m_bytes.size()) - m_at});
        std::memcpy(data, m_bytes.constData() + m_at, size_t(size));
        m_at += size;
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_step;
    qint64 m_at = 0;
};

QByteArray fixtureFile()
{
    QFile file(QStringLiteral(TAVOLIN_FIXTURES_DIR "/backup/every-class.tavolinbackup"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray backupOf(StoreContext& context)
{
    const auto bytes = BackupService::encodeStore(context, QStringLiteral("2.0"));
    return bytes ? *bytes : QByteArray();
}

QByteArray canonical(const BackupDocument& document)
{
    const auto bytes = BackupFormat::encode(document);
    return bytes ? *bytes : QByteArray();
}

// The names of the clients a store holds, in its order.
QStringList clientNames(StoreContext& context)
{
    QStringList names;
    for (Client* client : context.fetch<Client>())
        names.append(client->name());
    return names;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file written an hour ago, as a backup chosen for a restore usually is: a write made after the choice
// gives it another modification time.
void makeOlder(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
}

// The restore sheet over `target` for the file at `path`, as the presenter makes it; the preview read.
std::unique_ptr<RestoreSheet> sheetFor(
    const QString& path, StoreContext& target, UserDefaults& defaults, const QString& password = {})
{
    BackupFile chosen;
    chosen.file = ChosenBackup::open(path).value_or(nullptr);
    if (!chosen.file) return nullptr;
    chosen.name = QStringLiteral("Tavolin.tavolinbackup");
    auto sheet = std::make_unique<RestoreSheet>(chosen, target, defaults, nullptr);
    QSignalSpy loaded(sheet.get(), &RestoreSheet::loadFinished);
    if (!password.isEmpty()) {
        sheet->passwordField()->setText(password);
        sheet->load();
    }
    if (!loaded.wait(20'000)) return nullptr;
    return sheet;
}

// Restores from the sheet; its error, if any.
std::optional<QString> restoreFrom(RestoreSheet& sheet)
{
    QSignalSpy finished(&sheet, &RestoreSheet::restoreFinished);
    sheet.restore();
    if (!finished.wait(20'000)) return QStringLiteral("the restore never ended");
    return sheet.error();
}

QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*restauration*")}, QDir::AllEntries | QDir::Hidden);
}

} // namespace

TEST(ChosenBackup, ADeviceReadInPiecesGivesWhatTheBytesGive)
{
    auto store = StoreContext::inMemory();
    fillStore(*store);
    const QByteArray written = backupOf(*store);
    ASSERT_FALSE(written.isEmpty());
    const QByteArray json = QJsonDocument(minimalDocument()).toJson(QJsonDocument::Compact);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a file of every class", written},
        {"the earlier writer's file", fixtureFile()},
        {"an older file, without digest", plainFile(json)},
        {"a truncated file", written.first(written.size() / 2)},
        {"the last byte missing", written.chopped(1)},
        {"bytes after the end", written + "x"},
        {"the header a bit off", QByteArray(written).replace("SAUVEGARDE", "SAUVEGARDF")},
        {"the header alone", BackupFormat::magic()},
        {"another file", "PK\x03\x04" + written.mid(4)},
        {"an empty file", QByteArray()},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const auto whole = BackupFormat::decode(sample.bytes);
        for (const qint64 step : {qint64(1), qint64(7), qint64(100'000), qint64(1) << 30}) {
            SCOPED_TRACE(step);
            Trickle device(sample.bytes, step);
            BackupFormat::RecordCollector collector;
            auto read = BackupFormat::decode(device, collector);
            ASSERT_EQ(bool(read), bool(whole));
            if (!whole) {
                EXPECT_EQ(read.error().kind, whole.error().kind);
                EXPECT_EQ(read.error().message(), whole.error().message());
                continue;
            }
            read->records = std::move(collector.records);
            EXPECT_EQ(canonical(*read), canonical(*whole));
        }
    }
}

// What the sheet shows and restores from a chosen file is what the file's bytes, read whole, give:
// a plain file, a sealed one, a file of the earlier writer.
TEST(ChosenBackup, TheSheetPreviewsAndRestoresTheChosenFileAsItsBytes)
{
    QTemporaryDir folder;
    auto source = StoreContext::inMemory();
    fillStore(*source);
    source->create<Client>(QStringLiteral("Cabinet Roux"));
    ASSERT_TRUE(source->save());
    const QByteArray plain = backupOf(*source);
    const auto sealed = EncryptedArchive::seal(plain, QStringLiteral("secret de l'atelier"), 1000);
    ASSERT_TRUE(sealed);
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray plain;
        QString password;
    } cases[] = {
        {"a plain file", plain, plain, {}},
        {"a sealed file", *sealed, plain, QStringLiteral("secret de l'atelier")},
        {"the earlier writer's file", fixtureFile(), fixtureFile(), {}},
    };
    int round = 0;
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const QString number = QString::number(++round);
        const QString expectedPath = folder.filePath(u"expected" + number);
        auto expected = std::move(*StoreContext::open(expectedPath));
        MemoryDefaults defaults;
        const auto reference = BackupService::restoreFile(sample.plain, *expected, defaults, {});
        ASSERT_TRUE(reference) << reference.error().message().toStdString();

        const QString file = folder.filePath(u"chosen" + number + u".tavolinbackup");
        ASSERT_TRUE(writeFile(file, sample.bytes));
        auto target = std::move(*StoreContext::open(folder.filePath(u"target" + number)));
        target->create<Client>(QStringLiteral("Ancien client"));
        ASSERT_TRUE(target->save());
        auto sheet = sheetFor(file, *target, defaults, sample.password);
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(sheet->backup()) << sheet->error().value_or(QString()).toStdString();
        const auto preview = BackupFormat::preview(sample.plain);
        ASSERT_TRUE(preview);
        EXPECT_EQ(CountText::joined(*sheet->backup()), CountText::joined(*preview));
        EXPECT_EQ(sheet->backup()->createdAt, preview->createdAt);
        EXPECT_EQ(restoreFrom(*sheet), std::nullopt);
        EXPECT_EQ(sheet->done(),
            QStringLiteral("Restauré : %1.")
                .arg(CountText::joined(reference->restored, CountText::Grouping::backup)));
        expectSameStores(*expected, *target);
        EXPECT_EQ(leftovers(folder.path()), QStringList());
    }
}

// A file written after it was chosen, in place, is refused as damaged, with the words a damaged file
// gets, whether the write came before the preview or between the preview and the restore; the store
// stays as it was and no new store is left behind.
TEST(ChosenBackup, AFileWrittenAfterItWasChosenIsRefusedAsDamaged)
{
    QTemporaryDir folder;
    auto source = StoreContext::inMemory();
    fillStore(*source);
    const QByteArray good = backupOf(*source);
    auto other = StoreContext::inMemory();
    other->create<Client>(QStringLiteral("Autre client"));
    ASSERT_TRUE(other->save());
    const QByteArray another = backupOf(*other);
    ASSERT_FALSE(good.isEmpty());
    ASSERT_FALSE(another.isEmpty());

    const auto truncate
        = [](const QString& path) { return QFile::resize(path, QFileInfo(path).size() * 2 / 3); };
    // One byte of the content changed, the size kept.
    const auto alter = [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.seek(file.size() / 2)) return false;
        const char byte = file.peek(1).at(0);
        return file.write(QByteArray(1, char(byte ^ 0x10))) == 1;
    };
    const auto append = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::Append) && file.write("\n") == 1;
    };
    // Another backup written over it, in place (a copy over it, a tool that rewrites it).
    const auto overwrite = [&](const QString& path) { return writeFile(path, another); };
    const struct {
        const char* name;
        std::function<bool(const QString&)> change;
    } cases[] = {
        {"truncated", truncate},
        {"a byte changed", alter},
        {"a byte added", append},
        {"another backup written over it", overwrite},
    };
    const QString damaged = BackupError{BackupError::damaged}.message();
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    auto target = std::move(*StoreContext::open(path));
    target->create<Client>(QStringLiteral("Ancien client"));
    ASSERT_TRUE(target->save());
    int round = 0;
    for (const auto& sample : cases) {
        for (const bool beforePreview : {true, false}) {
            SCOPED_TRACE(
                std::string(sample.name) + (beforePreview ? ", before the preview" : ", before the restore"));
            const QString file = folder.filePath(QStringLiteral("chosen%1.tavolinbackup").arg(++round));
            ASSERT_TRUE(writeFile(file, good));
            makeOlder(file);
            BackupFile chosen;
            chosen.file = ChosenBackup::open(file).value_or(nullptr);
            ASSERT_TRUE(chosen.file);
            if (beforePreview) {
                ASSERT_TRUE(sample.change(file));
            }
            MemoryDefaults defaults;
            RestoreSheet sheet(chosen, *target, defaults, nullptr);
            QSignalSpy loaded(&sheet, &RestoreSheet::loadFinished);
            ASSERT_TRUE(loaded.wait(20'000));
            if (beforePreview) {
                EXPECT_FALSE(sheet.backup());
                EXPECT_EQ(sheet.error(), damaged);
                continue;
            }
            ASSERT_TRUE(sheet.backup()) << sheet.error().value_or(QString()).toStdString();
            ASSERT_TRUE(sample.change(file));
            EXPECT_EQ(restoreFrom(sheet), BackupService::failureMessage(BackupError{BackupError::damaged}));
            EXPECT_FALSE(sheet.done());
            EXPECT_EQ(clientNames(*target), QStringList{QStringLiteral("Ancien client")});
            auto reopened = std::move(*StoreContext::open(path));
            EXPECT_EQ(clientNames(*reopened), QStringList{QStringLiteral("Ancien client")});
            EXPECT_EQ(leftovers(folder.path()), QStringList());
        }
    }
}

// Another file put in its place, a rename or a removal after the choice change nothing: the file chosen
// is the one restored, as the preview showed it.
TEST(ChosenBackup, AFileReplacedRenamedOrRemovedAfterTheChoiceRestoresWhatWasChosen)
{
    QTemporaryDir folder;
    auto source = StoreContext::inMemory();
    source->create<Client>(QStringLiteral("Boulangerie Martin"));
    ASSERT_TRUE(source->save());
    const QByteArray chosenBytes = backupOf(*source);
    auto other = StoreContext::inMemory();
    other->create<Client>(QStringLiteral("Autre client"));
    ASSERT_TRUE(other->save());
    const QByteArray otherBytes = backupOf(*other);

    const struct {
        const char* name;
        std::function<bool(const QString&)> change;
    } cases[] = {
        {"another backup put in its place",
            [&](const QString& path) {
                const QString beside = path + QStringLiteral(".new");
                return writeFile(beside, otherBytes)
                    && std::rename(qPrintable(beside), qPrintable(path)) == 0;
            }},
        {"renamed", [](const QString& path) { return QFile::rename(path, path + QStringLiteral(".old")); }},
        {"removed", [](const QString& path) { return QFile::remove(path); }},
    };
    int round = 0;
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const QString number = QString::number(++round);
        const QString file = folder.filePath(u"chosen" + number + u".tavolinbackup");
        ASSERT_TRUE(writeFile(file, chosenBytes));
        auto target = std::move(*StoreContext::open(folder.filePath(u"target" + number)));
        target->create<Client>(QStringLiteral("Ancien client"));
        ASSERT_TRUE(target->save());
        MemoryDefaults defaults;
        auto sheet = sheetFor(file, *target, defaults);
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(sheet->backup());
        ASSERT_TRUE(sample.change(file));
        EXPECT_EQ(restoreFrom(*sheet), std::nullopt);
        EXPECT_EQ(clientNames(*target), QStringList{QStringLiteral("Boulangerie Martin")});
    }
}
