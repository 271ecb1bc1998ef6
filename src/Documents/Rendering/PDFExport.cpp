/*
 * Wraps the bytes of a successful render as an export with a fresh identifier, and derives from
 * that identifier the name of the folder used for sharing.
 */
#include "Documents/Rendering/PDFExport.h"

namespace tavolin {

std::expected<PDFExport, RenderError> PDFExport::make(
    const std::expected<QByteArray, RenderError>& rendered, const QString& fileName)
{
    if (!rendered) return std::unexpected(rendered.error());
    if (rendered->isEmpty()) return std::unexpected(RenderError::drawingFailed);
    return PDFExport{QUuid::createUuid(), *rendered, fileName};
}

QString PDFExport::sharingFolderName() const
{
    return QStringLiteral("partage-") + id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace tavolin
