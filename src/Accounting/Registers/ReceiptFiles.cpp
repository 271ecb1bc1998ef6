#include "Accounting/Registers/ReceiptFiles.h"

#include "Documents/EInvoicing/EInvoiceReader.h"
#include "Foundation/HeifImages.h"
#include "Foundation/Localization.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <poppler-qt6.h>

namespace tavolin::ReceiptFiles {

namespace {

bool isPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) return false;
    const QSize size = reader.size();
    if (size.isValid()) return !size.isEmpty();
    // A format whose header tells no size is decoded.
    return !reader.read().isNull();
}

} // namespace

std::expected<QByteArray, QString> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(file.errorString());
    if (file.size() > maximumBytes) return std::unexpected(L("le fichier dépasse 50 Mo"));
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) return std::unexpected(file.errorString());
    return bytes;
}

std::optional<QString> refusal(const QByteArray& bytes, const QString& name)
{
    if (EInvoiceReader::isPDF(bytes)) {
        const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
        // clang-format off
        if (document && document->isLocked())
            return L("« %1 » est protégé par un mot de passe et ne peut pas être lu : enregistrez-en une copie sans mot de passe.").arg(name);
        // clang-format on
        if (document && document->numPages() > 0) return std::nullopt;
    } else if (HeifImages::looksLikeHeif(bytes.left(16)) && HeifImages::isDamaged(bytes)) {
        return HeifImages::damagedMessage();
    } else if (isPicture(bytes) || EInvoiceReader::read(bytes)) {
        return std::nullopt;
    }
    return L("« %1 » n'est ni un PDF ni une image lisible : il n'est pas gardé comme justificatif.")
        .arg(name);
}

} // namespace tavolin::ReceiptFiles
