#include "Accounting/Registers/ReceiptFiles.h"

#include "Accounting/Registers/ReceiptReader.h"
#include "Documents/EInvoicing/EInvoiceReader.h"
#include "Foundation/ChosenFile.h"
#include "Foundation/HeifImages.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <poppler-qt6.h>

namespace tavolin::ReceiptFiles {

namespace {

enum class PictureReading { notAPicture, decoded, damaged, tooLarge };

// Decodes the picture as the receipt reader does: one larger than its cap decoded scaled down, and no
// decoding allocating past its limit, so that a header claiming 100 000 × 100 000 pixels costs nothing.
PictureReading readPicture(const QByteArray& bytes, QSize& size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) return PictureReading::notAPicture;
    size = reader.size();
    const bool large = size.isValid() && qint64(size.width()) * size.height() > ReceiptReader::maximumPixels;
    ReceiptReader::boundDecoding(reader);
    if (!reader.read().isNull()) return PictureReading::decoded;
    // Without a size from its header the bytes were never a picture (an XML file passes for SVG).
    if (!size.isValid()) return PictureReading::notAPicture;
    return large ? PictureReading::tooLarge : PictureReading::damaged;
}

} // namespace

QString ReadFailure::message() const
{
    if (tooLarge) return L("le fichier dépasse 50 Mo");
    return notAFile ? ChosenFile::notAFileWords() : systemWords;
}

std::expected<QByteArray, ReadFailure> read(const QString& path)
{
    auto bytes = ChosenFile::read(path, maximumBytes);
    if (bytes) return std::move(*bytes);
    const ChosenFileFailure& failure = bytes.error();
    return std::unexpected(ReadFailure{failure.kind == ChosenFileFailure::tooLarge, failure.systemWords,
        failure.kind == ChosenFileFailure::notAFile});
}

std::optional<Refusal> judge(const QByteArray& bytes)
{
    if (EInvoiceReader::isPDF(bytes)) {
        const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
        if (document && document->isLocked()) return Refusal{Refusal::Reason::passwordProtected};
        if (document && document->numPages() > 0) return std::nullopt;
        return Refusal{};
    }
    QSize size;
    const PictureReading picture = readPicture(bytes, size);
    if (picture == PictureReading::decoded) return std::nullopt;
    // A HEIC photo says so in words of its own, which tell how to get a good copy.
    if (HeifImages::isDamaged(bytes)) return Refusal{Refusal::Reason::damagedPhoto};
    if (picture == PictureReading::tooLarge)
        return Refusal{Refusal::Reason::pictureTooLarge, std::nullopt, size};
    if (picture == PictureReading::damaged)
        return Refusal{Refusal::Reason::damagedPicture, std::nullopt, size};
    const auto invoice = EInvoiceReader::read(bytes);
    if (invoice) return std::nullopt;
    // XML the reader refused for a reason of its own (a DOCTYPE, an amount out of range) says that
    // reason rather than that it is no picture.
    if (invoice.error() != EInvoiceError::notAnInvoice)
        return Refusal{Refusal::Reason::refusedEInvoice, invoice.error()};
    return Refusal{};
}

QString message(const Refusal& refusal, const QString& name)
{
    switch (refusal.reason) {
    case Refusal::Reason::passwordProtected:
        // clang-format off
        return L("« %1 » est protégé par un mot de passe et ne peut pas être lu : enregistrez-en une copie sans mot de passe.").arg(name);
        // clang-format on
    case Refusal::Reason::damagedPhoto:
        return HeifImages::damagedMessage();
    case Refusal::Reason::damagedPicture:
        // clang-format off
        return L("« %1 » est une image endommagée ou incomplète : elle ne peut pas être lue et n'est pas gardée comme justificatif.").arg(name);
        // clang-format on
    case Refusal::Reason::pictureTooLarge:
        // clang-format off
        return L("« %1 » annonce une image de %2 × %3 pixels, trop grande pour être lue : elle n'est pas gardée comme justificatif.")
            .arg(name, countText(refusal.pictureSize.width()), countText(refusal.pictureSize.height()));
        // clang-format on
    case Refusal::Reason::refusedEInvoice:
        return L("« %1 » n'est pas gardé comme justificatif. %2")
            .arg(name, tavolin::message(refusal.eInvoiceError.value_or(EInvoiceError::notAnInvoice)));
    case Refusal::Reason::notAReceipt:
        break;
    }
    return L("« %1 » n'est ni un PDF ni une image lisible : il n'est pas gardé comme justificatif.")
        .arg(name);
}

std::optional<QString> refusal(const QByteArray& bytes, const QString& name)
{
    if (const std::optional<Refusal> refused = judge(bytes)) return message(*refused, name);
    return std::nullopt;
}

Examined examine(const QString& path)
{
    Examined examined{QFileInfo(path).fileName(), read(path), std::nullopt};
    if (examined.bytes) examined.refusal = judge(*examined.bytes);
    return examined;
}

} // namespace tavolin::ReceiptFiles
