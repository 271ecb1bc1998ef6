/*
 * Holds the one export waiting to be saved, and writes files and folders to disk. The static
 * export functions wrap bytes, a staged file or a folder read into memory in a PendingExport and
 * set it on the shared center, whose signal tells listeners that the request changed. Writing
 * comes later and separately, through ExportedFile::write, which builds the result under another
 * name and puts it in place at the end. A staged file lives as long as some request or caller
 * shares its handle.
 */
#include "Shell/ExportCenter.h"

#include "Data/Export/UnfinishedExports.h"
#include "Foundation/Localization.h"
#include "Store/StoreFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>
#include <sys/stat.h>

namespace tavolin {

// The switch has no default, so a compiler can warn when a new ExportError lacks its sentence; the
// empty string after it serves only a value outside the enum.
QString message(ExportError error)
{
    switch (error) {
    case ExportError::folderUnreadable:
        return L("Le dossier à exporter n'a pas pu être lu.");
    case ExportError::writeFailed:
        return L("Le fichier n'a pas pu être écrit à cet emplacement.");
    case ExportError::folderExists:
        return L("Un élément du même nom existe déjà à cet emplacement et n'a pas pu être remplacé.");
    }
    return {};
}

std::shared_ptr<StagedFile> StagedFile::make(const QString& name, const QString& temporaryFolder)
{
    const QString parent = temporaryFolder.isEmpty() ? QDir::tempPath() : temporaryFolder;
    // A temporary folder that does not resolve would put it beside whatever the current folder is.
    if (parent.isEmpty() || QDir::isRelativePath(parent)) return nullptr;
    // mkdir makes a single level and fails when the name is already taken, so an existing folder
    // is never adopted, nor later removed by the destructor.
    const QString folder = QDir(parent).filePath(UnfinishedExports::workingFolderName());
    // 0700 at once: nobody else may look into it meanwhile.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0) return nullptr;
    // The handle is made before the file: if creating the file fails, returning nullptr drops the
    // handle and its destructor removes the folder just made. The constructor is private, hence
    // `new` here rather than make_shared.
    std::shared_ptr<StagedFile> staged(new StagedFile(folder, QDir(folder).filePath(name)));
    if (!StoreFiles::createPrivateFile(staged->path())) return nullptr;
    return staged;
}

StagedFile::StagedFile(QString folder, QString path)
    : m_folder(std::move(folder))
    , m_path(std::move(path))
{ }

StagedFile::~StagedFile()
{
    discard();
}

// May run more than once, since the destructor calls it again after an explicit discard; a folder
// already gone is simply not found. Every holder shares the one folder, so after this path() names
// a file that no longer exists.
void StagedFile::discard() const
{
    QDir(m_folder).removeRecursively();
}

// One unreadable file fails the whole read, so an export is never silently incomplete. All
// contents are held in memory at once, which suits small folders; a large single file goes through
// StagedFile instead.
std::expected<ExportedFile, ExportError> ExportedFile::readFolder(const QString& path)
{
    const QDir root(path);
    if (!QFileInfo(path).isDir() || !root.isReadable()) return std::unexpected(ExportError::folderUnreadable);
    ExportedFile folder;
    folder.isFolder = true;
    QDirIterator iterator(
        path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QList<Entry> entries;
    while (iterator.hasNext()) {
        const QString full = iterator.next();
        const QFileInfo info = iterator.fileInfo();
        if (info.isSymLink()) continue; // a link could point outside the folder
        // Paths are kept relative to the root so that write() can lay the same tree under any
        // destination. Folders get an entry too, otherwise empty ones would be lost.
        Entry entry{root.relativeFilePath(full), {}, info.isDir()};
        if (!entry.isFolder) {
            QFile file(full);
            if (!file.open(QIODevice::ReadOnly)) return std::unexpected(ExportError::folderUnreadable);
            entry.contents = file.readAll();
        }
        entries.append(entry);
    }
    // The iterator promises no order, but write() needs each folder before what it holds. A path
    // sorts before any longer path that begins with it: "a", "a-b", "a/c" come in that order, and
    // "a" still precedes "a/c" although "a-b" falls between them.
    std::sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return a.relativePath < b.relativePath; });
    folder.entries = entries;
    return folder;
}

std::expected<void, ExportError> ExportedFile::write(const QString& path) const
{
    return write(path, UnfinishedExports::standardNotesFolder());
}

// Takes one of three ways: a staged file is copied, plain bytes are written in one go, and a
// folder is built under a hidden name and then renamed. The staged test comes first, as such an
// export leaves `contents` empty and would otherwise be written as an empty file.
std::expected<void, ExportError> ExportedFile::write(const QString& path, const QString& notesFolder) const
{
    const QFileDevice::Permissions filePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Written through a temporary file, private from its creation when it must be.
    const auto writeFile = [this, &filePermissions](const QString& destination, const QByteArray& bytes) {
        // Each early return destroys the QSaveFile uncommitted, which drops its temporary file and
        // leaves the destination alone. The permissions are set before the first byte is written,
        // so the data never sits in a file with wider rights.
        QSaveFile file(destination);
        if (!file.open(QIODevice::WriteOnly)) return false;
        if (ownerOnly && !file.setPermissions(filePermissions)) return false;
        return file.write(bytes) == bytes.size() && file.commit();
    };
    // Parents come before their children: each folder is made in one that exists, 0700 at once.
    const auto makeFolder = [this](const QString& folder) {
        // mkpath accepts a folder that already exists, whereas mkdir fails on one; the private
        // branch then turns to makePrivateFolder.
        if (!ownerOnly) return QDir().mkpath(folder);
        return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0
            || StoreFiles::makePrivateFolder(folder);
    };
    if (staged) {
        // Copied in pieces: the file is never held whole. QSaveFile replaces the destination only at
        // its commit, so a failure (a full disk) leaves it as it was.
        QFile source(staged->path());
        QSaveFile file(path);
        if (!source.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly)
            || (ownerOnly && !file.setPermissions(filePermissions)))
            return std::unexpected(ExportError::writeFailed);
        // Left uninitialised because only the `read` bytes just filled are written out. A 2.5 MiB
        // file usually takes three pieces, the last of 0.5 MiB, then a read of 0 ends the loop.
        QByteArray piece(1024 * 1024, Qt::Uninitialized);
        for (;;) {
            const qint64 read = source.read(piece.data(), piece.size());
            if (read < 0) return std::unexpected(ExportError::writeFailed);
            if (read == 0) break;
            if (file.write(piece.constData(), read) != read) return std::unexpected(ExportError::writeFailed);
        }
        if (!file.commit()) return std::unexpected(ExportError::writeFailed);
        return {};
    }
    if (!isFolder) {
        if (!writeFile(path, contents)) return std::unexpected(ExportError::writeFailed);
        return {};
    }
    // The folder is written beside its destination first, so a failure leaves what was there untouched.
    const QFileInfo target(path);
    // A sibling of the target, so the final rename stays within one parent folder and moves no
    // data. For "/d/Notes" the name is "/d/.Notes.partial-" followed by the milliseconds, which
    // keeps apart attempts made at different times.
    const QString staging = target.absolutePath() + QStringLiteral("/.") + target.fileName()
        + QStringLiteral(".partial-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    // Noted before the folder is made: a kill between the two leaves a note without a folder
    // rather than a folder nobody knows of.
    const QString note = UnfinishedExports::note(notesFolder, staging, target.absoluteFilePath());
    auto discard = [&] {
        QDir(staging).removeRecursively();
        UnfinishedExports::forget(note);
    };
    if (!makeFolder(staging)) {
        discard();
        return std::unexpected(ExportError::writeFailed);
    }
    for (const Entry& entry : entries) {
        const QString destination = staging + u'/' + entry.relativePath;
        if (entry.isFolder) {
            if (!makeFolder(destination)) {
                discard();
                return std::unexpected(ExportError::writeFailed);
            }
            continue;
        }
        // Usually there already, since the parent's own entry came first. The result is not
        // checked because a missing parent makes the writeFile below fail.
        makeFolder(QFileInfo(destination).absolutePath());
        if (!writeFile(destination, entry.contents)) {
            discard();
            return std::unexpected(ExportError::writeFailed);
        }
    }
    // QFile::rename does not overwrite, so what stands at the target must step aside first. It
    // goes to a sibling of the staging folder, not inside it, so discard() cannot take it along.
    // `previous` stays empty when there was nothing to move, which the later steps test.
    QString previous;
    if (target.exists()) {
        previous = staging + QStringLiteral("-previous");
        if (!QFile::rename(path, previous)) {
            discard();
            return std::unexpected(ExportError::folderExists);
        }
    }
    if (!QFile::rename(staging, path)) {
        // Puts the old item back under its name before cleaning up, so a failed swap ends with the
        // target as it was.
        if (!previous.isEmpty()) QFile::rename(previous, path);
        discard();
        return std::unexpected(ExportError::writeFailed);
    }
    // The old item is deleted only now that the new folder bears the final name. It may be a plain
    // file that the folder replaced, hence the two ways of removing it.
    if (!previous.isEmpty()) {
        if (QFileInfo(previous).isDir())
            QDir(previous).removeRecursively();
        else
            QFile::remove(previous);
    }
    UnfinishedExports::forget(note);
    return {};
}

ExportCenter& ExportCenter::shared()
{
    static ExportCenter center;
    return center;
}

// Assigning drops the previous request, and with it that request's hold on a staged file. The
// signal is emitted on every call, even from nothing to nothing.
void ExportCenter::setPending(std::optional<PendingExport> pending)
{
    m_pending = std::move(pending);
    Q_EMIT pendingChanged();
}

void ExportCenter::setLastMessage(const QString& text, bool failed)
{
    // An unchanged message with the same failure flag emits nothing, so a listener that must hear
    // of each save cannot rely on this signal.
    if (m_lastMessage == text && m_lastFailed == failed) return;
    m_lastMessage = text;
    m_lastFailed = failed;
    Q_EMIT lastMessageChanged();
}

QString ExportCenter::contentType(const QString& fileExtension)
{
    static const QMimeDatabase database;
    // Only the name is matched, so no file "x.pdf" needs to exist.
    const QMimeType type
        = database.mimeTypeForFile(QStringLiteral("x.") + fileExtension, QMimeDatabase::MatchExtension);
    return type.isValid() ? type.name() : QStringLiteral("application/octet-stream");
}

QString ExportCenter::nameWithExtension(const QString& name, const QString& extension)
{
    // The dot is part of the test: with "pdf", "note.PDF" stays, "note" becomes "note.pdf" and
    // "notepdf" becomes "notepdf.pdf".
    if (extension.isEmpty() || name.endsWith(u'.' + extension, Qt::CaseInsensitive)) return name;
    return name + u'.' + extension;
}

void ExportCenter::exportData(
    const QByteArray& data, const QString& name, const QString& fileExtension, bool ownerOnly)
{
    shared().setPending(PendingExport{QUuid::createUuid(), ExportedFile::regular(data, ownerOnly),
        nameWithExtension(name, fileExtension), contentType(fileExtension), fileExtension});
}

void ExportCenter::exportStaged(
    std::shared_ptr<const StagedFile> file, const QString& name, const QString& fileExtension, bool ownerOnly)
{
    shared().setPending(
        PendingExport{QUuid::createUuid(), ExportedFile::stagedFile(std::move(file), ownerOnly),
            nameWithExtension(name, fileExtension), contentType(fileExtension), fileExtension});
}

std::expected<void, ExportError> ExportCenter::exportFolder(const QString& path, bool ownerOnly)
{
    std::expected<ExportedFile, ExportError> folder = ExportedFile::readFolder(path);
    if (!folder) return std::unexpected(folder.error());
    folder->ownerOnly = ownerOnly;
    // cleanPath drops a trailing slash; without it "/a/Notes/" would give an empty file name. The
    // extension is left empty, so no suffix is ever added to a folder's name.
    shared().setPending(PendingExport{QUuid::createUuid(), *folder,
        QFileInfo(QDir::cleanPath(path)).fileName(), QStringLiteral("inode/directory")});
    return {};
}

} // namespace tavolin
