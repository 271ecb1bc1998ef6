#include "Documents/Rendering/PdfOutput.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>
#include <QThreadPool>
#include <future>

// Use the plain shared pointers of the current qpdf interface.
#define POINTERHOLDER_TRANSITION 4
#include <exception>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace tavolin {

namespace {

// Qt's PDF writer reads the faces of the fonts it embeds at their unscaled size, and so leaves the
// FreeType face of the colour emoji font without its bitmap size: every emoji laid out on screen
// afterwards takes a wrong width and runs over its neighbours. Font faces are kept per thread, so the
// pages are drawn on a thread of their own, whose faces the screen never uses. A caller already off the
// main thread has its own faces and draws in place.
std::expected<QByteArray, RenderError> onDrawingThread(
    const std::function<std::expected<QByteArray, RenderError>()>& work)
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) return work();
    // Kept for the whole process, as its fonts are: a pool of one thread that never expires. It is
    // left to the end of the process rather than destroyed after the fonts it uses.
    static QThreadPool* const drawing = [] {
        // allowed(pools): the window's thread waits for these pages: one thread of fonts of its own
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(-1);
        return pool;
    }();
    std::promise<std::expected<QByteArray, RenderError>> promise;
    std::future<std::expected<QByteArray, RenderError>> result = promise.get_future();
    drawing->start([&] { promise.set_value(work()); });
    return result.get();
}

std::expected<QByteArray, RenderError> drawPages(
    QSizeF pageSize, int pageCount, const std::function<void(QPainter&, int)>& drawPage)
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
    return written;
}

} // namespace

std::expected<QByteArray, RenderError> drawPdf(QSizeF pageSize, int pageCount,
    const std::function<void(QPainter&, int)>& drawPage, const PdfInformation& information)
{
    const std::expected<QByteArray, RenderError> written
        = onDrawingThread([&] { return drawPages(pageSize, pageCount, drawPage); });
    if (!written) return written;
    return finishPdf(*written, pageSize, information);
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
