// Files the user chooses (a receipt, a photo, a logo, a statement, a backup, an export to open): only
// a regular file is read, and never past the caller's limit. A device, a pipe, a socket or a folder is
// refused before anything is read from it, and opening it never waits for a program to write into it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <expected>
#include <memory>

namespace tavolin {

struct ChosenFileFailure {
    enum Kind {
        notAFile, // a device, a pipe, a socket or a folder
        tooLarge, // more bytes than the caller takes
        unreadable, // missing, or the system refused to open or read it
    };
    Kind kind = unreadable;
    QString systemWords; // what the system said, for a file it refused
};

namespace ChosenFile {

// The file open for reading, once it is known to be a regular file (links are followed).
std::expected<std::unique_ptr<QFile>, ChosenFileFailure> open(const QString& path);
// Its bytes: `tooLarge` past `maximumBytes`, found without reading more than one byte past them.
std::expected<QByteArray, ChosenFileFailure> read(const QString& path, qint64 maximumBytes);

// "ce n'est pas un fichier ordinaire", to follow a sentence's colon.
QString notAFileWords();

} // namespace ChosenFile

} // namespace tavolin
