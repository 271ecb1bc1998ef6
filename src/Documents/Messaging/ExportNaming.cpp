#include "Documents/Messaging/ExportNaming.h"

namespace tavolin {

QString facturXFileName(const QString& pdfFileName)
{
    static const QString extension = QStringLiteral(".pdf");
    const QString stem = pdfFileName.endsWith(extension, Qt::CaseInsensitive)
        ? pdfFileName.chopped(extension.size())
        : pdfFileName;
    return stem + QStringLiteral(" (Factur-X).pdf");
}

} // namespace tavolin
