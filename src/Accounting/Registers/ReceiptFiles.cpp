#include "Accounting/Registers/ReceiptFiles.h"

#include "Documents/EInvoicing/EInvoiceReader.h"
#include "Foundation/ChosenFile.h"
#include "Foundation/HeifImages.h"
#include "Foundation/Localization.h"

#include <QBuffer>
#include <QFileInfo>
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
        if (document && document->isLocked()) return Refusal::passwordProtected;
        if (document && document->numPages() > 0) return std::nullopt;
    } else if (HeifImages::looksLikeHeif(bytes.left(16)) && HeifImages::isDamaged(bytes)) {
        return Refusal::damagedPhoto;
    } else if (isPicture(bytes) || EInvoiceReader::read(bytes)) {
        return std::nullopt;
    }
    return Refusal::notAReceipt;
}

QString message(Refusal refusal, const QString& name)
{
    switch (refusal) {
    case Refusal::passwordProtected:
        // clang-format off
        return L("« %1 » est protégé par un mot de passe et ne peut pas être lu : enregistrez-en une copie sans mot de passe.").arg(name);
        // clang-format on
    case Refusal::damagedPhoto:
        return HeifImages::damagedMessage();
    case Refusal::notAReceipt:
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
