/*
 * Shows an issued document's status, total, paid share and dates on one card. IssuedSummary
 * supplies the figures, the texts and the date rows; the code here lays them out and colours them.
 * The constructor builds empty labels, and refresh fills them, there as after a new status or
 * clock. The card does not watch the document, so whoever changes it must call refresh. The paid
 * bar paints itself from its figures and a growth factor, which the card's first showing sets
 * going.
 */
#include "Documents/views/DocumentSummaryCard.h"

#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "UI/Divider.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/SpringValue.h"
#include "UI/SymbolIcon.h"

#include <QBoxLayout>
#include <QEasingCurve>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>

namespace tavolin {

namespace {

constexpr int cardPadding = 16;
constexpr int cardSpacing = 12;
constexpr qreal cardRadius = 16;
constexpr int barHeight = 10;
constexpr int growthMilliseconds = 800;
constexpr int dateSymbolBox = 18;
constexpr qreal separatorOpacity = 0.12; // the hairline of the style kit's dividers

} // namespace

// There is no default case, so a compiler can warn when a tone is added without a colour;
// `secondary` leaves the switch for the return at the end.
QColor toneColor(IssuedSummary::Tone tone)
{
    switch (tone) {
    case IssuedSummary::Tone::blue:
        return Palette::blue();
    case IssuedSummary::Tone::indigo:
        return Palette::indigo();
    case IssuedSummary::Tone::green:
        return Palette::green();
    case IssuedSummary::Tone::orange:
        return Palette::orange();
    case IssuedSummary::Tone::red:
        return Palette::red();
    case IssuedSummary::Tone::secondary:
        break;
    }
    return Palette::secondary();
}

QLabel* summarySymbol(const QString& symbol, const QColor& color, int size, int boxWidth)
{
    auto* label = new QLabel;
    label->setPixmap(symbolPixmap(symbol, color, size, label->devicePixelRatioF(), true));
    // The fixed box lines up the texts that follow: date symbols of size 12 in a box of 18 all
    // leave the same start, however wide each one is.
    label->setFixedWidth(boxWidth);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

PaidBar::PaidBar(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Repaints at the growth already reached: new figures on a grown bar show at once, without a
// second animation.
void PaidBar::setFigures(const IssuedSummary::Figures& figures)
{
    m_figures = figures;
    update();
}

void PaidBar::grow()
{
    if (m_grown) return;
    // Set before the choice below, so that a later showing finds it set whether the bar was
    // animated or not.
    m_grown = true;
    if (!SpringValue::animationsEnabled()) {
        // With animations off the bar goes straight to its full share; left at 0, it would stay at
        // its stub.
        m_growth = 1;
        update();
        return;
    }
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(growthMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_growth = value.toReal();
        update();
    });
    m_animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Worked out from the present width at each call, so a resized bar keeps the right share without
// storing a width.
qreal PaidBar::fillWidth() const
{
    return IssuedSummary::fillWidth(m_figures, width(), m_growth);
}

QSize PaidBar::sizeHint() const
{
    return QSize(120, barHeight);
}

void PaidBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = rect();
    // Half the height gives round ends: 5 for a bar 10 high.
    const qreal radius = track.height() / 2;
    painter.fillPath(roundedPath(track, radius), withOpacity(Palette::green(), 0.14));
    const qreal fill = fillWidth();
    if (fill <= 0) return;
    const QRectF filled(track.topLeft(), QSizeF(fill, track.height()));
    // The gradient runs over the filled part, not the whole track, so the lighter green is reached
    // at the end of the fill whatever the share.
    QLinearGradient gradient(filled.topLeft(), filled.bottomRight());
    gradient.setColorAt(0, Palette::green());
    gradient.setColorAt(1, withOpacity(Palette::green(), 0.72));
    // A narrow fill cannot hold the full radius: 6 wide it gets 3, half its width, while 40 wide
    // it gets the track's 5.
    painter.fillPath(roundedPath(filled, std::min(radius, fill / 2)), gradient);
}

// Keeps a reference to the document and reads it at each refresh, so the document must outlive the
// card.
DocumentSummaryCard::DocumentSummaryCard(Document& document, DocumentStatus status, QWidget* parent)
    : PremiumCard(cardRadius, std::nullopt, parent)
    , m_document(document)
    , m_status(status)
    , m_now([] { return Instant::now(); })
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    column->setSpacing(cardSpacing);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    m_caption = makeLabel({}, 12, QFont::DemiBold, Palette::secondary());
    m_pill = new StatusPill({}, Palette::gray());
    header->addWidget(m_caption, 0, Qt::AlignVCenter);
    header->addStretch(1);
    header->addWidget(m_pill, 0, Qt::AlignVCenter);
    column->addLayout(header);

    m_total = makeLabel({}, 28, QFont::ExtraBold, Palette::primary());
    m_total->setObjectName(QStringLiteral("summaryTotal"));
    column->addWidget(m_total);

    // The bar and its line share one widget, so that refresh shows or hides both together
    // according to the kind of document.
    m_paidBlock = new QWidget;
    auto* paid = new QVBoxLayout(m_paidBlock);
    paid->setContentsMargins(0, 0, 0, 0);
    paid->setSpacing(6);
    m_bar = new PaidBar;
    m_paidLine = makeWrappedLabel({}, 11.5, QFont::Medium, Palette::secondary());
    m_paidLine->setObjectName(QStringLiteral("summaryPaidLine"));
    paid->addWidget(m_bar);
    paid->addWidget(m_paidLine);
    column->addWidget(m_paidBlock);

    column->addWidget(new Divider(separatorOpacity * 0.5));

    m_dates = new QWidget;
    m_datesLayout = new QVBoxLayout(m_dates);
    m_datesLayout->setContentsMargins(0, 0, 0, 0);
    m_datesLayout->setSpacing(cardSpacing);
    column->addWidget(m_dates);

    // Last, because refresh writes to every widget made above.
    refresh();
}

void DocumentSummaryCard::setStatus(DocumentStatus status)
{
    // The same status does nothing at all, so this call cannot stand in for refresh when only the
    // document changed.
    if (status == m_status) return;
    m_status = status;
    refresh();
}

// `now` must hold a callable: the refresh below calls it at once to count the days again.
void DocumentSummaryCard::setClock(std::function<Instant()> now, Calendar calendar)
{
    m_now = std::move(now);
    m_calendar = std::move(calendar);
    refresh();
}

void DocumentSummaryCard::refresh()
{
    const DocumentKind documentKind = kind(m_document);
    m_caption->setText(IssuedSummary::totalCaption(documentKind));
    m_pill->setText(label(m_status, documentKind));
    m_pill->setColor(Palette::statusColor(rawValue(m_status)));
    m_total->setText(IssuedSummary::totalText(m_document));

    const IssuedSummary::Figures figures = IssuedSummary::figures(m_document);
    m_paidBlock->setVisible(IssuedSummary::showsPaidBlock(documentKind));
    m_bar->setFigures(figures);
    m_paidLine->setText(IssuedSummary::paidText(m_document));

    // The rows are made again only when they say something else: a payment leaves them as they are.
    QList<IssuedSummary::DateRow> rows = IssuedSummary::dateRows(m_document, m_now(), m_calendar);
    // The total, the status and the paid line are already updated at this point, so leaving here
    // skips the date rows only. An unset m_shownDates means none were built yet, which lets the
    // first call through even with an empty list.
    if (m_shownDates && rows == *m_shownDates) return;
    m_shownDates = rows;
    // Takes items from the front until none is left; deleting a row's widget deletes the labels
    // inside it.
    while (QLayoutItem* item = m_datesLayout->takeAt(0)) {
        delete item->widget();
        delete item->layout();
        delete item;
    }
    for (const IssuedSummary::DateRow& row : std::as_const(rows)) {
        auto* line = new QWidget;
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        layout->addWidget(
            summarySymbol(row.symbol, toneColor(row.tone), 12, dateSymbolBox), 0, Qt::AlignVCenter);
        layout->addWidget(
            makeLabel(row.label, 12.5, QFont::Normal, Palette::secondary()), 0, Qt::AlignVCenter);
        layout->addStretch(1);
        auto* dates = new QVBoxLayout;
        dates->setSpacing(1);
        QLabel* date = makeLabel(row.dateText, 12.5, QFont::DemiBold, Palette::primary());
        date->setAlignment(Qt::AlignRight);
        dates->addWidget(date, 0, Qt::AlignRight);
        // Only a row that carries a day count gets this second line, in the count's own tone,
        // which may differ from the symbol's.
        if (row.dayCount) {
            QLabel* count = makeLabel(row.dayCount->text, 11, QFont::DemiBold, toneColor(row.dayCount->tone));
            count->setObjectName(QStringLiteral("summaryDayCount"));
            dates->addWidget(count, 0, Qt::AlignRight);
        }
        layout->addLayout(dates);
        m_datesLayout->addWidget(line);
        // A layout shows a widget added to a visible card only at the next turn of the event loop.
        line->show();
    }
}

void DocumentSummaryCard::showEvent(QShowEvent* event)
{
    PremiumCard::showEvent(event);
    // Called at each showing, but grow acts on the first only. Starting here and not in the
    // constructor keeps the animation from running out before the card is seen.
    m_bar->grow();
}

} // namespace tavolin
