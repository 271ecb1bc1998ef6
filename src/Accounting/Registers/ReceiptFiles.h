// Files offered as an expense's receipt (dropped, imported or attached): read within a size limit, and
// kept only when the program can show and read them: a PDF with pages, a picture, or a supplier's
// e-invoice. Anything else is refused with a sentence, so that no stranger file fills the store.
// Reading and judging a file takes a moment (a 50 MB PDF parsed, a phone's photo decoded whole): it runs
// on a worker over values, and its sentences are made on the window's thread.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <expected>
#include <optional>

namespace tavolin {
enum class EInvoiceError;
}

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
struct Refusal {
    enum class Reason {
        notAReceipt, // neither a PDF with pages, nor a picture, nor an e-invoice
        passwordProtected, // a PDF that opens only with its password
        damagedPhoto, // a HEIC or HEIF photo whose picture does not match its header, or cut short
        damagedPicture, // a picture whose header reads but whose pixels do not decode (cut short)
        pictureTooLarge, // a picture whose header claims more pixels than a receipt is read within
        refusedEInvoice, // an XML file the e-invoice reader refused for a reason of its own
    };
    Reason reason = Reason::notAReceipt;
    std::optional<EInvoiceError> eInvoiceError; // the e-invoice reader's reason
    QSize pictureSize; // as the picture's header gives it

    bool operator==(const Refusal&) const = default;
};
// Judges the bytes; none when they are a receipt. A picture is decoded as the receipt reader and the
// preview decode it (scaled down past ReceiptReader::maximumPixels, within the readers' allocation
// limit): one that does not decode so is refused, and nothing of it is kept.
std::optional<Refusal> judge(const QByteArray& bytes);
// The sentence for the file named `name`.
QString message(const Refusal& refusal, const QString& name);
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
