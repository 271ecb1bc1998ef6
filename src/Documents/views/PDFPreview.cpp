#include "Documents/views/PDFPreview.h"

#include "Foundation/Localization.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <poppler-qt6.h>

namespace tavolin {

namespace {

constexpr int pageGap = 12;
constexpr int columnMargin = 12;

// One page, drawn at the width it is given: the image is made again only when that width changes,
// so the column follows the sheet's size without waiting for a layout pass.
class PDFPageView : public QWidget {
public:
    PDFPageView(std::shared_ptr<Poppler::Document> document, std::unique_ptr<Poppler::Page> page)
        : m_document(std::move(document))
        , m_page(std::move(page))
        , m_points(m_page->pageSizeF())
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

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        if (m_image.size() != pixels && m_points.width() > 0) {
            const qreal dpi = 72.0 * pixels.width() / m_points.width();
            m_image = m_page->renderToImage(dpi, dpi);
            m_image.setDevicePixelRatio(ratio);
        }
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(QPointF(0, 0), m_image);
        painter.setPen(QPen(withOpacity(Palette::primary(isDarkAppearance(this)), 0.12), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    std::shared_ptr<Poppler::Document> m_document; // the page reads from it
    std::unique_ptr<Poppler::Page> m_page;
    QSizeF m_points;
    QImage m_image;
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

PDFPreview::~PDFPreview() = default;

void PDFPreview::setData(const QByteArray& data)
{
    if (m_shown && data == m_data) return;
    m_shown = true;
    m_data = data;
    while (QLayoutItem* item = m_pages->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_document = std::shared_ptr<Poppler::Document>(Poppler::Document::loadFromData(m_data).release());
    if (m_document && m_document->isLocked()) m_document.reset();
    if (!m_document) {
        auto* failure = new QLabel(L("Ce PDF ne peut pas être affiché."));
        failure->setFont(styleFont(13, QFont::Medium));
        failure->setStyleSheet(QStringLiteral("color: %1").arg(Palette::red().name()));
        failure->setAlignment(Qt::AlignCenter);
        m_pages->addWidget(failure);
        showFirstPage();
        return;
    }
    m_document->setRenderHint(Poppler::Document::Antialiasing);
    m_document->setRenderHint(Poppler::Document::TextAntialiasing);
    for (int index = 0; index < m_document->numPages(); ++index) {
        if (std::unique_ptr<Poppler::Page> page = m_document->page(index))
            m_pages->addWidget(new PDFPageView(m_document, std::move(page)));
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
    return m_document ? m_document->numPages() : 0;
}

} // namespace tavolin
