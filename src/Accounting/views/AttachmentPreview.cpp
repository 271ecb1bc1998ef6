/*
 * Shows an attachment in a dialog, from its bytes: PDF pages, an image, or a placeholder
 * explaining why there is no preview. The constructor does all the work, and each outcome sets
 * m_kind and adds one widget under the header.
 */
#include "Accounting/views/AttachmentPreview.h"

#include "Accounting/Registers/ReceiptReader.h"
#include "Documents/views/PDFPreview.h"
#include "Foundation/HeifImages.h"
#include "Foundation/Localization.h"
#include "UI/CircleIconButton.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

AttachmentPreview::AttachmentPreview(const QByteArray& data, const QString& name, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("attachmentPreview"));
    QVBoxLayout* column = sheetColumn(this, QSize(680, 760));
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    column->addWidget(
        new PremiumHeader(L("Justificatif"), name, QStringLiteral("paperclip"), Palette::blue(), {close}));
    // The leading bytes decide, not the file name, which is only displayed.
    if (data.startsWith("%PDF")) {
        auto* pdf = new PDFPreview;
        pdf->setDataNow(data);
        if (pdf->pageCount() > 0) {
            m_kind = QStringLiteral("pdf");
            column->addWidget(pdf, 1);
            return;
        }
        // The widget has no parent and was never added to the layout, so nothing else would free
        // it. The placeholder then follows, without an attempt to read the data as an image.
        delete pdf;
    } else {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAllocationLimit(ReceiptReader::imageAllocationLimitMB);
        // Applies the orientation stored in the image, so a photo taken sideways appears upright.
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        // The product is taken in 64 bits because 50000 × 50000 overflows an int. The reduced size
        // must be set before read(): a 12000 × 9000 image over the limit is decoded at 6000 ×
        // 4500.
        if (size.isValid() && qint64(size.width()) * size.height() > ReceiptReader::maximumPixels)
            reader.setScaledSize(size.scaled(6000, 6000, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        if (!image.isNull()) {
            m_kind = QStringLiteral("image");
            auto* label = new QLabel;
            label->setAlignment(Qt::AlignCenter);
            // Wide images shrink to 640 pixels; narrower ones aren't enlarged. Tall ones scroll.
            label->setPixmap(QPixmap::fromImage(
                image.width() > 640 ? image.scaledToWidth(640, Qt::SmoothTransformation) : image));
            auto* scroller = new QScrollArea;
            scroller->setFrameShape(QFrame::NoFrame);
            scroller->setWidgetResizable(true);
            scroller->setWidget(label);
            column->addWidget(scroller, 1);
            return;
        }
    }
    m_kind = QStringLiteral("none");
    column->addWidget(
        new EmptyStateView(L("Aperçu impossible"),
            HeifImages::isDamaged(data)
                ? HeifImages::damagedMessage()
                : L("Ce fichier n'est ni un PDF ni une image lisible : il reste conservé dans les données."),
            QStringLiteral("doc.questionmark"), Palette::gray()),
        1);
}

} // namespace tavolin
