// Files offered as an expense's receipt (dropped, imported or attached): read within a size limit, and
// kept only when the program can show and read them: a PDF with pages, a picture, or a supplier's
// e-invoice. Anything else is refused with a sentence, so that no stranger file fills the store.
#pragma once

#include <QByteArray>
#include <QString>
#include <expected>
#include <optional>

namespace tavolin::ReceiptFiles {

// Files are read whole into memory: a larger one is refused before it is read.
inline constexpr qint64 maximumBytes = 50 * 1024 * 1024;

// The file's bytes, or why they could not be read: "le fichier dépasse 50 Mo", or the system's words.
std::expected<QByteArray, QString> read(const QString& path);

// Why the bytes, of the file named `name`, are no receipt; none when they are one. A picture is judged
// by its header, except a HEIC or HEIF photo, whose picture is decoded to find one that does not match
// its header.
std::optional<QString> refusal(const QByteArray& bytes, const QString& name);

} // namespace tavolin::ReceiptFiles
