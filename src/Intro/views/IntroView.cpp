/*
 * Draws a stepped introduction in one widget and turns clicks, keys and timer ticks into moves of
 * its session. Each tick works out which region has changed and asks for its repaint; the paint
 * then derives every position from the clock, the session's step and the widget's size. A change
 * of step comes back through the session's signal, which renames the button, plans the next
 * pictures and repaints the old and the new stage. Time left over in a frame goes to blurred
 * pictures needed by the coming change. The session is made on first use, and making it starts the
 * timeline, so slow preparation has to come before it.
 */
#include "Intro/views/IntroView.h"

#include "Foundation/Localization.h"
#include "Intro/IntroClock.h"
#include "Intro/IntroFrame.h"
#include "Intro/views/DesktopMotion.h"
#include "Intro/views/IntroSoundOutput.h"
#include "Intro/views/IntroStagePainter.h"
#include "UI/Fonts.h"
#include "UI/KeyboardAccess.h"
#include "UI/Palette.h"
#include "UI/SpringValue.h"
#include "UI/SymbolIcon.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <ctime>

namespace tavolin {

namespace {

// Sixteen milliseconds give about 62 ticks a second.
constexpr int frameIntervalMs = 16;
constexpr double headerHeight = 44;
constexpr double headerSpacing = 16;
// Kept free between the progress bar and the skip capsule, and also above and below the stage.
constexpr double minimumSpacer = 8;
constexpr double progressMaximumWidth = 260;
constexpr double primaryHeight = 54;
// The incoming stage is given this offset and the outgoing one its negative, so the two move on
// opposite sides of the resting place.
constexpr double stageOffset = 46;
constexpr double pressedScale = 0.96;
// Room for what a stage draws beyond its pieces while it moves: the blur, the slide, the texts
// rising into place; for the buttons, their shadows.
constexpr double stageRoom = 100;
constexpr double buttonRoom = 40;
// A frame makes, after it, the blurred stages the next change of step needs as long as it stays
// within this much of the processor's time.
constexpr double aheadBudgetMs = 5;

// A button that only takes clicks, keyboard-less, and names itself to assistive technologies: the
// screen draws it.
class HitButton final : public QAbstractButton {
public:
    explicit HitButton(QWidget* parent)
        : QAbstractButton(parent)
    {
        // Drawn by the intro, reached with Tab as any button (Return alone runs the primary one).
        setFocusPolicy(Qt::TabFocus);
        setFocusRingRadius(this, 1000); // a pill
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Left empty because the parent paints the capsules itself in `paintButtons`; the child widget
    // must add nothing over them.
    void paintEvent(QPaintEvent*) override { }
    bool hitButton(const QPoint& position) const override
    {
        // Half the height makes the ends semicircles, as in the drawn capsule: a button 54 high
        // gets a radius of 27, and its square corners do not count as hits.
        const double radius = height() / 2.0;
        return IntroPaint::roundedPath(QRectF(rect()), radius).contains(QPointF(position));
    }
};

// The painting thread's processor time, in milliseconds: a frame's own work, whatever else runs.
double threadMilliseconds()
{
    // Only differences between two readings mean anything. Time spent waiting or preempted is not
    // counted; 2 s and 500,000 ns read as 2000.5.
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Used to measure the capsule in `frame`, to draw it and to prepare its glyphs. The three must
// share one font, or the text would no longer fit its capsule.
QFont skipFont()
{
    return styleFont(14, QFont::DemiBold);
}
QFont nextFont()
{
    return styleFont(17, QFont::DemiBold);
}
QFont startFont()
{
    return styleFont(17, QFont::Bold);
}

} // namespace

// `music` and `defaults` must be set before the session is made, since it dereferences both;
// without `prepareOnShow` that happens in this constructor. A null clock falls back to the steady
// one.
IntroView::IntroView(Options options, std::function<void()> onFinish, QWidget* parent)
    : QWidget(parent)
    , m_clock(options.clock ? *options.clock : IntroClock::steady())
    , m_options(options)
    , m_onFinish(std::move(onFinish))
    , m_prepareOnShow(options.prepareOnShow)
{
    setObjectName(QStringLiteral("intro"));
    setAccessibleName(L("Présentation de Tavolin"));
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the widget before a paint, so the background has to cover the whole
    // region being repainted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_skip = new HitButton(this);
    m_skip->setObjectName(QStringLiteral("introSkip"));
    m_skip->setText(L("Passer"));
    m_primary = new HitButton(this);
    m_primary->setObjectName(QStringLiteral("introPrimary"));
    m_primary->setText(L("Suivant"));
    m_skipPress = new SpringValue(1, 0.25, 0.7, this);
    m_primaryPress = new SpringValue(1, 0.25, 0.7, this);
    connect(m_skip, &QAbstractButton::clicked, this, [this] { session().finish(); });
    connect(m_primary, &QAbstractButton::clicked, this, [this] { primaryAction(); });
    for (auto [button, press] : {std::pair{m_skip, m_skipPress}, std::pair{m_primary, m_primaryPress}}) {
        // Pressing aims the spring at 0.96 and releasing aims it back at 1. The button's geometry
        // stays as it is; only the painted capsule shrinks.
        connect(button, &QAbstractButton::pressed, press, [press] { press->setTarget(pressedScale); });
        connect(button, &QAbstractButton::released, press, [press] { press->setTarget(1); });
        // A press moves only its button (and its shadow).
        connect(press, &SpringValue::changed, this, [this, button] {
            update(QRectF(button->geometry())
                       .adjusted(-buttonRoom, -buttonRoom, buttonRoom, buttonRoom)
                       .toAlignedRect());
        });
    }

    // An intro that makes its pictures first starts its timeline only once they are made.
    if (!m_prepareOnShow) session();
    // Qt's default coarse timer may be off by some 5%, which would show as uneven motion.
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.setInterval(frameIntervalMs);
    connect(&m_frames, &QTimer::timeout, this, [this] {
        // The repaint is requested before the timer may be stopped, so the tick that finds a
        // change over still gets its final state drawn.
        update(nextFrameRegion());
        updateAnimation();
    });
}

IntroView::~IntroView()
{
    // The intro is seen once: its pictures go with it.
    clearPictures();
}

// Static, as the pictures belong to no single view: when one intro goes, the pictures of any other
// go too and have to be made again.
void IntroView::clearPictures()
{
    IntroPaint::clearCaches();
    clearIntroStagePictures();
}

// `m_session` is assigned before `describeStep` runs, which calls back into this method and would
// otherwise recurse. The finish callback is moved into the session, so this block can run only
// once.
IntroSession& IntroView::session()
{
    if (!m_session) {
        m_session = std::make_unique<IntroSession>(
            m_clock, *m_options.music, *m_options.defaults, m_options.settings, std::move(m_onFinish));
        // Done by hand for the first step, because the signal connected below reports only later
        // changes.
        describeStep();
        planAhead();
        connect(m_session.get(), &IntroSession::stepChanged, this, [this](IntroStep step) {
            // `paintButtons` draws its own labels and does not read this text, so the two must be
            // kept in agreement.
            m_primary->setText(step == IntroStep::devices ? L("Commencer") : L("Suivant"));
            describeStep();
            planAhead();
            // With reduced motion the timer is idle between steps; this starts it for the length
            // of the change.
            updateAnimation();
            // Both stages, the header and the button; the background stays.
            update(m_previousMoving.isEmpty() ? QRegion(rect())
                                              : movingRegion(m_clock.now()) + m_previousMoving);
        });
    }
    return *m_session;
}

IntroView* IntroView::forShell(
    UserDefaults& defaults, IntroMusicPlaying& music, std::function<void()> onFinish, QWidget* parent)
{
    // An unknown motion setting counts as motion wanted until the desktop answers. As the session
    // starts at the first show, an answer that comes earlier simply becomes part of its settings.
    Options options;
    options.clock = &IntroClock::steady();
    options.music = &music;
    options.defaults = &defaults;
    // Known by now on a return to the intro; at a first start the desktop answers while the window is
    // being made, most often before the intro begins.
    options.settings.reduceMotion = desktopReducesMotion().value_or(false);
    options.settings.arguments = QCoreApplication::arguments();
    options.prepareOnShow = true;
    auto* view = new IntroView(options, std::move(onFinish), parent);
    whenDesktopMotionKnown(view, [view](bool reduce) { view->setReducesMotion(reduce); });
    return view;
}

void IntroView::setReducesMotion(bool reduce)
{
    if (reduce == m_options.settings.reduceMotion) return;
    m_options.settings.reduceMotion = reduce;
    // Before the session exists the stored setting is enough, since `session()` hands it over on
    // creation.
    if (!m_session) return;
    m_session->setReduceMotion(reduce);
    updateAnimation();
    // Everything is repainted, not just the moving parts: the background jumps to or from time 0
    // and the stage to or from its resting pose.
    update();
}

// Computed afresh at each call from the widget's size and the skip text, so painting, button
// placement and repaint regions agree without a cache to invalidate.
IntroView::Frame IntroView::frame() const
{
    Frame result;
    result.layout = IntroLayout::of(QSizeF(size()));
    const IntroLayout& layout = result.layout;
    result.column = QRectF(layout.horizontalPadding, layout.topPadding,
        width() - 2 * layout.horizontalPadding, height() - layout.topPadding - layout.bottomPadding);
    const QRectF header(result.column.topLeft(), QSizeF(result.column.width(), headerHeight));
    const QSizeF skipText = IntroPaint::textSize(m_skip->text(), skipFont());
    // Leaves 16 on each side of the text and 8 above and below it.
    const QSizeF skip(skipText.width() + 32, skipText.height() + 16);
    result.skip
        = QRectF(QPointF(header.right() - skip.width(), header.center().y() - skip.height() / 2), skip);
    // Takes what the skip capsule leaves, up to 260. With a skip capsule 80 wide, a column of 360
    // gives 360 - 80 - 32 - 8 = 240, while one of 600 would give 480 and is capped.
    const double progressWidth = std::clamp(
        result.column.width() - skip.width() - 2 * headerSpacing - minimumSpacer, 0.0, progressMaximumWidth);
    result.progress = QRectF(header.left(), header.center().y() - 2.5, progressWidth, 5);
    const double primaryWidth = layout.primaryButtonWidth(result.column.width());
    result.primary = QRectF(result.column.center().x() - primaryWidth / 2,
        result.column.bottom() - primaryHeight, primaryWidth, primaryHeight);
    // The stage fills what lies between header and button. With a column from 20 to 700 it starts
    // at 20 + 44 + 8 = 72 and is 646 - 8 - 72 = 566 high. In a very short window the height stops
    // at 0 instead of turning negative.
    const double stageTop = header.bottom() + minimumSpacer;
    result.stage = QRectF(result.column.left(), stageTop, result.column.width(),
        std::max(0.0, result.primary.top() - minimumSpacer - stageTop));
    return result;
}

void IntroView::placeButtons()
{
    // Rounded outwards to whole pixels, so the widgets cover the capsules, which are drawn at
    // fractional positions.
    const Frame current = frame();
    m_skip->setGeometry(current.skip.toAlignedRect());
    m_primary->setGeometry(current.primary.toAlignedRect());
}

void IntroView::describeStep()
{
    // Raw values count from zero, hence the added one: raw value 1 is announced as step 2.
    const IntroStep step = session().step();
    setAccessibleDescription(L("Étape %1 sur %2").arg(rawValue(step) + 1).arg(allIntroSteps().size()) + u" — "
        + title(step) + u". " + subtitle(step));
}

// Shared by the button's click and the Return and Enter keys, so both end the intro on the last
// step.
void IntroView::primaryAction()
{
    if (session().step() == IntroStep::devices)
        session().finish();
    else
        session().advance();
}

bool IntroView::stepComingIn() const
{
    // Reads the pointer directly, so that asking does not start the timeline; before the session
    // exists the answer is false.
    return m_session && m_session->changeInProgress(m_clock.now()).has_value();
}

void IntroView::updateAnimation()
{
    // Frames run while the view is visible and the session unfinished, and with reduced motion
    // only during a change of step. This makes the session if there is none, so `showEvent`
    // prepares the pictures first.
    const bool moving = !session().reduceMotion() || session().changeInProgress(m_clock.now());
    if (isVisible() && moving && !session().isFinished()) {
        // Starting a timer that already runs would restart its interval and put off the next
        // frame.
        if (!m_frames.isActive()) m_frames.start();
    } else {
        m_frames.stop();
    }
}

void IntroView::paintButtons(QPainter& painter, const Frame& current, double now, bool dark)
{
    const bool reduceMotion = session().reduceMotion();
    // Scales about the capsule's centre by moving it to the origin and back. At 0.96 a capsule 54
    // high is drawn 51.84 high, still centred.
    const auto pressed = [&painter](const QRectF& rect, double scale) {
        painter.translate(rect.center());
        painter.scale(scale, scale);
        painter.translate(-rect.center());
    };

    painter.save();
    pressed(current.skip, m_skipPress->value());
    IntroPaint::paintGlass(painter, current.skip, current.skip.height() / 2, false, dark);
    const QSizeF skipText = IntroPaint::textSize(m_skip->text(), skipFont());
    IntroPaint::drawText(painter,
        current.skip.center() - QPointF(skipText.width() / 2, skipText.height() / 2), m_skip->text(),
        skipFont(), Palette::primary(dark));
    painter.restore();

    // On the last step the glass capsule hands its place to the gradient one as the step comes in.
    const bool last = session().step() == IntroStep::devices;
    const std::optional<IntroSession::Change> change = session().changeInProgress(now);
    // The share of the gradient capsule: 0 before the last step and 1 on it, following the change
    // in between. At a progress of 0.3 the glass is drawn at 0.7 and the gradient at 0.3. Reduced
    // motion switches at once.
    double startShown = last ? 1 : 0;
    if (last && change && !reduceMotion) startShown = std::clamp(session().changeProgress(now), 0.0, 1.0);

    painter.save();
    pressed(current.primary, m_primaryPress->value());
    // `setOpacity` replaces the painter's opacity, so the incoming value is kept to multiply each
    // capsule's share by.
    const double opacity = painter.opacity();
    // The label: its text and, after it, a symbol, together centred on the button.
    const auto label = [&](const QString& text, const QFont& font, const QString& symbol, double symbolSize,
                           const QColor& color) {
        const QSizeF textSize = IntroPaint::textSize(text, font);
        // With a text 60 wide and a symbol of 14 the row is 82: the text starts 41 left of the
        // centre and the symbol ends 41 right of it.
        const double rowWidth = textSize.width() + 8 + symbolSize;
        const QPointF origin(current.primary.center().x() - rowWidth / 2, current.primary.center().y());
        IntroPaint::drawText(painter, origin - QPointF(0, textSize.height() / 2), text, font, color);
        paintSymbol(painter,
            QRectF(origin.x() + textSize.width() + 8, origin.y() - symbolSize / 2, symbolSize, symbolSize),
            symbol, color, true);
    };
    if (startShown < 1) {
        painter.setOpacity(opacity * (1 - startShown));
        IntroPaint::paintGlass(painter, current.primary, primaryHeight / 2, false, dark);
        label(L("Suivant"), nextFont(), QStringLiteral("chevron.right"), 14, Palette::primary(dark));
    }
    if (startShown > 0) {
        painter.setOpacity(opacity * startShown);
        IntroPaint::paintPrimaryCapsule(
            painter, current.primary, introSheenPhase(now, !reduceMotion && !session().isFinished()));
        label(L("Commencer"), startFont(), QStringLiteral("arrow.right.circle.fill"), 20, Qt::white);
    }
    painter.restore();
}

// Uses `m_session` without making it, so callers must make sure it exists. The result is clipped
// to the widget.
QRegion IntroView::movingRegion(double now) const
{
    const Frame current = frame();
    QRegion region;
    const auto add = [&region](const QRectF& rect, double room) {
        region += rect.adjusted(-room, -room, room, room).toAlignedRect();
    };
    add(current.progress, 4);
    add(current.skip, buttonRoom);
    add(current.primary, buttonRoom);
    const double ratio = devicePixelRatioF();
    const auto stage = [&](IntroStep step) {
        // The margin of 100 takes in the 46 of sliding as well as the blur. Too small a margin
        // would leave traces behind moving pieces.
        add(introStageGeometry(step, current.stage, current.layout, ratio).bounds(), stageRoom);
    };
    stage(m_session->step());
    // During a change the outgoing stage is still drawn, so its area counts too.
    if (const std::optional<IntroSession::Change> change = m_session->changeInProgress(now))
        stage(change->from);
    return region & rect();
}

QRegion IntroView::nextFrameRegion()
{
    session();
    const QRegion moving = movingRegion(m_clock.now());
    // Old and new places are joined, so that what moved away is painted over as well as what
    // arrived.
    QRegion region = m_previousMoving.isEmpty() ? QRegion(rect()) : moving + m_previousMoving;
    // Advancing alters the background's own state, which is why this method may run only once per
    // frame. Reduced motion holds the background at time 0.
    region += m_background.advance(QSizeF(size()), devicePixelRatioF(),
        session().reduceMotion() ? 0 : m_clock.now(), isDarkAppearance(this));
    m_previousMoving = moving;
    return region;
}

void IntroView::planAhead()
{
    m_ahead = introChangeAhead(*m_session);
    // The count indexes the list just replaced. Starting over costs little, as pictures that are
    // ready are skipped.
    m_aheadDone = 0;
}

// Works through the planned pictures until the budget is spent, keeping its place in `m_aheadDone`
// for the next frame. Nothing is made during a change, whose frames already draw two stages.
void IntroView::prepareAhead(double frameStart)
{
    if (m_aheadDone >= m_ahead.size() || session().changeInProgress(m_clock.now())) return;
    const Frame current = frame();
    const bool dark = isDarkAppearance(this);
    const double ratio = devicePixelRatioF();
    for (; m_aheadDone < m_ahead.size(); ++m_aheadDone) {
        const IntroStageAhead& ahead = m_ahead[m_aheadDone];
        const IntroStageFrame pose{ahead.step, ahead.t, false, dark};
        if (introStageInMotionIsReady(pose, current.stage, current.layout, ratio, ahead.progress)) continue;
        const int reduction = introStageReduction(ahead.progress);
        // What a picture of this reduction took last time (the sharper, the larger).
        double& cost = m_aheadCost[reduction == 8 ? 0 : reduction == 4 ? 1 : 2];
        const double start = threadMilliseconds();
        // Counts the frame's own work plus the expected cost. With 3.5 ms spent and a cost of 2
        // the picture waits, as 5.5 exceeds 5; with 2.5 ms spent it is made. Returning leaves the
        // count alone, so the same picture is tried next frame.
        if (start - frameStart + cost > aheadBudgetMs) return;
        prepareIntroStageInMotion(pose, current.stage, current.layout, ratio, ahead.progress);
        // A slower picture raises the estimate at once, while a quick one at most halves it: from
        // 4, a picture taking 1 leaves 2. One lucky reading thus cannot let in too much work.
        cost = std::max(threadMilliseconds() - start, cost / 2);
    }
}

void IntroView::paintFrame(QPainter& painter, const QRegion& area)
{
    // Read before any drawing, so the budget in `prepareAhead` covers the whole frame.
    const double frameStart = threadMilliseconds();
    // Read once and used for background, progress, stages and buttons, so they all show the same
    // moment.
    const double now = m_clock.now();
    const bool dark = isDarkAppearance(this);
    const bool calm = session().reduceMotion();
    const Frame current = frame();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_background.paint(painter, QRectF(rect()), calm ? 0 : now, dark, area);

    const IntroStep step = session().step();
    IntroPaint::paintProgressBar(
        painter, current.progress, introProgressFills(step, now - session().stepStart(), calm, calm), dark);

    // Reduced motion uses the fixed time 100, at which a stage is at rest. Otherwise each stage
    // counts from its own start, so the outgoing one carries on instead of beginning again.
    const auto stageAt = [&](IntroStep shown, double start) {
        return IntroStageFrame{shown, calm ? 100 : now - start, calm, dark};
    };
    if (const std::optional<IntroSession::Change> change = session().changeInProgress(now)) {
        // The outgoing stage is drawn first and the incoming one over it. At a progress of 0.25
        // they are given 0.75 and 0.25.
        const double progress = session().changeProgress(now);
        paintIntroStageInMotion(painter, stageAt(change->from, change->fromStart), current.stage,
            current.layout, 1 - progress, -stageOffset, calm);
        paintIntroStageInMotion(painter, stageAt(step, session().stepStart()), current.stage, current.layout,
            progress, stageOffset, calm);
    } else {
        paintIntroStage(painter, stageAt(step, session().stepStart()), current.stage, current.layout);
    }
    // Painted after the stages, so pieces that slide past their area stay beneath the buttons.
    paintButtons(painter, current, now, dark);
    if (!calm) prepareAhead(frameStart);
}

void IntroView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintFrame(painter, event->region());
    // The screen has been drawn whole once: from now on a frame or a change repaints what moves.
    if (m_previousMoving.isEmpty()) m_previousMoving = movingRegion(m_clock.now());
}

void IntroView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_previousMoving = {};
    placeButtons();
    if (m_session) planAhead(); // the blurred stages of the new size
}

void IntroView::prepareFrames()
{
    const Frame current = frame();
    // An empty stage would give a null image, on which a painter cannot begin.
    if (current.stage.isEmpty()) return;
    const double ratio = devicePixelRatioF();
    // Sized in device pixels, with the painter scaled and shifted to match, so drawing uses window
    // coordinates at the screen's own ratio. At a ratio of 2 a stage of 400 by 500 needs 800 by
    // 1000. The image itself is thrown away.
    QImage scratch((current.stage.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    painter.translate(-current.stage.topLeft());
    // Taken from the settings and not from `session()`, which would start the timeline during this
    // slow work.
    const bool calm = m_options.settings.reduceMotion;
    const bool dark = isDarkAppearance(this);
    for (IntroStep step : allIntroSteps()) {
        for (double t : {0.05, 0.6, 1.4, 100.0})
            paintIntroStage(painter, {step, calm ? 100 : t, calm, dark}, current.stage, current.layout);
        // The welcome's burst: its glints' shadows at the sizes they pass through.
        if (step == IntroStep::welcome && !calm)
            for (double t : {1.13, 1.2, 1.3})
                paintIntroStage(painter, {step, t, false, dark}, current.stage, current.layout);
        // Reduced motion needs no blurred stages, so only the resting pose is drawn.
        if (calm) continue;
        // The three reductions of a step blurring in (as it starts) and out (as it ends).
        for (double progress : {0.15, 0.5, 0.72})
            for (double t : {0.1, duration(step)})
                paintIntroStageInMotion(painter, {step, t, false, dark}, current.stage, current.layout,
                    progress, stageOffset, false);
    }
    IntroPaint::paintGlass(painter, current.skip, current.skip.height() / 2, false, dark);
    IntroPaint::paintGlass(painter, current.primary, primaryHeight / 2, false, dark);
    IntroPaint::paintPrimaryCapsule(painter, current.primary, std::nullopt);
    // The header's and the button's texts and symbols, and the progress bar: their glyphs and
    // pictures are made here rather than by the first frame.
    IntroPaint::paintProgressBar(painter, current.progress, {1, 0.5, 0, 0}, dark);
    // Texts, fonts, symbol sizes and colours repeat those of `paintButtons`; the positions do not
    // matter here.
    IntroPaint::drawText(painter, current.skip.topLeft(), m_skip->text(), skipFont(), Palette::primary(dark));
    IntroPaint::drawText(
        painter, current.primary.topLeft(), L("Suivant"), nextFont(), Palette::primary(dark));
    IntroPaint::drawText(painter, current.primary.topLeft(), L("Commencer"), startFont(), Qt::white);
    paintSymbol(painter, QRectF(current.primary.topLeft(), QSizeF(14, 14)), QStringLiteral("chevron.right"),
        Palette::primary(dark), true);
    paintSymbol(painter, QRectF(current.primary.topLeft(), QSizeF(20, 20)),
        QStringLiteral("arrow.right.circle.fill"), Qt::white, true);
    m_background.prepare((QSizeF(size()) * ratio).toSize(), calm ? 0 : m_clock.now(), dark);
}

void IntroView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The flag is cleared as it is read, so a later show does not prepare again. The session is
    // made afterwards, which keeps the preparation time out of the first step.
    if (std::exchange(m_prepareOnShow, false)) {
        prepareFrames();
        session();
    }
    placeButtons();
    // Gives the view the keyboard, so Return and Escape work without a click first.
    setFocus(Qt::OtherFocusReason);
    updateAnimation();
}

void IntroView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Only the redrawing stops; `showEvent` starts it again through `updateAnimation`.
    m_frames.stop();
}

void IntroView::mouseReleaseEvent(QMouseEvent* event)
{
    // A left click released inside the view moves one step on, and dragging out before the release
    // cancels it. Unlike `primaryAction`, this calls `advance` on the last step too.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        session().advance();
    event->accept();
}

void IntroView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        session().finish();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        primaryAction();
        break;
    default:
        // Other keys go to the base class, and the early return keeps them from being accepted
        // below.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace tavolin
