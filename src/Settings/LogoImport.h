// A logo chosen by the user, checked and brought to the size that documents need before it is stored.
#pragma once

#include <QByteArray>
#include <QString>
#include <expected>

namespace tavolin {

enum class LogoImportError {
    unreadableFile, // the file could not be read
    notAFile, // a device, a pipe or a folder rather than a file
    fileTooLarge, // more bytes than any logo needs
    notAnImage, // not a PNG, JPEG or WebP picture, or a damaged or cut one
    tooManyPixels, // a picture whose size would take too much memory to decode
};

QString message(LogoImportError error);

namespace LogoImport {

inline constexpr qint64 largestFileBytes = 20'000'000;
// Checked from the file's header before anything is decoded: 40 megapixels.
inline constexpr qint64 largestPixels = 40'000'000;
// The longer side of a stored logo: sharp at any size a document prints it.
inline constexpr int largestStoredSide = 1024;

// The bytes to store: the file itself when it is a readable PNG, JPEG or WebP within the stored
// size, else the picture scaled down to it and written as PNG (transparency kept).
std::expected<QByteArray, LogoImportError> prepare(const QByteArray& bytes);
// Reads the file (refusing one above the byte limit unread), then prepares it.
std::expected<QByteArray, LogoImportError> fromFile(const QString& path);
// The file dialog's filter of the accepted formats.
QString fileFilter();

} // namespace LogoImport

} // namespace tavolin
