/*
 * Keeps receipts as Attachment records and turns them back into files when one is to be previewed.
 * Records are made by storeAttachment, which leaves the save to its caller, and by
 * importAttachmentFiles, which saves its own. writeAttachmentFile looks for a record first and
 * then for a file in the folder. Names that come from stored data go through pathInside before
 * they serve as a path.
 */
#include "Store/AttachmentFiles.h"

#include "Foundation/ChosenFile.h"
#include "Foundation/FileNames.h"
#include "Model/Attachment.h"
#include "Model/Expense.h"
#include "Store/StoreContext.h"
#include "Store/StoreFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

namespace tavolin {

namespace AttachmentFiles {

namespace {

QString uuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

std::optional<QByteArray> readFile(const QString& path)
{
    auto bytes = ChosenFile::read(path, largestFileBytes);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

QString storeAttachment(const QByteArray& data, const QString& originalName, StoreContext& context)
{
    const qsizetype dot = originalName.lastIndexOf(u'.');
    // "Facture.PDF" gives "pdf" and so a stored name of UUID plus ".pdf"; "scan" and "scan." both
    // give an empty extension and a bare UUID.
    const QString extension = dot < 0 ? QString() : originalName.mid(dot + 1).toLower();
    const QString fileName = extension.isEmpty() ? uuidText() : uuidText() + u'.' + extension;
    context.create<Attachment>(fileName, originalName, data);
    return fileName;
}

Attachment* fetch(const QString& fileName, StoreContext& context)
{
    const QList<Attachment*> found = context.fetch<Attachment>(
        [&](const Attachment& attachment) { return attachment.fileName() == fileName; });
    return found.isEmpty() ? nullptr : found.first();
}

bool isBareName(const QString& storedName)
{
    // The leading-dot test also rules out "." and "..". A null character is refused because system
    // calls end a path there.
    return !storedName.isEmpty() && !storedName.startsWith(u'.') && !storedName.contains(u'/')
        && !storedName.contains(u'\\') && !storedName.contains(QChar(0));
}

std::optional<QString> pathInside(const QString& folder, const QString& storedName)
{
    if (!isBareName(storedName)) return std::nullopt;
    // The folder is resolved too, or one reached through a link would never match the resolved
    // file below. A folder that does not exist resolves to an empty string and yields nothing.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty()) return std::nullopt;
    const QString path = QDir(root).filePath(storedName);
    // A link inside the folder may still point elsewhere.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // The added slash keeps a sibling out: for the root "/a/recus", "/a/recus2/x" does not pass.
    // An empty result means no file is there yet, which is accepted because writeAttachmentFile
    // asks for the path before creating the file.
    if (!resolved.isEmpty() && !resolved.startsWith(root + u'/')) return std::nullopt;
    return path;
}

std::expected<int, StoreError> importAttachmentFiles(StoreContext& context, const QString& folder)
{
    // Records already there are found by a read that cannot fail silently: a failed read would make
    // every receipt look new and import it once more at each start.
    const auto expenses = context.fetchChecked<Expense>();
    const auto attachments = context.fetchChecked<Attachment>();
    if (!expenses || !attachments || !QFileInfo(folder).isDir()) return 0;
    QSet<QString> stored;
    for (const Attachment* attachment : *attachments)
        stored.insert(attachment->fileName());
    // A failed save takes the new records back, so that no later save writes them half-way.
    StoreContext::ChangeScope scope(context);
    int count = 0;
    for (Expense* expense : *expenses) {
        const std::optional<QString> fileName = expense->attachmentFileName();
        if (!fileName || stored.contains(*fileName)) continue;
        const auto path = pathInside(folder, *fileName);
        if (!path) continue;
        const auto bytes = readFile(*path);
        // A file that is missing or cannot be read is passed over without a record, so a later run
        // tries it again.
        if (!bytes) continue;
        context.create<Attachment>(*fileName, expense->attachmentOriginalName().value_or(*fileName), *bytes);
        // Added at once, so two expenses that name the same file share one record.
        stored.insert(*fileName);
        ++count;
    }
    if (count == 0) return 0;
    if (const auto saved = context.save(); !saved) return std::unexpected(saved.error());
    return count;
}

QString previewFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The runtime folder may be undefined on a system; the cache folder then takes its place.
    if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir(base).filePath(QStringLiteral("Tavolin-apercus"));
}

std::optional<QString> writeAttachmentFile(const QString& fileName, const QString& displayName,
    StoreContext& context, const QString& attachmentsFolder)
{
    std::optional<QByteArray> bytes;
    if (const Attachment* attachment = fetch(fileName, context)) bytes = attachment->data();
    if (!bytes) {
        if (const auto path = pathInside(attachmentsFolder, fileName)) bytes = readFile(*path);
    }
    if (!bytes) return std::nullopt;

    // A new folder for each call lets the file keep its readable name without replacing an earlier
    // preview of the same name.
    const QString folder = QDir(previewFolder()).filePath(QStringLiteral("Justificatif-") + uuidText());
    if (!StoreFiles::makePrivateFolder(previewFolder()) || !StoreFiles::makePrivateFolder(folder))
        return std::nullopt;
    // A name from the store or a backup made elsewhere: made one that every disk holds (no separator,
    // at most 255 bytes with its extension kept), and checked to stay in its folder.
    QString name = FileNames::portable(displayName.isEmpty() ? fileName : displayName);
    if (name == u"-") name = QStringLiteral("Justificatif");
    const std::optional<QString> path = pathInside(folder, name);
    if (!path) return std::nullopt;
    // QSaveFile writes to a temporary file and renames it on commit, so a failed or short write
    // leaves no partial file at the path.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
        return std::nullopt;
    // Must follow the commit, since the file exists under this path only from then on.
    StoreFiles::restrictToOwner(*path);
    return path;
}

} // namespace AttachmentFiles

} // namespace tavolin
