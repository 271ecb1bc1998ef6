/*
 * Picks the folder a file dialog starts in and records the folder of what was chosen, with one
 * settings entry per kind of file. Both ways of asking, the blocking call and the prepared dialog,
 * read through startFolder and write through remember. The overloads without a settings argument
 * use the standard store.
 */
#include "UI/FileChoosers.h"

#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavolin::FileChoosers {

QString settingsKey(FileKind kind)
{
    const char* name = "files";
    switch (kind) {
    case FileKind::receipt:
        name = "receipts";
        break;
    case FileKind::photo:
        name = "photos";
        break;
    case FileKind::logo:
        name = "logos";
        break;
    case FileKind::statement:
        name = "statements";
        break;
    case FileKind::salesExport:
        name = "salesExports";
        break;
    case FileKind::backup:
        name = "backups";
        break;
    case FileKind::encryptedExport:
        name = "encryptedExports";
        break;
    case FileKind::pdf:
        name = "pdfs";
        break;
    case FileKind::exportedFile:
        name = "exports";
        break;
    }
    // The name is part of a stored key: changing one loses the folder remembered under it.
    return SettingKeys::lastFolderGroup + QLatin1StringView(name);
}

QString startFolder(FileKind kind, const UserDefaults& defaults)
{
    const QString last = defaults.string(settingsKey(kind));
    // A folder since deleted or unmounted fails isDir, and the search falls through to the
    // documents.
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void remember(FileKind kind, const QString& chosen, UserDefaults& defaults)
{
    // A cancelled dialog gives an empty path, which must not replace the remembered folder.
    if (chosen.isEmpty()) return;
    const QFileInfo info(chosen);
    // "/home/a/x.pdf" keeps "/home/a", while an existing folder "/home/a" is kept as it is.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    if (defaults.string(settingsKey(kind)) != folder) defaults.setValue(settingsKey(kind), folder);
}

QString chooseFileToOpen(
    QWidget* parent, FileKind kind, const QString& caption, const QString& filter, const QString& folder)
{
    return chooseFileToOpen(parent, kind, caption, filter, folder, UserDefaults::standard());
}

QString chooseFileToOpen(QWidget* parent, FileKind kind, const QString& caption, const QString& filter,
    const QString& folder, UserDefaults& defaults)
{
    // A given folder only replaces the starting point; the choice is still remembered for the
    // kind.
    const QString path = QFileDialog::getOpenFileName(
        parent, caption, folder.isEmpty() ? startFolder(kind, defaults) : folder, filter);
    remember(kind, path, defaults);
    return path;
}

void prepare(QFileDialog& dialog, FileKind kind)
{
    prepare(dialog, kind, UserDefaults::standard());
}

void prepare(QFileDialog& dialog, FileKind kind, UserDefaults& defaults)
{
    dialog.setDirectory(startFolder(kind, defaults));
    // The settings are captured by reference and must outlive the dialog. The dialog is also the
    // context object, so the connection ends with it.
    QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog,
        [kind, &defaults](const QString& path) { remember(kind, path, defaults); });
}

} // namespace tavolin::FileChoosers
