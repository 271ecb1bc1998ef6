// Drawing pages into a PDF: QPdfWriter draws, then the file is finished with qpdf to the exact media
// box, our information dictionary, a file identifier and a classic cross-reference table (a later
// incremental update appends to it).
#pragma once

#include "Documents/Rendering/RenderError.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <expected>
#include <functional>

class QPainter;

namespace tavolin {

struct PdfInformation {
    QList<QPair<QString, QString>> entries; // ("Title", "Facture F-2026-0003"), ...
};

// Draws `pageCount` pages of `pageSize` points; the painter's unit is one point, its origin the
// sheet's top-left corner.
std::expected<QByteArray, RenderError> drawPdf(QSizeF pageSize, int pageCount,
    const std::function<void(QPainter&, int)>& drawPage, const PdfInformation& information);

std::expected<QByteArray, RenderError> finishPdf(
    const QByteArray& written, QSizeF mediaBox, const PdfInformation& information);

} // namespace tavolin
