/*
 * Turns a chosen picture into the bytes of a logo to store, or into the reason it is refused.
 * fromFile() reads the file under the byte limit and translates read failures, then hands over to
 * prepare(). That function checks byte count, format and dimensions before decoding, and returns
 * either the original bytes or a new PNG. message() words each reason for the user.
 */
#include "Settings/LogoImport.h"

#include "Foundation/ChosenFile.h"
#include "Foundation/CutPictures.h"
#include "Foundation/Localization.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace tavolin {

QString message(LogoImportError error)
{
    switch (error) {
    case LogoImportError::unreadableFile:
        return L("Le fichier n'a pas pu être lu.");
    case LogoImportError::notAFile:
        return L("Ce n'est pas un fichier ordinaire : choisissez une image enregistrée sur le disque.");
    case LogoImportError::fileTooLarge:
        return L("Ce fichier est trop volumineux pour un logo (20 Mo au plus).");
    case LogoImportError::notAnImage:
        return L("Ce fichier n'est pas une image lisible : choisissez un logo PNG, JPEG ou WebP.");
    case LogoImportError::tooManyPixels:
        return L("Cette image est trop grande (40 mégapixels au plus) : réduisez-la avant de l'importer.");
    }
    // Reached only for a value outside the enumeration. With no default case, a compiler can warn
    // when a new error has no text here.
    return {};
}

namespace LogoImport {

namespace {

bool isAcceptedFormat(const QByteArray& format)
{
    return format == "png" || format == "jpeg" || format == "jpg" || format == "webp";
}

} // namespace

// Repeats the byte limit that fromFile() applies, so bytes handed in directly are held to it too.
// The order matters: each check on the header must pass before read() allocates and decodes the
// picture.
std::expected<QByteArray, LogoImportError> prepare(const QByteArray& bytes)
{
    if (bytes.size() > largestFileBytes) return std::unexpected(LogoImportError::fileTooLarge);
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::unexpected(LogoImportError::notAnImage);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Makes read() apply the orientation stored in the file. size() still gives the sides before a
    // quarter turn, but swapping them changes neither the pixel count nor the longer side tested
    // below.
    reader.setAutoTransform(true);
    if (!reader.canRead() || !isAcceptedFormat(reader.format()))
        return std::unexpected(LogoImportError::notAnImage);
    // The size comes from the header: nothing is decoded before it has been checked.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return std::unexpected(LogoImportError::notAnImage);
    // Widened before multiplying: 50000 x 50000 is 2,500,000,000, beyond a 32-bit int. 8000 x 5000
    // is exactly the limit and passes.
    if (qint64(size.width()) * size.height() > largestPixels)
        return std::unexpected(LogoImportError::tooManyPixels);
    // A JPEG cut short decodes with its missing part in grey.
    if (CutPictures::endsEarly(bytes)) return std::unexpected(LogoImportError::notAnImage);
    const bool fits = std::max(size.width(), size.height()) <= largestStoredSide;
    // Set before read(), so the picture comes out already reduced: 4096 x 2048 becomes 1024 x 512.
    if (!fits) reader.setScaledSize(size.scaled(largestStoredSide, largestStoredSide, Qt::KeepAspectRatio));
    // Decoded even when the bytes are kept as they are: a damaged file is refused now, not on a document.
    QImage image = reader.read();
    if (image.isNull()) return std::unexpected(LogoImportError::notAnImage);
    // A small picture with a stored orientation is rewritten too, so that the stored logo is
    // upright without relying on that metadata.
    if (fits && reader.transformation() == QImageIOHandler::TransformationNone) return bytes;

    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "png");
    if (!writer.write(image)) return std::unexpected(LogoImportError::notAnImage);
    return png;
}

std::expected<QByteArray, LogoImportError> fromFile(const QString& path)
{
    const auto bytes = ChosenFile::read(path, largestFileBytes);
    if (!bytes) {
        switch (bytes.error().kind) {
        case ChosenFileFailure::notAFile:
            return std::unexpected(LogoImportError::notAFile);
        case ChosenFileFailure::tooLarge:
            return std::unexpected(LogoImportError::fileTooLarge);
        case ChosenFileFailure::unreadable:
            break;
        }
        return std::unexpected(LogoImportError::unreadableFile);
    }
    return prepare(*bytes);
}

QString fileFilter()
{
    return L("Images (%1)").arg(QStringLiteral("*.png *.jpg *.jpeg *.webp"));
}

} // namespace LogoImport

} // namespace tavolin
