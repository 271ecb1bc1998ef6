/*
 * Paints the home screen's figures: the hero card with the year's receipts and its monthly bars,
 * the threshold rings and the KPI cards. Amounts arrive as plain values in cents and are kept by
 * the widget; an animation then repaints it at each step, and paintEvent works out the texts and
 * shapes from the progress reached. Appearance drives the first showing of the hero and of a ring,
 * while a change of amount has its own animation in the hero and the KPI card. No child widget
 * does any layout here, so size hints and painting must use the same fonts and gaps.
 */
#include "Dashboard/views/DashboardHome.h"

#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Intro/views/DesktopMotion.h"
#include "UI/Drawing.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Palette.h"
#include "UI/SpringValue.h"
#include "UI/SymbolIcon.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace tavolin {

namespace {

constexpr qreal heroPadding = 24;
constexpr qreal heroColumnSpacing = 22;
// The widest the text column gets; side by side, all the remaining width goes to the chart.
constexpr qreal heroLeftWidth = 430;
constexpr qreal heroChartHeight = 160;
constexpr qreal heroChartMinimumWidth = 220;
constexpr qreal heroRadius = 22;
constexpr int heroAppearMs = 900;
// How long a shown amount takes to run to its new value, in the hero and in the KPI cards alike.
constexpr int changeMs = 600;

QString euros(qint64 cents)
{
    return moneyText(cents, QStringLiteral("EUR"), AppLanguage::current());
}

QColor white(qreal opacity)
{
    return withOpacity(Qt::white, opacity);
}

// The hero's colours lie over the page at this opacity, a light circle over them at that one.
constexpr qreal heroOpacity = 0.9;
constexpr qreal heroCircleOpacity = 0.08;

// The amount shown part of the way through a change: from 10000 to 20000 at 0.25 it is 12500.
// Progress 1 gives the target itself as long as the difference is one a double holds exactly, up
// to 2^53 cents.
qint64 between(qint64 from, qint64 to, qreal progress)
{
    return from + qint64(std::llround(double(to - from) * progress));
}

} // namespace

// A round step so that three or four lines cover the bars, from the lowest (a month whose refunds
// exceed its receipts goes below zero) to the highest; zero is always a mark.
QList<qint64> DashboardHero::axisMarks(qint64 lowestEuros, qint64 highestEuros)
{
    const qint64 low = std::min<qint64>(0, lowestEuros);
    const qint64 high = std::max<qint64>(0, highestEuros);
    // Without any bar there is a single mark; this also keeps the logarithm below from being taken
    // of zero.
    if (low == high) return {0};
    // Aims at three intervals. From 0 to 5000, the raw step is about 1667, the magnitude 1000 and
    // the step 2000, so the marks are 0, 2000, 4000 and 6000.
    const double raw = double(high - low) / 3.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= raw) break;
    }
    // Marks are whole euros, so the step is cut to a whole number and kept at 1 or more. With a
    // highest value of 1 the step comes out as 0.5, and a step of 0 would keep the loop below from
    // ending.
    const qint64 whole = std::max<qint64>(1, qint64(step));
    QList<qint64> marks;
    // Integer division rounds towards zero, so the lowest mark is pushed outward by hand: -1500
    // with a step of 1000 starts at -2000. Starting on a multiple of the step is what makes zero
    // one of the marks.
    const qint64 first = low < 0 ? -((-low + whole - 1) / whole) * whole : 0;
    // Goes on until a mark reaches the highest value, so no bar rises above the last line; the
    // empty test covers the first pass, where there is no last mark yet.
    for (qint64 mark = first; marks.isEmpty() || marks.last() < high; mark += whole)
        marks.append(mark);
    return marks;
}

namespace {

// A label drawn with its symbol before it, as one line.
qreal symbolLabelWidth(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    // The symbol is a square as high as the line of text, then comes a gap of 5. paintSymbolLabel
    // draws with the same figures, so they must change together.
    return metrics.height() + 5 + metrics.horizontalAdvance(text);
}

void paintSymbolLabel(QPainter& painter, const QPointF& topLeft, const QString& icon, const QString& text,
    const QFont& font, const QColor& color)
{
    const QFontMetricsF metrics(font);
    const qreal size = metrics.height();
    paintSymbol(painter, QRectF(topLeft, QSizeF(size, size)).adjusted(1, 1, -1, -1), icon, color, true);
    painter.setFont(font);
    painter.setPen(color);
    // drawText places the baseline, so the ascent is added to get from the top of the line to it.
    painter.drawText(QPointF(topLeft.x() + size + 5, topLeft.y() + metrics.ascent()), text);
}

} // namespace

// The answer is dropped here; dashboardAnimates() asks for it again when it needs it.
void askDesktopMotion()
{
    desktopReducesMotion();
}

// Both sides must agree to motion: the app's own animation switch and the desktop's setting for
// reduced motion.
bool dashboardAnimates()
{
    return SpringValue::animationsEnabled() && desktopReducesMotion() == false;
}

QColor namedColor(NamedColor color)
{
    switch (color) {
    case NamedColor::indigo:
        return Palette::indigo();
    case NamedColor::violet:
        return Palette::violet();
    case NamedColor::blue:
        return Palette::blue();
    case NamedColor::teal:
        return Palette::teal();
    case NamedColor::green:
        return Palette::green();
    case NamedColor::orange:
        return Palette::orange();
    case NamedColor::red:
        return Palette::red();
    case NamedColor::pink:
        return Palette::pink();
    case NamedColor::gray:
        return Palette::gray();
    }
    // Reached only by a value outside the cases above.
    return Palette::indigo();
}

// Runs a single animation from 0 to 1 and repaints its owner at each step; the owner reads
// progress() while painting. It is a child object of the owner and is destroyed with it.
Appearance::Appearance(QWidget* owner, int durationMs, int delayMs, QEasingCurve curve)
    : QObject(owner)
    , m_owner(owner)
    , m_delayMs(delayMs)
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(durationMs);
    m_animation.setEasingCurve(curve);
    connect(&m_animation, &QVariantAnimation::valueChanged, owner, qOverload<>(&QWidget::update));
}

// Gives 0 before appear(), the animated value while it runs and 1 once it is over.
qreal Appearance::progress() const
{
    if (!m_appeared) return 0;
    if (m_animation.state() == QAbstractAnimation::Running) return m_animation.currentValue().toReal();
    // Having appeared without running means either waiting out the delay or being finished. Time 0
    // is the wait, and giving 0 there keeps the finished picture from flashing up before the
    // animation; with animations off nothing is waited for and the result is 1.
    return m_animation.currentTime() == 0 && dashboardAnimates() ? 0 : 1;
}

// Goes straight to the finished state. The time must be moved to the end as well as the animation
// stopped, since a stopped animation left at time 0 would be read by progress() as still waiting.
void Appearance::appearAtOnce()
{
    m_appeared = true;
    m_animation.stop();
    m_animation.setCurrentTime(m_animation.duration());
    m_owner->update();
}

void Appearance::appear()
{
    // The appearance plays once: showing the widget again finds the flag set and does not replay
    // it.
    if (m_appeared) return;
    m_appeared = true;
    if (!dashboardAnimates()) {
        m_animation.setCurrentTime(m_animation.duration());
        m_owner->update();
        return;
    }
    // This object is the timer's context, so the call is dropped if the owner is destroyed during
    // the delay.
    QTimer::singleShot(m_delayMs, this, [this] { m_animation.start(); });
}

// ---------------------------------------------------------------------------------------------- hero

struct DashboardHero::Layout {
    // The chart lies under the texts instead of beside them.
    bool stacked = false;
    QRectF left; // the left column
    QRectF chart;
    qreal labelHeight = 0;
    qreal headlineHeight = 0;
    // False when the two pills together are wider than the left column; it has a meaning only
    // while the estimate is shown.
    bool pillsSideBySide = true;
    qreal pillHeight = 0;
    qreal noteHeight = 0;
    qreal leftHeight = 0;
    // The whole card, padding at the top and bottom included.
    qreal height = 0;
};

namespace {

// This font and the three below are each made in one place, so that measuring in layout() and
// drawing in paintEvent() cannot drift apart.
QFont heroLabelFont()
{
    return styleFont(13, QFont::DemiBold);
}
QFont heroHeadlineFont()
{
    return styleFont(42, QFont::Black);
}
QFont heroPillFont()
{
    return styleFont(11.5, QFont::DemiBold);
}
QFont heroNoteFont()
{
    return styleFont(11);
}
QString heroNote()
{
    return L("Estimation sur les encaissements hors TVA, au taux de votre régime ; seule l'URSSAF calcule le "
             "montant exact.");
}
// The text has 10 of padding at each side and 6 above and below; paintEvent shifts the pill's text
// by the same 10 and 6.
QSizeF pillSize(const QString& text)
{
    return {10 + symbolLabelWidth(text, heroPillFont()) + 10, 6 + QFontMetricsF(heroPillFont()).height() + 6};
}

} // namespace

DashboardHero::DashboardHero(QWidget* parent)
    : QWidget(parent)
    , m_appearance(new Appearance(this, heroAppearMs, 0, QEasingCurve::OutCubic))
{
    setObjectName(QStringLiteral("dashboardHero"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The height follows the width, because a narrower hero moves its chart below the texts, may
    // stack its pills and wraps its note over more lines.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setDropShadow(this, withOpacity(Palette::indigo(), 0.35), 18, 10, heroRadius);
    // Separate from the appearance: this one carries the headline from an earlier amount to a new
    // one.
    m_change.setStartValue(0.0);
    m_change.setEndValue(1.0);
    m_change.setDuration(changeMs);
    m_change.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_change, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

// The order of steps matters: the amount on screen is worked out from the old figures and the
// animation as it stands, and only then are the figures replaced and the animation restarted.
void DashboardHero::setFigures(int year, const HeroFigures& figures)
{
    // The same figures again leave a running animation alone instead of starting it over.
    if (m_year == year && m_figures == figures) return;
    // The next run starts from what is on screen, even in the middle of a change: going from 10000
    // to 20000 and caught at 0.5, it starts at 15000. Before the first appearance there is nothing
    // on screen, so it starts at 0.
    m_fromGross = m_appearance->appeared() ? between(m_fromGross, m_figures.grossCents, shownFraction()) : 0;
    const bool layoutChanges = m_figures.showsEstimate != figures.showsEstimate || m_year != year;
    m_year = year;
    m_figures = figures;
    if (m_appearance->appeared() && dashboardAnimates())
        m_change.start();
    else
        m_change.setCurrentTime(m_change.duration());
    if (layoutChanges) updateGeometry();
    // A hero that gets its figures while hidden appears later, from showEvent.
    if (isVisible()) m_appearance->appear();
    update();
}

qreal DashboardHero::shownFraction() const
{
    if (m_change.state() == QAbstractAnimation::Running) return m_change.currentValue().toReal();
    return 1;
}

// The two animations do not mix: during the appearance the amount climbs from 0, and only
// afterwards does a change run from the earlier amount to the new one.
QString DashboardHero::headlineText() const
{
    // Year 0 means that no figures have been set yet.
    if (m_year == 0) return QString();
    const qreal appear = m_appearance->progress();
    if (appear < 1) return euros(between(0, m_figures.grossCents, appear));
    return euros(between(m_fromGross, m_figures.grossCents, shownFraction()));
}

// Gives two texts or none. Code that reads them by index does so only while the estimate is shown.
QStringList DashboardHero::pillTexts() const
{
    if (!m_figures.showsEstimate) return {};
    return {L("Cotisations ≈ %1").arg(euros(m_figures.contributionCents)),
        L("Reste ≈ %1").arg(euros(m_figures.restCents))};
}

bool DashboardHero::stacked() const
{
    return layout(width()).stacked;
}

// Works out the whole geometry for a width, for sizing and painting alike. The heights are added
// in the order paintEvent draws: label, headline, then pills and note when there is an estimate.
// The gaps are written out again there, so a change to one must be made in both.
DashboardHero::Layout DashboardHero::layout(int width) const
{
    Layout layout;
    const qreal inner = std::max<qreal>(0, width - 2 * heroPadding);
    // Side by side needs 430 + 22 + 220 = 672 within the padding, so a card narrower than 720 is
    // stacked even when the window does not count as narrow.
    layout.stacked
        = Environment::isNarrow(this) || inner < heroLeftWidth + heroColumnSpacing + heroChartMinimumWidth;
    const qreal leftWidth = std::min(inner, heroLeftWidth);
    layout.labelHeight = QFontMetricsF(heroLabelFont()).height();
    layout.headlineHeight = QFontMetricsF(heroHeadlineFont()).height();
    qreal left = layout.labelHeight + 10 + layout.headlineHeight;
    if (m_figures.showsEstimate) {
        const QStringList pills = pillTexts();
        const QSizeF first = pillSize(pills.value(0));
        const QSizeF second = pillSize(pills.value(1));
        layout.pillHeight = first.height();
        layout.pillsSideBySide = first.width() + 8 + second.width() <= leftWidth;
        // The first 10 is the gap above the pills; one above the other, they take both heights and
        // a gap of 6.
        left += 10 + (layout.pillsSideBySide ? first.height() : first.height() + 6 + second.height());
        // The box height of 1000 is only a ceiling for measuring; the wrapped text decides the
        // result.
        layout.noteHeight = QFontMetricsF(heroNoteFont())
                                .boundingRect(QRectF(0, 0, leftWidth, 1000), Qt::TextWordWrap, heroNote())
                                .height();
        left += 10 + layout.noteHeight;
    }
    layout.leftHeight = left;
    if (layout.stacked) {
        layout.left = QRectF(heroPadding, heroPadding, leftWidth, left);
        layout.chart = QRectF(heroPadding, heroPadding + left + heroColumnSpacing, inner, heroChartHeight);
        layout.height = heroPadding + left + heroColumnSpacing + heroChartHeight + heroPadding;
    } else {
        // The taller of texts and chart sets the height, and the other is centred against it.
        const qreal content = std::max(left, heroChartHeight);
        layout.left = QRectF(heroPadding, heroPadding + (content - left) / 2, leftWidth, left);
        // The chart gets what is left up to the right padding: on a card 900 wide it starts at 476
        // and is 400 wide.
        const qreal chartX = heroPadding + leftWidth + heroColumnSpacing;
        layout.chart = QRectF(chartX, heroPadding + (content - heroChartHeight) / 2,
            heroPadding + inner - chartX, heroChartHeight);
        layout.height = heroPadding + content + heroPadding;
    }
    return layout;
}

int DashboardHero::heightForWidth(int width) const
{
    // Rounded up, so that a fraction of a pixel is not cut off the bottom.
    return int(std::ceil(layout(width).height));
}

QSize DashboardHero::sizeHint() const
{
    return {900, heightForWidth(900)};
}

// The lower of the two arrangements' heights: a scroll area takes the minimum as a floor for its page,
// and the stacked height there would leave an empty band to scroll under a wide screen.
QSize DashboardHero::minimumSizeHint() const
{
    return {320, std::min(heightForWidth(320), heightForWidth(900))};
}

// The headline counts up once the figures are there to count to.
void DashboardHero::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Without figures the appearance is left for setFigures to start, or it would run with nothing
    // to count to.
    if (m_year != 0) m_appearance->appear();
}

// Paints from back to front: the gradient, the light circle, the texts of the left column and then
// the chart. The variable y goes down the column by the same heights and gaps that layout() added
// up.
void DashboardHero::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = rect();
    const QPainterPath shape = roundedPath(card, heroRadius);
    // Shades on which the hero's white texts read, the page and the light circle showing through.
    const qreal through = heroOpacity * (1 - heroCircleOpacity);
    QLinearGradient gradient(card.topLeft(), card.bottomRight());
    // The colours are chosen for the share of them that shows through, 0.9 * (1 - 0.08) = 0.828,
    // and then laid at the hero's own opacity.
    gradient.setColorAt(0, withOpacity(fillUnderWhiteText(Palette::indigo(), through), heroOpacity));
    gradient.setColorAt(0.5, withOpacity(fillUnderWhiteText(Palette::violet(), through), heroOpacity));
    gradient.setColorAt(1, withOpacity(fillUnderWhiteText(Palette::blue(), through), heroOpacity));
    painter.fillPath(shape, gradient);
    painter.save();
    // The circle reaches 60 past the right edge and 90 above the top, so it is clipped to the
    // rounded card; the restore below lifts the clip again for the texts.
    painter.setClipPath(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(heroCircleOpacity));
    painter.drawEllipse(QRectF(card.right() - 220 + 60, card.top() - 90, 220, 220));
    painter.restore();

    const Layout layout = this->layout(width());
    const QRectF left = layout.left;
    qreal y = left.top();
    // Until the first figures arrive the label names the current year.
    paintSymbolLabel(painter, QPointF(left.left(), y), QStringLiteral("eurosign.circle.fill"),
        L("Encaissé en %1")
            .arg(QString::number(m_year ? m_year : Calendar::current().day(Instant::now()).year())),
        heroLabelFont(), Qt::white);
    y += layout.labelHeight + 10;

    if (m_year == 0) {
        // No figures yet: a quiet line where the amount goes, never a zero that would read as true.
        painter.setFont(styleFont(16, QFont::DemiBold));
        painter.setPen(Qt::white);
        painter.drawText(QRectF(left.left(), y, left.width(), layout.headlineHeight),
            Qt::AlignLeft | Qt::AlignVCenter, L("Chargement des chiffres…"));
        // The chart is left out as well, since one without bars would look like a year without
        // receipts.
        return;
    }
    QFont headline = heroHeadlineFont();
    const QString headlineText = this->headlineText();
    const qreal natural = QFontMetricsF(headline).horizontalAdvance(headlineText);
    // An amount too wide for the column is shrunk, down to 60 % at most: 500 wide in a column of
    // 430 gives a factor of 0.86 and 36 pixels. It is centred in the same line height, so what
    // follows does not move.
    if (natural > left.width())
        headline.setPixelSize(std::max(1, int(42 * std::max(0.6, left.width() / natural))));
    painter.setFont(headline);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(left.left(), y, left.width(), layout.headlineHeight),
        Qt::AlignLeft | Qt::AlignVCenter, headlineText);
    y += layout.headlineHeight;

    if (m_figures.showsEstimate) {
        y += 10;
        const QStringList pills = pillTexts();
        const QStringList icons{
            QStringLiteral("building.columns.fill"), QStringLiteral("wallet.bifold.fill")};
        qreal x = left.left();
        for (int index = 0; index < 2; ++index) {
            const QSizeF size = pillSize(pills[index]);
            const QRectF capsule(QPointF(x, y), size);
            painter.setPen(Qt::NoPen);
            painter.setBrush(white(0.18));
            painter.drawRoundedRect(capsule, size.height() / 2, size.height() / 2);
            paintSymbolLabel(painter, capsule.topLeft() + QPointF(10, 6), icons[index], pills[index],
                heroPillFont(), Qt::white);
            // Side by side only x moves on; stacked, y passes each pill and a gap of 6.
            if (layout.pillsSideBySide)
                x += size.width() + 8;
            else
                y += size.height() + 6;
        }
        // Brings y to the bottom of the last pill in both cases: a row has not been passed yet,
        // while stacked pills have gone one gap too far.
        if (layout.pillsSideBySide)
            y += layout.pillHeight;
        else
            y -= 6;
        y += 10;
        painter.setFont(heroNoteFont());
        painter.setPen(Qt::white);
        painter.drawText(
            QRectF(left.left(), y, left.width(), layout.noteHeight), Qt::TextWordWrap, heroNote());
    }

    // The bars of the months, net of VAT, with their marks on the trailing side.
    const QRectF chart = layout.chart;
    const qreal grow = m_appearance->progress();
    // Both start at 0, so the zero line is within the scale even when all the months have the same
    // sign.
    qint64 maxCents = 0, minCents = 0;
    for (const qint64 month : m_figures.monthNetCents) {
        maxCents = std::max(maxCents, month);
        minCents = std::min(minCents, month);
    }
    // Whole euros outward: up for the highest bar, down for the lowest.
    const QList<qint64> marks
        = axisMarks(qint64(-((-__int128(minCents) + 99) / 100)), qint64((__int128(maxCents) + 99) / 100));
    const QLocale& locale = AppLanguage::current().locale();
    QFont axisFont = styleFont(10, QFont::Medium);
    const QFontMetricsF axis(axisFont);
    qreal labelsWidth = 0;
    QStringList markTexts;
    // The labels are measured before anything is placed, because the widest one decides how much
    // width is left for the bars.
    for (const qint64 mark : marks) {
        markTexts.append(NumberFormats::currencyText(mark * 100, QStringLiteral("EUR"), locale, true));
        labelsWidth = std::max(labelsWidth, axis.horizontalAdvance(markTexts.last()));
    }
    // Half a line is kept free at the top, as the highest mark's label is centred on its line, and
    // a full line plus 6 at the bottom for the months' initials.
    const QRectF plot(chart.left(), chart.top() + axis.height() / 2, chart.width() - labelsWidth - 8,
        chart.height() - axis.height() / 2 - axis.height() - 6);
    // The scale runs between the outer marks, in cents. A year without amounts has the single mark
    // 0; the top is then put 100 above the bottom, so that yOf does not divide by zero.
    const double bottom = double(marks.first()) * 100;
    const double top = std::max(double(marks.last()) * 100, bottom + 100);
    const auto yOf = [&plot, bottom, top](double cents) {
        // allowed(money): a place on the chart, in floating point
        return plot.bottom() - plot.height() * (cents - bottom) / (top - bottom);
    };
    painter.setFont(axisFont);
    for (int index = 0; index < marks.size(); ++index) {
        const qreal markY = yOf(double(marks[index]) * 100);
        painter.setPen(QPen(white(0.18), 1));
        painter.drawLine(QPointF(plot.left(), markY), QPointF(plot.right(), markY));
        painter.setPen(Qt::white);
        painter.drawText(QRectF(plot.right() + 8, markY - axis.height() / 2, labelsWidth, axis.height()),
            Qt::AlignLeft | Qt::AlignVCenter, markTexts[index]);
    }
    const QStringList months = HeroFigures::shortMonthSymbols(AppLanguage::current());
    const qreal slot = plot.width() / 12;
    const qreal barWidth = std::max<qreal>(4, slot * 0.62);
    for (int index = 0; index < 12; ++index) {
        const qreal centre = plot.left() + slot * (index + 0.5);
        const qreal zero = yOf(0);
        // A signed distance from the zero line: y grows downward, so a positive month gives a
        // negative reach. The appearance progress lets the bars grow out of that line.
        const qreal reach = (yOf(double(m_figures.monthNetCents[size_t(index)])) - zero) * grow;
        // A bar of half a pixel or less is left out.
        if (std::abs(reach) > 0.5) {
            // Turns the negative height of an upward bar into an ordinary rectangle.
            const QRectF bar = QRectF(centre - barWidth / 2, zero, barWidth, reach).normalized();
            painter.setPen(Qt::NoPen);
            // The current month is counted from 1 and the index from 0; that month's bar is solid
            // white.
            painter.setBrush(index + 1 == m_figures.currentMonth ? white(1) : white(0.55));
            // The radius is held to half the shorter side, so a very low bar still gets a proper
            // rounded shape.
            painter.drawPath(roundedPath(bar, std::min<qreal>(5, std::min(bar.width(), bar.height()) / 2)));
        }
        painter.setPen(Qt::white);
        painter.drawText(QRectF(centre - slot / 2, plot.bottom() + 6, slot, axis.height()), Qt::AlignCenter,
            months.value(index).left(1).toUpper());
    }
}

// ---------------------------------------------------------------------------------------------- ring

namespace {
// The outer diameter, stroke included.
constexpr qreal ringSize = 64;
constexpr qreal ringStroke = 9;
} // namespace

ThresholdRing::ThresholdRing(const RingFigure& figure, QWidget* parent)
    : QWidget(parent)
    , m_figure(figure)
    , m_appearance(new Appearance(this, 1000, 150, QEasingCurve::OutCubic))
{
    setObjectName(QStringLiteral("thresholdRing"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The share of the circle to draw now: a final arc of 0.8 is drawn as 0.4 when the appearance is
// half way.
double ThresholdRing::arcDrawn() const
{
    const double full = RingGauge::arc(
        RingGauge::fraction(m_figure.valueCents, m_figure.limitCents), m_appearance->appeared());
    return full * m_appearance->progress();
}

QColor ThresholdRing::ringColor() const
{
    return namedColor(RingGauge::color(m_figure.level));
}

// Takes the widest of the three lines in the fonts paintEvent draws them with, and adds the ring,
// the gap of 14 and the inset of 2 that it starts from.
QSize ThresholdRing::sizeHint() const
{
    const qreal texts
        = std::max({QFontMetricsF(styleFont(13, QFont::DemiBold)).horizontalAdvance(m_figure.title),
            QFontMetricsF(styleFont(15, QFont::Bold)).horizontalAdvance(euros(m_figure.valueCents)),
            QFontMetricsF(styleFont(11.5)).horizontalAdvance(L("sur %1").arg(euros(m_figure.limitCents)))});
    return {int(std::ceil(ringSize + 14 + texts + 2)), int(ringSize + 4)};
}

void ThresholdRing::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_appearance->appear();
}

void ThresholdRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = isDarkAppearance(this);
    const QColor color = ringColor();
    // A pen is centred on the outline it follows, so the rectangle is drawn in by half the stroke,
    // 4.5 on each side, to keep the outer edge at 64.
    const QRectF ring = QRectF(2, (height() - ringSize) / 2, ringSize, ringSize)
                            .adjusted(ringStroke / 2, ringStroke / 2, -ringStroke / 2, -ringStroke / 2);
    painter.setPen(QPen(withOpacity(color, 0.14), ringStroke, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(ring);
    const double arc = arcDrawn();
    if (arc > 0) {
        QLinearGradient gradient(ring.topLeft(), ring.bottomRight());
        gradient.setColorAt(0, color);
        gradient.setColorAt(1, withOpacity(color, 0.72));
        painter.setPen(QPen(QBrush(gradient), ringStroke, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: 90 * 16
        // is the top, and the negative span runs clockwise. A share of 0.25 gives -1440, a quarter
        // turn.
        painter.drawArc(ring, 90 * 16, -int(std::lround(arc * 360 * 16)));
    }
    painter.setPen(Palette::primary(dark));
    painter.setFont(styleFont(13, QFont::Bold));
    painter.drawText(ring, Qt::AlignCenter, RingGauge::percentText(m_figure.valueCents, m_figure.limitCents));

    const qreal x = 2 + ringSize + 14;
    const QFontMetricsF title(styleFont(13, QFont::DemiBold));
    const QFontMetricsF value(styleFont(15, QFont::Bold));
    const QFontMetricsF limit(styleFont(11.5));
    // The three lines are centred as one block against the ring.
    const qreal total = title.height() + 3 + value.height() + 3 + limit.height();
    qreal y = (height() - total) / 2;
    painter.setFont(styleFont(13, QFont::DemiBold));
    painter.drawText(QPointF(x, y + title.ascent()), m_figure.title);
    y += title.height() + 3;
    painter.setFont(styleFont(15, QFont::Bold));
    painter.drawText(QPointF(x, y + value.ascent()), euros(m_figure.valueCents));
    y += value.height() + 3;
    painter.setFont(styleFont(11.5));
    painter.setPen(Palette::secondary(dark));
    painter.drawText(QPointF(x, y + limit.ascent()), L("sur %1").arg(euros(m_figure.limitCents)));
}

// ---------------------------------------------------------------------------------------------- KPI

namespace {
constexpr qreal kpiChip = 42;
constexpr qreal kpiPadding = 16;
} // namespace

// The starting amount equals the first figure, so a new card shows its value at once; only later
// changes count up or down.
KPICard::KPICard(const KPIFigure& figure, std::function<void()> action, QWidget* parent)
    : PremiumCard(16)
    , m_figure(figure)
    , m_from(figure.valueCents)
    , m_action(std::move(action))
{
    setParent(parent);
    setObjectName(QStringLiteral("kpiCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_change.setStartValue(0.0);
    m_change.setEndValue(1.0);
    m_change.setDuration(changeMs);
    m_change.setEasingCurve(QEasingCurve::OutCubic);
    // Done before the connection below, so moving the animation to its end does not ask for a
    // repaint.
    m_change.setCurrentTime(changeMs);
    connect(&m_change, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    // Only a card that does something looks clickable. The tip speaks of expenses to pay, so a
    // card given a different action needs another text.
    if (m_action) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(L("Voir les dépenses à payer"));
        premiumHover(this, namedColor(figure.color), 1.01);
    }
    setAccessibleName(figure.title);
}

// The amount on screen becomes the new starting point before the figure is replaced, so a change
// in the middle of a run does not jump: from 0 to 10000 and stopped at 0.4, the next run starts at
// 4000.
void KPICard::setFigure(const KPIFigure& figure)
{
    if (figure == m_figure) return;
    const qreal progress
        = m_change.state() == QAbstractAnimation::Running ? m_change.currentValue().toReal() : 1;
    m_from = between(m_from, m_figure.valueCents, progress);
    m_figure = figure;
    if (dashboardAnimates())
        m_change.start();
    else
        m_from = figure.valueCents;
    update();
}

// An animation that is not running counts as finished, which gives the figure's own value.
QString KPICard::valueText() const
{
    const qreal progress
        = m_change.state() == QAbstractAnimation::Running ? m_change.currentValue().toReal() : 1;
    return euros(between(m_from, m_figure.valueCents, progress));
}

// The height is that of the chip or of the lines of text, whichever is greater, plus the padding;
// the detail line counts only when there is one, as in paintEvent. The width of 240 is a wish, and
// minimumSizeHint lets a layout go down to 150.
QSize KPICard::sizeHint() const
{
    const qreal texts = QFontMetricsF(styleFont(12, QFont::DemiBold)).height() + 3
        + QFontMetricsF(styleFont(21, QFont::Bold)).height()
        + (m_figure.detail.isEmpty() ? 0 : 3 + QFontMetricsF(styleFont(11.5, QFont::Medium)).height());
    return {240, int(std::ceil(2 * kpiPadding + std::max(kpiChip, texts)))};
}

QSize KPICard::minimumSizeHint() const
{
    return {150, sizeHint().height()};
}

void KPICard::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_action && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_action();
    PremiumCard::mouseReleaseEvent(event);
}

void KPICard::paintEvent(QPaintEvent* event)
{
    // The base paints first, so that the circle, chip and texts lie over what it draws.
    PremiumCard::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = isDarkAppearance(this);
    const QColor color = namedColor(m_figure.color);
    const QRectF card = rect();
    painter.save();
    // The tinted circle reaches 30 past the right and top edges and is cut off at the card's
    // rounded corner.
    painter.setClipPath(roundedPath(card, cornerRadius()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(color, 0.10));
    painter.drawEllipse(QRectF(card.right() - 90 + 30, card.top() - 30, 90, 90));
    painter.restore();

    const QRectF chip(kpiPadding, (height() - kpiChip) / 2, kpiChip, kpiChip);
    IconChip::paint(painter, chip, m_figure.icon, color);
    const qreal x = chip.right() + 14;
    // The width left for the texts: on a card 240 wide they start at 72 and have 152.
    const qreal room = width() - x - kpiPadding;
    const QFont titleFont = styleFont(12, QFont::DemiBold);
    QFont valueFont = styleFont(21, QFont::Bold);
    const QFont detailFont = styleFont(11.5, QFont::Medium);
    const QFontMetricsF title(titleFont), value(valueFont), detail(detailFont);
    const qreal total
        = title.height() + 3 + value.height() + (m_figure.detail.isEmpty() ? 0 : 3 + detail.height());
    qreal y = (height() - total) / 2;
    painter.setFont(titleFont);
    painter.setPen(Palette::secondary(dark));
    painter.drawText(QPointF(x, y + title.ascent()), title.elidedText(m_figure.title, Qt::ElideRight, room));
    y += title.height() + 3;
    const QString shown = valueText();
    const qreal natural = value.horizontalAdvance(shown);
    // The title and detail are elided, but a cut amount would read as another number, so it is
    // shrunk, to 70 % at the least: 190 wide in a room of 152 gives a factor of 0.8 and 16 pixels.
    // The line height stays that of the full size, so the detail below keeps its place.
    if (natural > room && natural > 0)
        valueFont.setPixelSize(std::max(1, int(21 * std::max(0.7, room / natural))));
    painter.setFont(valueFont);
    painter.setPen(Palette::primary(dark));
    painter.drawText(QPointF(x, y + value.ascent()), shown);
    y += value.height() + 3;
    if (!m_figure.detail.isEmpty()) {
        painter.setFont(detailFont);
        painter.setPen(textInAppearance(color, dark));
        painter.drawText(
            QPointF(x, y + detail.ascent()), detail.elidedText(m_figure.detail, Qt::ElideRight, room));
    }
}

} // namespace tavolin
