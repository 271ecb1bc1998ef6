// A document's print model turned into A4 PDF bytes: measuring, pagination, rendering, the render cache.
#pragma once

#include "Documents/Rendering/PrintModel.h"
#include "Documents/Rendering/RenderError.h"

#include <QByteArray>
#include <QList>
#include <expected>

namespace tavolin::DocumentPDF {

// Rows available for lines on page 1, from the measured header (with its table header band) and
// footer heights: at most 17, in half rows; may be 0 or negative under a very tall header.
double firstPageCapacity(double headerHeight, double footerHeight);
// Rows the lower part takes: its measured height in tenths of a row, never fewer than 6.
double totalsRowCount(double lowerPartHeight);
// The height of a line in rows as pagination estimates it, from 1 to 3.
double lineWeight(const DocumentLine& line);
// The line indices of each page; a last page without lines is added when the lower part needs room.
QList<QList<int>> paginate(const QList<DocumentLine>& lines, double firstCapacity, double totalsRows);

// The pieces of the lower part placed page after page: the first page has `firstRoom` points, every
// later one `laterRoom`. A gap piece that would open a page is dropped; a piece taller than an empty
// page goes alone on its page. Each entry lists the pieces of one page, the first page's first.
QList<QList<int>> flowPieces(
    const QList<double>& heights, const QList<bool>& isGap, double firstRoom, double laterRoom);

double measureUpperPart(const PrintModel& model);
double measureFooter(const PrintModel& model);
double measureLowerPart(const PrintModel& model);
double firstPageCapacity(const PrintModel& model);
double totalsRowCount(const PrintModel& model);

// The PDF of the model, without the cache.
std::expected<QByteArray, RenderError> render(const PrintModel& model);

// The PDF of the model, from the one-entry cache when the last model rendered equals it. A render
// that fails is returned as its error and is not cached.
std::expected<QByteArray, RenderError> data(const PrintModel& model);

// The PDF of a document printed with the company, in `language` or else its own print language.
std::expected<QByteArray, RenderError> data(
    const Document& document, const Company& company, std::optional<AppLanguage> language = std::nullopt);

// The name a document's PDF is saved, attached and exported under: "Devis D-2026-0007 v3 - Durand.pdf".
QString fileName(const Document& document, std::optional<AppLanguage> language = std::nullopt);

// How many renders the cache has let through since start; lets tests see that it served a request.
int renderCount();

} // namespace tavolin::DocumentPDF
