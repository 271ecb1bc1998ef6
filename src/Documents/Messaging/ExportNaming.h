// The names of the files a document exports besides its PDF.
#pragma once

#include <QString>

namespace tavolin {

// "F-2026-0001 - Atelier.pdf" gives "F-2026-0001 - Atelier (Factur-X).pdf": only the final ".pdf"
// changes, so a title holding ".pdf" keeps it.
QString facturXFileName(const QString& pdfFileName);

} // namespace tavolin
