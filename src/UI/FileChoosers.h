// Every file chooser of the program, to open or to save: it opens in the folder last used for its kind
// of file, kept in the settings, else in the user's documents folder (the home folder when there is
// none), never in the folder the program was started from.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace tavolin {

class UserDefaults;

enum class FileKind {
    receipt,
    photo,
    logo,
    statement,
    salesExport,
    backup,
    encryptedExport,
    pdf,
    exportedFile
};

namespace FileChoosers {

// The settings key of the last folder used for `kind`.
QString settingsKey(FileKind kind);

// Where a chooser for `kind` opens: the folder last used for it while it still exists, else the
// documents folder, else home.
QString startFolder(FileKind kind, const UserDefaults& defaults);

// Keeps the folder of `chosen` (a file, or a folder itself) as the last one used for `kind`.
void remember(FileKind kind, const QString& chosen, UserDefaults& defaults);

// Asks for an existing file of `kind`; empty when the user cancels. `folder`, when given, is where the
// chooser opens instead (the pictures folder standing in for a photo library).
QString chooseFileToOpen(QWidget* parent, FileKind kind, const QString& caption, const QString& filter = {},
    const QString& folder = {});
QString chooseFileToOpen(QWidget* parent, FileKind kind, const QString& caption, const QString& filter,
    const QString& folder, UserDefaults& defaults);

// A chooser the caller opens itself: starts in the folder for `kind` and keeps the folder chosen.
void prepare(QFileDialog& dialog, FileKind kind);
void prepare(QFileDialog& dialog, FileKind kind, UserDefaults& defaults);

} // namespace FileChoosers

} // namespace tavolin
