#include "Documents/views/PreviewSheet.h"

#include "Documents/Detail/DocumentDetail.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/views/PDFPreview.h"
#include "Foundation/Localization.h"
#include "UI/CircleIconButton.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int sidePadding = 22;
constexpr int closeButtonSize = 32;
constexpr qreal cardRadius = 16;
} // namespace

PreviewSheet::PreviewSheet(const Document& document, const Company& company, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(L("Aperçu"));
    QVBoxLayout* column = sheetColumn(this, QSize(sheetWidth, sheetHeight));

    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), closeButtonSize, L("Fermer"));
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    column->addWidget(new PremiumHeader(L("Aperçu"), DocumentDetail::previewSubtitle(document),
        QStringLiteral("eye.fill"), Palette::blue(), {close}));

    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_preview = new PDFPreview;
    holderLayout->addWidget(m_preview);
    const auto data = DocumentPDF::data(document, company);
    if (data) {
        m_preview->setData(*data);
    } else {
        // A page that cannot be drawn says why instead of showing nothing.
        m_failure = L("Le PDF n'a pas pu être créé") + QStringLiteral(" : ") + message(data.error());
        auto* reason = new QLabel(m_failure);
        reason->setWordWrap(true);
        reason->setAlignment(Qt::AlignCenter);
        reason->setFont(styleFont(12.5, QFont::DemiBold));
        reason->setStyleSheet(QStringLiteral("color: %1").arg(Palette::red().name()));
        holderLayout->addWidget(reason);
    }
    auto* card = premiumCard(holder, cardRadius);
    auto* cardRow = new QVBoxLayout;
    cardRow->setContentsMargins(sidePadding, 0, sidePadding, sidePadding);
    cardRow->addWidget(card);
    column->addLayout(cardRow, 1);
}

} // namespace tavolin
