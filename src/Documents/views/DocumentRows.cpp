/*
 * Turns listed documents into cards of three text lines beside a picture chip. The model derives a
 * look per row on demand from the document, the reader, the brands and the current time, and keeps
 * it by row number until the rows change. The delegate takes that look, arranges it into
 * rectangles and paints them; a tooltip request repeats the same arrangement to find which cut
 * text lies under the pointer. Fonts, line heights and flags are measured once and shared by every
 * card, so all cards have one height. When the same rows are set again, the kept looks are
 * compared with fresh ones and just the rows that differ are redrawn.
 */
#include "Documents/views/DocumentRows.h"

#include "Documents/Lists/DocumentList.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Model/DocumentRules.h"
#include "Parties/views/ClientPhotoViews.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace tavolin {

namespace {

// DocumentCard::height reserves this above and below the content, while cardOf insets by the
// padding in the list's own look; the two have to agree for the content to fill the card exactly.
constexpr int cardPadding = 12;
constexpr qreal chipSize = 34;
constexpr qreal chipSpacing = 12;
constexpr qreal lineSpacing = 3;
constexpr qreal textSpacing = 8; // between a line's text and what stands at its end
constexpr qreal flagSpacing = 4;
// Past that many pictures kept, the next one starts the keeping anew.
constexpr qsizetype picturesKept = 200;

struct KindLook {
    QColor color;
    QString symbol;
};

KindLook kindLook(DocumentKind kind)
{
    // Invoices leave the switch for the return below it, which also serves a value outside the
    // enum. Without a default case, a compiler that warns of unhandled enum values can point here
    // when a kind is added.
    switch (kind) {
    case DocumentKind::quote:
        return {Palette::violet(), QStringLiteral("doc.text")};
    case DocumentKind::creditNote:
        return {Palette::orange(), QStringLiteral("arrow.uturn.backward.circle")};
    case DocumentKind::invoice:
        break;
    }
    return {Palette::blue(), QStringLiteral("doc.richtext")};
}

QString amountText(const ListedDocument& listed, std::optional<qint64> total)
{
    // A total that cannot be added up says so, without a sign.
    if (!total) return L("montant trop grand");
    // The figure is written in the interface language's locale, not in the document's print
    // language.
    const QString money
        = NumberFormats::currencyText(*total, listed.currencyCode, AppLanguage::current().locale());
    // The minus is the typographic U+2212 followed by a space, put before the finished text: a
    // credit note whose total formats as 120,00 € reads − 120,00 €.
    return listed.kind == DocumentKind::creditNote ? QStringLiteral("\u2212 ") + money : money;
}

struct Fonts {
    QFont client = styleFont(13.5, QFont::DemiBold);
    QFont amount = styleFont(13, QFont::DemiBold);
    QFont details = styleFont(11.5);
    QFont title = styleFont(11);
};

const Fonts& fonts()
{
    // Made at the first call rather than when the program loads, since fonts need the application
    // object to exist. They then stay fixed, which is what lets the heights and flag sizes
    // measured from them be kept too.
    static const Fonts made;
    return made;
}

// A language's flag drawn once: a flag is a colour emoji, whose glyph the text engine would load and
// decode again for every row it draws.
QPixmap flagPicture(AppLanguage language, const QFont& font, qreal ratio)
{
    static QHash<QString, QPixmap> made;
    // The pixel ratio is part of the key, so a window moved to a screen of another density gets a
    // picture drawn for it instead of a stretched one.
    const QString key = QStringLiteral("%1/%2/%3").arg(language.rawValue(), font.key()).arg(ratio);
    if (const auto found = made.constFind(key); found != made.cend()) return *found;
    const QFontMetricsF metrics(font);
    const QString flag = language.flag();
    const QSizeF size(metrics.horizontalAdvance(flag), metrics.height());
    // The pixmap is sized in device pixels, with one pixel to spare against rounding: a flag of
    // 17.3 by 15 at ratio 2 gives 34.6 by 30, rounded to 35 by 30, then 36 by 31.
    QPixmap picture((size * ratio).toSize() + QSize(1, 1));
    // Set before the painter opens, so that the drawing below works in logical units and the flag
    // comes out at its logical size. The fill is needed as well, because a new pixmap's contents
    // are undefined.
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, flag);
    painter.end();
    made.insert(key, picture);
    return picture;
}

// Measured once per language: a flag is a colour emoji, whose glyph each measure decodes again.
QSizeF flagSize(AppLanguage language)
{
    // The language alone is enough as key because the font measured is the details font in every
    // case; paintContent passes that same font to flagPicture, which keeps the rectangle and the
    // picture in step.
    static QHash<QString, QSizeF> measured;
    const auto found = measured.constFind(language.rawValue());
    if (found != measured.cend()) return *found;
    const QFontMetricsF metrics(fonts().details);
    return *measured.insert(
        language.rawValue(), QSizeF(metrics.horizontalAdvance(language.flag()) + 1, metrics.height() + 1));
}

// The three lines' heights: each as tall as the tallest of what it holds.
struct Lines {
    qreal top;
    qreal middle;
    qreal bottom;
    qreal height() const { return top + lineSpacing + middle + lineSpacing + bottom; }
};

const Lines& lines()
{
    static const Lines measured = [] {
        const Fonts& made = fonts();
        return Lines{std::max(QFontMetricsF(made.client).height(), QFontMetricsF(made.amount).height()),
            std::max(QFontMetricsF(made.details).height(), flagSize(AppLanguage::french).height()),
            std::max<qreal>(
                QFontMetricsF(made.title).height(), StatusPill::sizeFor(QStringLiteral("Ag")).height())};
    }();
    return measured;
}

// A text that fits, with the pixel its width asks to spare, is shown whole without being cut.
DocumentCard::Text fitted(const QString& text, const QFont& font, const QRectF& rect)
{
    const QFontMetricsF metrics(font);
    // The comparison is strict: a text 99.5 wide in a room of 100 is kept whole, one of exactly
    // 100 goes through the eliding. The room can be negative when a long amount or pill leaves
    // nothing on its line, hence the floor at zero. The full text travels along for the tooltip.
    const QString shown = metrics.horizontalAdvance(text) < rect.width()
        ? text
        : metrics.elidedText(text, Qt::ElideRight, std::max<qreal>(0, rect.width()));
    return {rect, shown, text};
}

} // namespace

bool RowLook::operator==(const RowLook& other) const
{
    // The same picture is most often the same bytes, shared: no need to compare them.
    const bool samePhoto = photo.has_value() == other.photo.has_value()
        && (!photo || photo->constData() == other.photo->constData() || *photo == *other.photo);
    // setRows redraws a row only when this comparison fails, so a field added to RowLook must be
    // added here or a change in it would leave the old card on screen.
    return samePhoto && id == other.id && kind == other.kind && isCompany == other.isCompany
        && clientName == other.clientName && amount == other.amount && details == other.details
        && language == other.language && title == other.title && status == other.status;
}

// Gathers all that a card shows into plain values. The result depends on more than the document:
// the reader's total and client picture, the brand names, the interface language and the present
// moment can each change it while the row stays the same.
RowLook lookOf(const ListedDocument& document, ListedDocumentReader& reader, const QList<Brand*>& brands)
{
    RowLook shown;
    shown.id = document.id;
    shown.kind = document.kind;
    const ListedDocumentReader::ClientPicture client = reader.clientPictureOf(document);
    shown.photo = client.photo;
    shown.isCompany = client.isCompany;
    shown.clientName = document.clientName;
    shown.amount = amountText(document, reader.totalOf(document));
    QStringList parts{DocumentFields::displayNumber(document.number),
        formattedDate(document.issueDate.toDateTime(), DateStyle::medium)};
    // The brand tells documents apart only when there are at least two, so with one brand the
    // details stop at number and date. A document whose brand isn't found in the list goes without
    // the name.
    if (brands.size() >= 2)
        if (const Brand* brand = tavolin::brand(document.brandID, brands)) parts << brand->name();
    shown.details = parts.join(QStringLiteral(" · "));
    shown.language = document.printLanguage;
    shown.title = document.title;
    shown.status = DocumentList::displayStatus(document, Instant::now());
    return shown;
}

int DocumentCard::height()
{
    // The chip is measured as if it held a photo, whether or not the row has one, to keep the
    // height common to all rows. Lines totalling 52.3, taller than the chip, give 53 + 24 = 77.
    return int(std::ceil(std::max<qreal>(lines().height(), ClientLineChip::sideFor(chipSize, true))))
        + 2 * cardPadding;
}

// Places everything inside the content rectangle, without drawing. Painting and tooltips both go
// through here, and must pass the same photo flag and rectangle for a tooltip to match what is
// seen. On each line the right-hand item is placed first and the text takes what remains.
DocumentCard DocumentCard::arranged(const RowLook& look, bool showsPhoto, const QRectF& content)
{
    const Fonts& made = fonts();
    const Lines& heights = lines();
    DocumentCard card;
    const qreal side = ClientLineChip::sideFor(chipSize, showsPhoto);
    card.chip = QRectF(content.left(), content.center().y() - side / 2, side, side);
    const qreal left = card.chip.right() + chipSpacing;
    const qreal right = content.right();
    // The three lines are centred as one block, as the chip is, so their middles meet whichever of
    // them is taller.
    qreal top = content.center().y() - heights.height() / 2;

    const QString amount = look.amount;
    const qreal amountWidth = QFontMetricsF(made.amount).horizontalAdvance(amount) + 1;
    // The amount gets the full width it asks for and is not cut; the client's name yields. With
    // content from 0 to 300, a chip 34 wide and an amount 80 wide, the name runs from 46 to 212.
    card.amount = {QRectF(right - amountWidth, top, amountWidth, heights.top), amount, amount};
    card.client = fitted(look.clientName, made.client,
        QRectF(left, top, card.amount.rect.left() - textSpacing - left, heights.top));
    top += heights.top + lineSpacing;

    const QSizeF flag = flagSize(AppLanguage(look.language));
    card.flag = QRectF(QPointF(left, top + (heights.middle - flag.height()) / 2), flag);
    const qreal detailsLeft = card.flag.right() + flagSpacing;
    card.details
        = fitted(look.details, made.details, QRectF(detailsLeft, top, right - detailsLeft, heights.middle));
    top += heights.middle + lineSpacing;

    card.pillText = label(look.status, look.kind);
    const QSizeF pill = StatusPill::sizeFor(card.pillText);
    card.pill = QRectF(QPointF(right - pill.width(), top + (heights.bottom - pill.height()) / 2), pill);
    card.title = fitted(
        look.title, made.title, QRectF(left, top, card.pill.left() - textSpacing - left, heights.bottom));
    return card;
}

DocumentRowsModel::DocumentRowsModel(ListedDocumentReader& reader, QObject* parent)
    : QAbstractListModel(parent)
    , m_reader(reader)
{ }

void DocumentRowsModel::setRows(ListedDocuments rows, QList<Brand*> brands)
{
    // The same rows can still look different, so the kept looks are worked out again. This path
    // avoids a model reset, which would make the view drop its current index and selection.
    if (rows == m_rows && brands == m_brands) {
        // The looks kept are those of the rows drawn since the list was made: a screenful or a few.
        // Past that many the rows are all drawn again.
        constexpr qsizetype lookedAgain = 200;
        if (m_looks.size() > lookedAgain) {
            // Emptied before the signal, so that a view asking again during it gets fresh looks.
            // Rows are then worked out as they are drawn, instead of hundreds being compared here.
            m_looks.clear();
            if (!m_rows.isEmpty()) Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
            return;
        }
        // Signals wait until the loop is over: a view answering one may call look(), which can
        // insert into m_looks and invalidate the iterator.
        QList<int> changed;
        for (auto kept = m_looks.begin(); kept != m_looks.end(); ++kept) {
            RowLook now = lookOf(*m_rows[kept.key()], m_reader, m_brands);
            if (now == *kept) continue;
            *kept = std::move(now);
            changed.append(kept.key());
        }
        for (const int row : std::as_const(changed))
            Q_EMIT dataChanged(index(row), index(row));
        return;
    }
    beginResetModel();
    // Looks are kept by row number, so they must go whenever the rows are replaced; otherwise row
    // 3 would show the document that stood there before. The selection is kept by document id and
    // so survives the reset.
    m_rows = std::move(rows);
    m_brands = std::move(brands);
    m_looks.clear();
    endResetModel();
}

void DocumentRowsModel::setSelected(const std::optional<QUuid>& id)
{
    if (m_selected == id) return;
    // The new selection is in place before any signal goes out, so both the row losing the
    // highlight and the row gaining it are repainted correctly. An id absent from the rows is
    // remembered without a signal.
    const std::optional<QUuid> before = std::exchange(m_selected, id);
    // Only the highlight moves.
    for (const std::optional<QUuid>& changed : {before, id}) {
        if (!changed) continue;
        if (const std::optional<int> row = rowOf(*changed)) Q_EMIT dataChanged(index(*row), index(*row));
    }
}

bool DocumentRowsModel::isSelected(int row) const
{
    return m_selected && row >= 0 && row < m_rows.size() && m_rows[row]->id == *m_selected;
}

RowLook DocumentRowsModel::look(int row) const
{
    // The row must be within the list, as nothing checks it here. The look is returned as a copy,
    // which stays good when a later insertion moves the kept ones.
    auto kept = m_looks.find(row);
    if (kept == m_looks.end()) kept = m_looks.insert(row, lookOf(*m_rows[row], m_reader, m_brands));
    return *kept;
}

std::optional<int> DocumentRowsModel::rowOf(const QUuid& id) const
{
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        if (m_rows[row]->id == id) return int(row);
    return std::nullopt;
}

int DocumentRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DocumentRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    // Answered before the look is fetched, so asking for a row's identity doesn't cost working out
    // its total and picture.
    if (role == RowListView::identityRole) return m_rows[index.row()]->id;
    const RowLook shown = look(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return shown.clientName;
    case Qt::AccessibleTextRole:
        // What a reader hears first of the card: whose it is, which one (a client's documents told
        // apart), how much, and where it stands.
        return QStringList{shown.clientName, DocumentFields::displayNumber(m_rows[index.row()]->number),
            shown.amount, label(shown.status, shown.kind)}
            .join(QStringLiteral(", "));
    case Qt::AccessibleDescriptionRole: {
        QStringList parts{shown.details, AppLanguage(shown.language).displayName()};
        if (!shown.title.isEmpty()) parts << shown.title;
        return parts.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

DocumentRowDelegate::DocumentRowDelegate(CardListView& list, const DocumentRowsModel& model)
    : CardDelegate(list)
    , m_model(model)
{ }

int DocumentRowDelegate::cardHeight(const QModelIndex&) const
{
    // Every card has the same height, asked for each row whenever the list is laid out.
    static const int height = DocumentCard::height();
    return height;
}

QColor DocumentRowDelegate::tint(const QModelIndex& index) const
{
    return kindLook(m_model.look(index.row()).kind).color;
}

std::optional<QColor> DocumentRowDelegate::highlight(const QModelIndex& index) const
{
    return m_model.isSelected(index.row()) ? std::optional(Palette::indigo()) : std::nullopt;
}

// Gives the client's photo ready to draw, or a null image when there is none or it can't be
// decoded. Pictures are kept by their bytes, so documents with the same photo share one, and a
// failed decoding is remembered rather than tried at each paint.
QImage DocumentRowDelegate::picture(const RowLook& look) const
{
    if (!look.photo || look.photo->isEmpty()) return {};
    if (const auto found = m_pictures.constFind(*look.photo); found != m_pictures.cend()) return *found;
    if (m_pictures.size() >= picturesKept) m_pictures.clear();
    const QImage decoded = decodedClientPhoto(look.photo);
    // Kept at the size drawn (sharp on a screen of twice the density).
    const int side = int(chipSize * 2);
    // The picture covers the square rather than fitting inside it: with a side of 68, a photo of
    // 200 by 100 becomes 136 by 68.
    return *m_pictures.insert(*look.photo,
        decoded.isNull()
            ? QImage()
            : decoded.scaled(QSize(side, side), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
}

DocumentCard DocumentRowDelegate::cardOf(const QModelIndex& index) const
{
    const RowLook shown = m_model.look(index.row());
    // Rebuilds, in viewport coordinates, the content rectangle for a row outside of painting. It
    // has to equal the one paintContent receives, or tooltips would answer beside the texts they
    // belong to.
    const QRectF card = list().cardRect(list().visualRect(index), cardHeight(index));
    const int padding = list().look().padding;
    return DocumentCard::arranged(
        shown, !picture(shown).isNull(), card.adjusted(padding, padding, -padding, -padding));
}

void DocumentRowDelegate::paintContent(QPainter& painter, const QRectF& rect, const QModelIndex& index) const
{
    const RowLook shown = m_model.look(index.row());
    const QImage image = picture(shown);
    // A photo that can't be decoded counts as no photo, both for the chip's size here and for what
    // is painted in it; cardOf applies the same test.
    const DocumentCard card = DocumentCard::arranged(shown, !image.isNull(), rect);
    const KindLook kind = kindLook(shown.kind);
    ClientLineChip::paint(
        painter, card.chip.topLeft(), chipSize, image, shown.isCompany, kind.symbol, kind.color);

    // Texts in the appearance the card is drawn in: black on a dark card cannot be read.
    const bool dark = darkAppearance();
    const Fonts& made = fonts();
    const auto text = [&](const DocumentCard::Text& part, const QFont& font, const QColor& color,
                          Qt::Alignment alignment = Qt::AlignLeft) {
        if (part.shown.isEmpty()) return;
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(part.rect, alignment | Qt::AlignVCenter | Qt::TextSingleLine, part.shown);
    };
    text(card.client, made.client, Palette::primary(dark));
    text(card.amount, made.amount, Palette::primary(dark), Qt::AlignRight);
    painter.drawPixmap(card.flag.topLeft(),
        flagPicture(AppLanguage(shown.language), made.details, painter.device()->devicePixelRatioF()));
    text(card.details, made.details, Palette::secondary(dark));
    text(card.title, made.title, Palette::secondary(dark));
    StatusPill::paint(painter, card.pill, card.pillText, Palette::statusColor(rawValue(shown.status)));
}

bool DocumentRowDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid()) {
        return CardDelegate::helpEvent(event, view, option, index);
    }
    const DocumentCard card = cardOf(index);
    // The amount isn't looked at, since its rectangle is made to its width. The part's rectangle
    // goes with the tooltip so that it closes once the pointer leaves that text.
    for (const DocumentCard::Text* part : {&card.client, &card.details, &card.title}) {
        if (part->cut() && part->rect.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), part->full, view->viewport(), part->rect.toRect());
            return true;
        }
    }
    // Over anything else, a tooltip left from another text is taken down, and returning true keeps
    // the view from handling the request further.
    QToolTip::hideText();
    event->ignore();
    return true;
}

} // namespace tavolin
