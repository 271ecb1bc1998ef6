// Files offered as an expense's receipt (dropped, imported or attached): read within a size limit, and
// kept only when the program can show and read them: a PDF with pages, a picture, or a supplier's
// e-invoice. Anything else is refused with a sentence, so that no stranger file fills the store.
// Reading and judging a file takes a moment (a 50 MB PDF parsed, a phone's photo decoded whole): it runs
// on a worker over values, and its sentences are made on the window's thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <expected>
#include <optional>

namespace tavolin::ReceiptFiles {

// Files are read whole into memory: a larger one is refused before it is read.
inline constexpr qint64 maximumBytes = 50 * 1024 * 1024;

// Why a file could not be read: over the limit, no regular file (a device, a pipe), or the system's
// words.
struct ReadFailure {
    bool tooLarge = false;
    QString systemWords;
    bool notAFile = false;
    // "le fichier dépasse 50 Mo", "ce n'est pas un fichier ordinaire", or the system's words.
    QString message() const;
};

// The file's bytes, or why they could not be read.
std::expected<QByteArray, ReadFailure> read(const QString& path);

// Why bytes are no receipt.
enum class Refusal {
    notAReceipt, // neither a PDF with pages, nor a picture, nor an e-invoice
    passwordProtected, // a PDF that opens only with its password
    damagedPhoto, // a HEIC or HEIF photo whose picture does not match its header, or cut short
};
// Judges the bytes; none when they are a receipt. A picture is judged by its header, except a HEIC or
// HEIF photo, whose picture is decoded to find one that does not match its header.
std::optional<Refusal> judge(const QByteArray& bytes);
// The sentence for the file named `name`.
QString message(Refusal refusal, const QString& name);
// Both at once, for a caller already off the window's thread, or with small bytes.
std::optional<QString> refusal(const QByteArray& bytes, const QString& name);

// A file read and judged, as a worker hands it back.
struct Examined {
    QString name; // the file's own name, without its folder
    std::expected<QByteArray, ReadFailure> bytes;
    std::optional<Refusal> refusal; // set only when the bytes were read and are no receipt
};
Examined examine(const QString& path);

} // namespace tavolin::ReceiptFiles
