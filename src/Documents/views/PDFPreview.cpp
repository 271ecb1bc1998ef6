#include "Documents/views/PDFPreview.h"

#include "Foundation/Localization.h"
#include "Foundation/ReleaseOffThread.h"
#include "UI/Fonts.h"
#include "UI/OffThread.h"
#include "UI/Palette.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <mutex>
#include <poppler-qt6.h>

namespace tavolin {

// A document as a worker read it. Poppler lets a document be used from any thread, but never from two
// at once: every use after the read holds `use`.
struct ReadPDF {
    std::unique_ptr<Poppler::Document> document; // none: the bytes are not a readable PDF
    QList<std::pair<int, QSizeF>> pages; // the index and size in points of each page Poppler opens
    std::mutex use;
};

namespace {

constexpr int pageGap = 12;
constexpr int columnMargin = 12;

std::shared_ptr<ReadPDF> readPDF(const QByteArray& data)
{
    auto read = std::make_shared<ReadPDF>();
    read->document = Poppler::Document::loadFromData(data);
    if (read->document && read->document->isLocked()) read->document.reset();
    if (!read->document) return read;
    read->document->setRenderHint(Poppler::Document::Antialiasing);
    read->document->setRenderHint(Poppler::Document::TextAntialiasing);
    for (int index = 0; index < read->document->numPages(); ++index) {
        if (const std::unique_ptr<Poppler::Page> page = read->document->page(index))
            read->pages.append({index, page->pageSizeF()});
    }
    return read;
}

// Poppler builds its global parameters (the fonts' configuration) when a document opens while none
// is alive, and drops them with the last one: the document read last stays, so that the next opening
// does not build them again. Only on the window's thread.
void keepAsLastRead(std::shared_ptr<ReadPDF> read)
{
    // Never destroyed, as the pool a page may still be drawn on.
    static auto* const last = new std::shared_ptr<ReadPDF>;
    if (std::shared_ptr<ReadPDF> previous = std::exchange(*last, std::move(read)))
        releaseOffThread(std::move(previous));
}

// One page, drawn on a worker at the width it is given: the image is made again only when that width
// changes, so the column follows the sheet's size without waiting for a layout pass. Until its image
// comes, the page shows white, or the previous image scaled to its size.
class PDFPageView : public QWidget {
public:
    PDFPageView(std::shared_ptr<ReadPDF> document, int index, QSizeF points, QImage previous)
        : m_document(std::move(document))
        , m_index(index)
        , m_points(points)
        , m_image(std::move(previous))
    {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return m_points.width() > 0 ? qRound(width * m_points.height() / m_points.width()) : 0;
    }
    QSize sizeHint() const override
    {
        return QSize(int(m_points.width()), heightForWidth(int(m_points.width())));
    }

    QImage image() const { return m_image; }
    // Drawing, or on screen without the image of its size.
    bool waitsForImage() const { return m_drawing || (onScreen() && m_imageFor != pixels()); }

protected:
    void resizeEvent(QResizeEvent*) override { draw(); }
    void showEvent(QShowEvent*) override { draw(); }
    void paintEvent(QPaintEvent*) override
    {
        draw();
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (m_imageFor == pixels())
            painter.drawImage(QPointF(0, 0), m_image);
        else if (!m_image.isNull())
            painter.drawImage(QRectF(rect()), m_image);
        painter.setPen(QPen(withOpacity(Palette::primary(isDarkAppearance(this)), 0.12), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    QSize pixels() const { return (QSizeF(size()) * devicePixelRatioF()).toSize(); }
    // Pages scrolled out of sight are drawn when they come back into it.
    bool onScreen() const { return isVisible() && !size().isEmpty() && !visibleRegion().isEmpty(); }

    void draw()
    {
        const QSize wanted = pixels();
        if (m_drawing || !onScreen() || m_imageFor == wanted || m_points.width() <= 0) return;
        m_drawing = true;
        const qreal ratio = devicePixelRatioF();
        const qreal dpi = 72.0 * wanted.width() / m_points.width();
        runOffThread(
            this,
            [document = m_document, index = m_index, dpi] {
                std::lock_guard lock(document->use);
                const std::unique_ptr<Poppler::Page> page = document->document->page(index);
                return page ? page->renderToImage(dpi, dpi) : QImage();
            },
            [this, wanted, ratio](QImage image) {
                m_drawing = false;
                // An image for a width the page no longer has is dropped; the current one is asked.
                if (wanted == pixels()) {
                    m_image = std::move(image);
                    m_image.setDevicePixelRatio(ratio);
                    m_imageFor = wanted;
                    update();
                }
                draw();
            });
    }

    std::shared_ptr<ReadPDF> m_document; // the page reads from it
    int m_index;
    QSizeF m_points;
    QImage m_image;
    QSize m_imageFor; // the size in pixels m_image was drawn for
    bool m_drawing = false;
};

} // namespace

PDFPreview::PDFPreview(QWidget* parent)
    : QScrollArea(parent)
    , m_column(new QWidget)
    , m_pages(new QVBoxLayout(m_column))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    m_pages->setContentsMargins(columnMargin, columnMargin, columnMargin, columnMargin);
    m_pages->setSpacing(pageGap);
    setWidget(m_column);
    // setWidget() turns the column's background on; the pages lie on the card itself.
    m_column->setAutoFillBackground(false);
}

PDFPreview::~PDFPreview()
{
    // The pages go first: they hold the document too.
    delete takeWidget();
    if (m_document) releaseOffThread(std::move(m_document));
}

void PDFPreview::setData(const QByteArray& data)
{
    if (m_shown && data == m_data) return;
    m_shown = true;
    m_data = data;
    // A read of older bytes ends unseen.
    delete m_reading;
    m_reading = new QFutureWatcher<std::shared_ptr<ReadPDF>>(this);
    connect(m_reading, &QFutureWatcherBase::finished, this, &PDFPreview::documentRead);
    m_reading->setFuture(runOnWorker([data] { return readPDF(data); }));
}

void PDFPreview::setDataNow(const QByteArray& data)
{
    if (m_shown && data == m_data && !m_reading) return;
    m_shown = true;
    m_data = data;
    delete m_reading;
    m_reading = nullptr;
    showDocument(readPDF(data));
}

void PDFPreview::documentRead()
{
    if (!m_reading) return;
    std::shared_ptr<ReadPDF> read = m_reading->result();
    m_reading->deleteLater();
    m_reading = nullptr;
    showDocument(std::move(read));
}

void PDFPreview::showDocument(std::shared_ptr<ReadPDF> read)
{
    // The pages shown so far lend their images to the new ones until those are drawn.
    QList<QImage> previous;
    while (QLayoutItem* item = m_pages->takeAt(0)) {
        if (const auto* page = dynamic_cast<PDFPageView*>(item->widget())) previous << page->image();
        delete item->widget();
        delete item;
    }
    if (m_document) releaseOffThread(std::move(m_document));
    m_document = std::move(read);
    if (!m_document->document) {
        auto* failure = new QLabel(L("Ce PDF ne peut pas être affiché."));
        failure->setFont(styleFont(13, QFont::Medium));
        failure->setStyleSheet(QStringLiteral("color: %1").arg(Palette::red().name()));
        failure->setAlignment(Qt::AlignCenter);
        m_pages->addWidget(failure);
        failure->show();
        showFirstPage();
        return;
    }
    keepAsLastRead(m_document);
    for (qsizetype shown = 0; shown < m_document->pages.size(); ++shown) {
        const auto& [index, points] = m_document->pages[shown];
        auto* page = new PDFPageView(
            m_document, index, points, shown < previous.size() ? previous[shown] : QImage());
        m_pages->addWidget(page);
        // Shown now rather than at the layout's next turn, so that the pages on screen ask for their
        // images as soon as they have their size.
        page->show();
    }
    m_pages->addStretch();
    showFirstPage();
}

void PDFPreview::showFirstPage()
{
    // The scroll area sizes the column from the pages' height for its width only when asked: pages
    // handed while on screen would otherwise share the height of the view, squeezed flat.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    // New bytes open at the top of page 1, not where the reader left the previous document; the
    // column takes its new height on the next layout pass, so the move is made again after it.
    verticalScrollBar()->setValue(0);
    QTimer::singleShot(0, this, [this] { verticalScrollBar()->setValue(0); });
}

int PDFPreview::pageCount() const
{
    return !m_reading && m_document && m_document->document ? int(m_document->pages.size()) : 0;
}

bool PDFPreview::isLoading() const
{
    if (m_reading) return true;
    for (int index = 0; index < m_pages->count(); ++index) {
        if (const auto* page = dynamic_cast<const PDFPageView*>(m_pages->itemAt(index)->widget()))
            if (page->waitsForImage()) return true;
    }
    return false;
}

} // namespace tavolin
