/*
 * Draws the document to PDF once and gives the bytes to the base export sheet; when drawing fails
 * or yields no bytes, it keeps the reason and shows it there.
 */
#include "Documents/views/PreviewSheet.h"

#include "Documents/Detail/DocumentDetail.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Foundation/Localization.h"
#include "UI/Palette.h"

namespace tavolin {

namespace {

// A failed drawing becomes an export with empty bytes, because the base sheet must be built before
// the constructor's body can look at the error.
PDFExport rendered(const std::expected<QByteArray, RenderError>& data, const QString& fileName)
{
    return PDFExport{QUuid::createUuid(), data.value_or(QByteArray()), fileName};
}

} // namespace

PreviewSheet::PreviewSheet(const Document& document, const Company& company, QWidget* parent)
    : PreviewSheet(DocumentPDF::data(document, company), document, parent)
{ }

PreviewSheet::PreviewSheet(
    const std::expected<QByteArray, RenderError>& data, const Document& document, QWidget* parent)
    : PDFExportSheet(rendered(data, DocumentPDF::fileName(document)), parent,
        Heading{DocumentDetail::previewSubtitle(document), Palette::blue()})
{
    if (data && !data->isEmpty()) return;
    // A page that cannot be drawn says why instead of showing nothing.
    m_failure = L("Le PDF n'a pas pu être créé") + QStringLiteral(" : ")
        + tavolin::message(data ? RenderError::drawingFailed : data.error());
    showRenderFailure(m_failure);
}

} // namespace tavolin
