/*
 * Strips a final ".pdf", in capitals too, and hands the stem to FileNames::portable with the
 * Factur-X mark and extension; other names are taken whole.
 */
#include "Documents/Messaging/ExportNaming.h"

#include "Foundation/FileNames.h"

namespace tavolin {

QString facturXFileName(const QString& pdfFileName)
{
    static const QString extension = QStringLiteral(".pdf");
    const QString stem = pdfFileName.endsWith(extension, Qt::CaseInsensitive)
        ? pdfFileName.chopped(extension.size())
        : pdfFileName;
    return FileNames::portable(stem, QStringLiteral("pdf"), QStringLiteral(" (Factur-X)"));
}

} // namespace tavolin
