#include "Documents/Rendering/PdfOutput.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

// Use the plain shared pointers of the current qpdf interface.
#define POINTERHOLDER_TRANSITION 4
#include <exception>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace tavolin {

std::expected<QByteArray, RenderError> drawPdf(QSizeF pageSize, int pageCount,
    const std::function<void(QPainter&, int)>& drawPage, const PdfInformation& information)
{
    QByteArray written;
    {
        QBuffer buffer(&written);
        if (!buffer.open(QIODevice::WriteOnly)) return std::unexpected(RenderError::pdfWriterUnavailable);
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("Tavolin"));
        const QPageSize size(pageSize, QPageSize::Point, QString(), QPageSize::ExactMatch);
        if (!writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))))
            return std::unexpected(RenderError::pdfWriterUnavailable);
        QPainter painter;
        if (!painter.begin(&writer)) return std::unexpected(RenderError::pdfWriterUnavailable);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int page = 0; page < pageCount; ++page) {
            if (page > 0 && !writer.newPage()) {
                painter.end();
                return std::unexpected(RenderError::drawingFailed);
            }
            drawPage(painter, page);
        }
        if (!painter.end()) return std::unexpected(RenderError::drawingFailed);
    }
    if (written.isEmpty()) return std::unexpected(RenderError::drawingFailed);
    return finishPdf(written, pageSize, information);
}

std::expected<QByteArray, RenderError> finishPdf(
    const QByteArray& written, QSizeF mediaBox, const PdfInformation& information)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("document.pdf", written.constData(), size_t(written.size()));

        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            QPDFObjectHandle object = page.getObjectHandle();
            const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
            // QPDFWriter rounds the page to whole points; shift the drawing so that it keeps its
            // distance from the top edge of the exact sheet.
            const double shift = mediaBox.height() - (box.ury - box.lly);
            if (shift != 0) {
                const std::string move
                    = "1 0 0 1 0 " + QString::number(shift, 'f', 4).toStdString() + " cm\n";
                page.addPageContents(QPDFObjectHandle::newStream(&pdf, move), true);
            }
            object.replaceKey("/MediaBox",
                QPDFObjectHandle::newArray(
                    QPDFObjectHandle::Rectangle(0, 0, mediaBox.width(), mediaBox.height())));
            object.removeKey("/CropBox");
        }

        QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
        for (const auto& [key, value] : information.entries)
            info.replaceKey("/" + key.toStdString(), QPDFObjectHandle::newUnicodeString(value.toStdString()));
        pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));
        // The writer's XMP packet names its own producer and would contradict the dictionary above.
        pdf.getRoot().removeKey("/Metadata");

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setObjectStreamMode(qpdf_o_disable);
        writer.setStreamDataMode(qpdf_s_compress);
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        // Empty bytes would be saved or mailed as a PDF: they are a failure.
        if (!buffer || buffer->getSize() == 0) return std::unexpected(RenderError::finishingFailed);
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception&) {
        return std::unexpected(RenderError::finishingFailed);
    }
}

} // namespace tavolin
