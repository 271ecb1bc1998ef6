// A report table printed on A4 landscape pages, 20 rows a page, totals on the last one.
#pragma once

#include "Documents/Rendering/RenderError.h"
#include "Documents/Rendering/ReportTable.h"

#include <QByteArray>
#include <QDate>
#include <expected>

namespace tavolin::TablePDF {

inline constexpr int rowsPerPage = 20;

// The body rows of each page: an empty table still prints one page.
QList<QList<QStringList>> pages(const QList<QStringList>& rows);

// The PDF of the table with the company's name at the top right of every page. Its own texts are
// French whatever the interface language; `printedOn` is the date in its footer.
std::expected<QByteArray, RenderError> render(
    const ReportTable& table, const QString& companyName, const QDate& printedOn = QDate::currentDate());

} // namespace tavolin::TablePDF
