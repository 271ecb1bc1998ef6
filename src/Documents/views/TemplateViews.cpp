/*
 * Builds the chooser of the printed documents' template: clickable tiles, each with a miniature
 * page, a selection mark and a summary, inside a card that writes the choice into the company. A
 * click or a toggle changes the company first, then emits changed(), then runs refresh(), which
 * reads the company back into the tiles and the switch. That refresh only marks the miniatures as
 * waiting; a chain of planned turns draws them one after another. The company is handed down by
 * reference to the miniatures, so it must outlive the card.
 */
#include "Documents/views/TemplateViews.h"

#include "Documents/Rendering/TemplateSample.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "UI/AppearanceFollower.h"
#include "UI/Drawing.h"
#include "UI/FlowRow.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"
#include "UI/TurnByTurn.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr qreal thumbnailRadius = 8;
constexpr qreal selectedBorder = 2.5;
constexpr qreal plainBorder = 1;
constexpr qreal plainBorderOpacity = 0.12;
constexpr int tileSpacing = 8;
constexpr int tilesGap = 14;
constexpr int tilesVerticalSpace = 4;
constexpr int cardPadding = 16;
constexpr int cardSpacing = 12;
constexpr qreal cardRadius = 16;
constexpr int markSize = 15;

// The label is made without a parent, so the caller must put it in a layout, which gives it one.
QLabel* secondaryText(const QString& text, qreal size)
{
    auto* label = new QLabel(text);
    label->setFont(styleFont(size));
    label->setWordWrap(true);
    setTextColor(label, Palette::secondary());
    return label;
}
} // namespace

TemplateThumbnail::TemplateThumbnail(DocumentTemplate look, const Company& company, QWidget* parent)
    : QWidget(parent)
    , m_template(look)
    , m_company(company)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
    // An opacity of 0.08 becomes an alpha of 20, as 0.08 × 255 = 20.4 is rounded.
    setDropShadow(this, QColor(0, 0, 0, qRound(0.08 * 255)), 6, 2, thumbnailRadius);
    refresh();
}

QSize TemplateThumbnail::sizeHint() const
{
    return QSize(int(TemplateSample::thumbnailWidth), int(TemplateSample::thumbnailHeight));
}

const QImage& TemplateThumbnail::image() const
{
    // refresh() leaves the old picture in place, so without this call a reader could get an
    // outdated page. The cast is needed because drawing fills the image and clears the flag, while
    // the getter is const.
    const_cast<TemplateThumbnail*>(this)->drawIfWaiting();
    return m_image;
}

void TemplateThumbnail::drawIfWaiting()
{
    // However often this is called, the costly rendering runs once per refresh(): the flag is
    // lowered here and only refresh() raises it again.
    if (!m_pending) return;
    m_pending = false;
    m_image = TemplateSample::thumbnail(
        TemplateSample::samplePrintModel(m_template, m_company), std::max(1.0, devicePixelRatioF()));
    update();
}

void TemplateThumbnail::setSelected(bool selected)
{
    // Selection alters only the border, so the picture is kept and a repaint is enough.
    if (m_selected == selected) return;
    m_selected = selected;
    update();
}

void TemplateThumbnail::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(frame, thumbnailRadius, thumbnailRadius);
    // The rounded clip cuts the page's corners and must be lifted before the border is stroked,
    // hence the save and restore around the page alone.
    painter.save();
    painter.setClipPath(shape);
    // A blank page until the miniature is drawn.
    if (m_image.isNull())
        painter.fillRect(frame, Qt::white);
    else
        painter.drawImage(frame, m_image);
    painter.restore();
    // The border lies inside the shape, as a stroke drawn on a path inset by half its width.
    const qreal width = m_selected ? selectedBorder : plainBorder;
    const QColor color = m_selected ? Palette::violet() : withOpacity(Palette::primary(), plainBorderOpacity);
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    // A pen paints half its width on either side of the path. With the selected border of 2.5 the
    // path moves in by 1.25 and its radius falls from 8 to 6.75, so the outer edge of the stroke
    // still follows the shape's radius of 8.
    const qreal inset = width / 2;
    painter.drawRoundedRect(
        frame.adjusted(inset, inset, -inset, -inset), thumbnailRadius - inset, thumbnailRadius - inset);
}

TemplateTile::TemplateTile(DocumentTemplate look, const Company& company, QWidget* parent)
    : QAbstractButton(parent)
    , m_template(look)
    , m_thumbnail(new TemplateThumbnail(look, company))
    , m_mark(new QLabel)
{
    setAccessibleName(L("Modèle %1").arg(label(look)));
    // Focus comes by the Tab key and not by a click, so choosing with the mouse does not bring up
    // the dashed frame of paintEvent.
    setFocusPolicy(Qt::TabFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(tileSpacing);
    column->addWidget(m_thumbnail);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    m_mark->setFixedSize(markSize + 1, markSize + 1);
    nameRow->addWidget(m_mark);
    auto* name = new QLabel(label(look));
    name->setFont(styleFont(13, QFont::DemiBold));
    nameRow->addWidget(name, 1);
    column->addLayout(nameRow);
    auto* summaryLine = secondaryText(summary(look), 11);
    summaryLine->setFixedWidth(int(TemplateSample::thumbnailWidth));
    // Wrapped labels report one line to a layout; the tile takes the height of all of them.
    summaryLine->setMinimumHeight(summaryLine->heightForWidth(int(TemplateSample::thumbnailWidth)));
    summaryLine->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    column->addWidget(summaryLine);
    column->addStretch();
    setFixedWidth(int(TemplateSample::thumbnailWidth) + 4);
    // This must come after the rows are added to the column, which is what makes the labels
    // children of the tile. Mouse events then pass through them, so a click on the page, the name
    // or the summary reaches the button itself.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSelected(false);
    m_selected = true; // forces the first drawing of the mark
    setSelected(false);
}

// Only shows a state decided elsewhere: a click does not call this directly, the card does from
// refresh() once the company holds the new template. The early return spares rebuilding the mark
// for tiles whose state stays the same.
void TemplateTile::setSelected(bool selected)
{
    if (m_selected == selected) return;
    m_selected = selected;
    m_thumbnail->setSelected(selected);
    setSymbolPixmap(m_mark, selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
        selected ? Palette::violet() : Palette::secondary(), markSize);
    // The selected tile keeps the arrow: there is nothing more to choose there.
    setCursor(selected ? Qt::ArrowCursor : Qt::PointingHandCursor);
    setAccessibleDescription(selected ? L("Sélectionné") : QString());
}

void TemplateTile::paintEvent(QPaintEvent*)
{
    // The thumbnail and labels are child widgets that paint themselves, which leaves only the
    // keyboard focus frame to draw here.
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(withOpacity(Palette::violet(), 0.5), 1, Qt::DashLine));
    // Half a pixel inwards keeps the one-pixel pen wholly inside the widget instead of being cut
    // at its edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), thumbnailRadius, thumbnailRadius);
}

DocumentTemplateCard::DocumentTemplateCard(Company& company, QWidget* parent)
    : QWidget(parent)
    , m_company(company)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    column->setSpacing(cardSpacing);
    column->addWidget(new SectionTitle(
        L("Modèle des devis et factures"), QStringLiteral("doc.richtext.fill"), Palette::violet()));
    // clang-format off
    column->addWidget(secondaryText(L("Même contenu et mêmes mentions obligatoires dans tous les modèles ; une marque peut avoir le sien (Entreprise › Marques)."), 12));
    // clang-format on

    // The tiles wrap onto as many lines as the card's width asks: every template stays in sight.
    auto* tilesRow = new FlowRow(tilesGap);
    tilesRow->setContentsMargins(0, tilesVerticalSpace, 0, tilesVerticalSpace);
    for (const DocumentTemplate look : allCases<DocumentTemplate>()) {
        auto* tile = new TemplateTile(look, m_company);
        // The template is captured by value because the loop variable is gone by the time of the
        // click.
        connect(tile, &QAbstractButton::clicked, this, [this, look] { select(look); });
        tilesRow->addWidget(tile);
        m_tiles.append(tile);
    }
    column->addLayout(tilesRow);

    m_nameWithLogo = new QCheckBox(L("Afficher le nom commercial à côté du logo"));
    m_nameWithLogo->setFont(styleFont(13));
    connect(m_nameWithLogo, &QCheckBox::toggled, this, [this](bool on) {
        // A toggle that matches the company's value changes nothing, so it must neither write nor
        // announce a change.
        if (m_company.showNameWithLogo() == on) return;
        m_company.setShowNameWithLogo(on);
        Q_EMIT changed();
        refresh();
    });
    column->addWidget(m_nameWithLogo);
    m_nameWithLogoNote = secondaryText(
        L("Décochez si votre logo porte déjà le nom : le nom légal (avec « EI ») reste toujours affiché."),
        11.5);
    column->addWidget(m_nameWithLogoNote);

    m_card = premiumCard(content, cardRadius);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);
    // Has to stay last: refresh() uses the tiles, the box and its note, which are all created
    // above.
    refresh();
}

// Draws the first waiting miniature in tile order and plans another turn, which searches again
// from the start. Three waiting miniatures thus take four turns: three that draw and one that
// finds nothing and ends the chain. A miniature marked again in the meantime is picked up by the
// same search.
void DocumentTemplateCard::drawNextThumbnail()
{
    // The next one is planned only once this one is drawn, in line with the other pieces planned (the
    // screen's cards): timers due together fire in one turn.
    for (TemplateTile* tile : std::as_const(m_tiles)) {
        if (!tile->thumbnail()->isWaiting()) continue;
        tile->thumbnail()->drawIfWaiting();
        m_drawing.later([this] { drawNextThumbnail(); });
        return;
    }
}

void DocumentTemplateCard::select(DocumentTemplate look)
{
    // Stored even when it is already the chosen one: the click is the user's confirmation.
    m_company.setDocumentTemplateRaw(rawValue(look));
    // Listeners are told after the company is written, so they read the new template; the marks on
    // the tiles follow in refresh().
    Q_EMIT changed();
    refresh();
}

void DocumentTemplateCard::refresh()
{
    // An empty result compares unequal to every template, so no tile is marked as selected in that
    // case.
    const std::optional<DocumentTemplate> chosen = fromRaw<DocumentTemplate>(m_company.documentTemplateRaw());
    for (TemplateTile* tile : m_tiles) {
        tile->setSelected(chosen == tile->documentTemplate());
        tile->thumbnail()->refresh();
    }
    // With a turn already planned, the running chain will find the newly marked miniatures by
    // itself; planning again would add a second chain beside it.
    if (!m_drawing.waiting()) m_drawing.later([this] { drawNextThumbnail(); });
    const bool hasLogo = m_company.logoData().has_value();
    m_nameWithLogo->setVisible(hasLogo);
    m_nameWithLogoNote->setVisible(hasLogo);
    // Showing the stored value is not a user's toggle, so the box stays silent until this function
    // returns.
    const QSignalBlocker quiet(m_nameWithLogo);
    m_nameWithLogo->setChecked(m_company.showNameWithLogo());
}

EmailTemplatesLanguageNote::EmailTemplatesLanguageNote(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* globe = new QLabel;
    setSymbolPixmap(globe, QStringLiteral("globe"), Palette::secondary(), 12);
    globe->setAlignment(Qt::AlignTop);
    // The globe stays level with the first line of the text, which takes the remaining width and
    // may wrap onto several lines.
    row->addWidget(globe, 0, Qt::AlignTop);
    // clang-format off
    row->addWidget(secondaryText(L("Chaque devis, facture ou relance part avec le modèle de sa langue. En anglais, en espagnol et en allemand, le texte de Tavolin sert tant que vous ne l'avez pas modifié."), 11), 1);
    // clang-format on
}

} // namespace tavolin
