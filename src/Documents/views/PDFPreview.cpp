#include "Documents/views/PDFPreview.h"

#include "Foundation/Localization.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <poppler-qt6.h>

namespace tavolin {

namespace {
constexpr int pageGap = 12;
constexpr int columnMargin = 12;
constexpr int resizeSettleMs = 80;
} // namespace

PDFPreview::PDFPreview(QWidget* parent)
    : QScrollArea(parent)
    , m_column(new QWidget)
    , m_pages(new QVBoxLayout(m_column))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    m_column->setAutoFillBackground(false);
    m_pages->setContentsMargins(columnMargin, columnMargin, columnMargin, columnMargin);
    m_pages->setSpacing(pageGap);
    setWidget(m_column);
    // setWidget() turns the column's background on; the pages lie on the card itself.
    m_column->setAutoFillBackground(false);
    m_relayout.setSingleShot(true);
    m_relayout.setInterval(resizeSettleMs);
    connect(&m_relayout, &QTimer::timeout, this, &PDFPreview::renderPages);
}

PDFPreview::~PDFPreview() = default;

void PDFPreview::setData(const QByteArray& data)
{
    if (data == m_data && m_renderedWidth >= 0) return;
    m_data = data;
    m_document = Poppler::Document::loadFromData(m_data);
    if (m_document && m_document->isLocked()) m_document.reset();
    if (m_document) {
        m_document->setRenderHint(Poppler::Document::Antialiasing);
        m_document->setRenderHint(Poppler::Document::TextAntialiasing);
        m_document->setRenderHint(Poppler::Document::TextHinting);
    }
    m_renderedWidth = -1;
    renderPages();
}

int PDFPreview::pageCount() const
{
    return m_document ? m_document->numPages() : 0;
}

void PDFPreview::renderPages()
{
    const int width = viewport()->width() - 2 * columnMargin - verticalScrollBar()->sizeHint().width();
    if (width == m_renderedWidth) return;
    m_renderedWidth = width;
    while (QLayoutItem* item = m_pages->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!m_document) {
        auto* failure = new QLabel(L("Ce PDF ne peut pas être affiché."));
        failure->setFont(styleFont(13, QFont::Medium));
        failure->setStyleSheet(QStringLiteral("color: %1").arg(Palette::red().name()));
        failure->setAlignment(Qt::AlignCenter);
        m_pages->addWidget(failure);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    for (int index = 0; index < m_document->numPages(); ++index) {
        const std::unique_ptr<Poppler::Page> page = m_document->page(index);
        if (!page) continue;
        const QSizeF points = page->pageSizeF();
        if (points.width() <= 0) continue;
        // Scaled to fit the width, never enlarged past twice the printed size.
        const qreal scale = std::min(2.0, std::max(1.0, qreal(width)) / points.width());
        const qreal dpi = 72 * scale * ratio;
        QImage image = page->renderToImage(dpi, dpi);
        image.setDevicePixelRatio(ratio);
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(image));
        label->setAlignment(Qt::AlignHCenter);
        m_pages->addWidget(label);
    }
    m_pages->addStretch();
}

void PDFPreview::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    m_relayout.start();
}

} // namespace tavolin
