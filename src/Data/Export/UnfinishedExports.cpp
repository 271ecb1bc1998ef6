/*
 * Makes the folders of an export findable after a kill, so that a later run can clear them. note()
 * records a staging folder and its target in a small file, forget() deletes that file, and
 * removeLeftovers() follows the notes still there. Working folders need no note: their name
 * carries the process id, which is tested against the running processes. A path passes
 * isOwnFolder() before it is removed with its content.
 */
#include "Data/Export/UnfinishedExports.h"

#include "Store/StoreFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>
#include <cerrno>
#include <signal.h>
#include <unistd.h>

namespace tavolin::UnfinishedExports {

namespace {

const QString previousSuffix = QStringLiteral("-previous");

// A folder of ours to remove: a real folder (never a link) owned by this user.
bool isOwnFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink() && info.ownerId() == ::getuid();
}

void removeFolder(const QString& path)
{
    if (isOwnFolder(QFileInfo(path))) QDir(path).removeRecursively();
}

bool processIsGone(qint64 pid)
{
    // Signal 0 delivers nothing and only tests for the process. A refusal for lack of rights
    // (EPERM) still means it runs, so ESRCH alone counts as gone.
    return pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
}

} // namespace

QString workingFolderName()
{
    return QStringLiteral("tavolin-export-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

QString standardNotesFolder()
{
    return QDir(StoreFiles::appSupportFolder()).filePath(QStringLiteral("Exports en cours"));
}

QString note(const QString& notesFolder, const QString& staging, const QString& target)
{
    if (notesFolder.isEmpty() || !StoreFiles::makePrivateFolder(notesFolder)) return {};
    const QString path = QDir(notesFolder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QSaveFile file(path);
    // Each path ends with a newline, so a whole note splits into three pieces, the last one empty.
    // A note cut inside the target gives two pieces and is not followed.
    const QByteArray text = (staging + u'\n' + target + u'\n').toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) return {};
    return path;
}

void forget(const QString& notePath)
{
    if (!notePath.isEmpty()) QFile::remove(notePath);
}

void removeLeftovers(const QString& notesFolder, const QString& temporaryFolder)
{
    if (!notesFolder.isEmpty()) {
        const QDir notes(notesFolder);
        for (const QString& name : notes.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(notes.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            file.close();
            // A note cut short by the kill names nothing whole: only the complete ones are followed.
            if (lines.size() == 3 && lines[2].isEmpty() && !lines[0].isEmpty() && !lines[1].isEmpty()) {
                const QString& staging = lines[0];
                const QString& target = lines[1];
                // Only a staging folder of this program's naming, beside its target.
                if (QFileInfo(staging).fileName().startsWith(u'.')
                    && QFileInfo(staging).absolutePath() == QFileInfo(target).absolutePath()) {
                    const QString previous = staging + previousSuffix;
                    // A "-previous" folder with no target means the export stopped between moving
                    // the old folder aside and putting the new one there: the old one goes back.
                    // exists() follows links, so a dangling link at the target reads as missing
                    // and needs its own test.
                    if (QFileInfo::exists(previous) && !QFileInfo::exists(target)
                        && !QFileInfo(target).isSymLink())
                        QFile::rename(previous, target);
                    else
                        removeFolder(previous);
                    removeFolder(staging);
                }
            }
            QFile::remove(file.fileName());
        }
    }

    if (temporaryFolder.isEmpty()) return;
    static const QRegularExpression ours(QStringLiteral(
        "^tavolin-export-(\\d+)-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    static const QRegularExpression older(
        QStringLiteral("^export-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const QDir temporary(temporaryFolder);
    for (const QString& name : temporary.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QRegularExpressionMatch match = ours.match(name);
        // Digits too large for a qint64 convert to 0, which processIsGone() counts as gone.
        if ((match.hasMatch() && processIsGone(match.captured(1).toLongLong()))
            || older.match(name).hasMatch())
            removeFolder(temporary.filePath(name));
    }
}

} // namespace tavolin::UnfinishedExports
