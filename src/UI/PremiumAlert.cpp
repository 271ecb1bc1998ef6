/*
 * Shows modal cards inside a window and brings their answer back to the view that asked.
 * PremiumAlertModifier::setPresented(true) builds a request and hands it to the centre of the
 * nearest host when that host serves the view's window; the centre's signal then makes the host
 * create the card. Otherwise the modifier puts a card over the view's own window. A clicked button
 * runs a closure of the request, which ends in setPresented(false), and that takes the card down
 * by the same route. Requests are told apart by their id.
 */
#include "UI/PremiumAlert.h"

#include "Foundation/Localization.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Palette.h"
#include "UI/WindowProbe.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace tavolin {

namespace {

// The least width of the panel; long button titles make it wider.
constexpr int cardWidth = 330;
constexpr qreal cardRadius = 28;
// Name of the dynamic property through which a root widget leads to its host.
constexpr const char* hostKey = "tavolinPremiumAlertHost";

// The card's rounded surface; its shadow is drawn outside it by a drop-shadow effect.
class AlertPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const bool dark = isDarkAppearance(parentWidget());
        paintSurface(painter, rect(), cardRadius,
            dark ? QColor::fromRgbF(0.17f, 0.17f, 0.17f) : QColor(Qt::white),
            dark ? QColor::fromRgbF(1, 1, 1, 0.16f) : QColor::fromRgbF(0, 0, 0, 0.08f));
    }
};

} // namespace

// The new request takes the place of the current one: there is no queue.
void PremiumAlertCenter::setCurrent(const PremiumAlertRequest& request)
{
    m_current = request;
    Q_EMIT currentChanged();
}

void PremiumAlertCenter::clear()
{
    if (!m_current) return;
    m_current.reset();
    Q_EMIT currentChanged();
}

void PremiumAlertCenter::setWindowID(QWidget* window)
{
    if (window == m_window) return;
    m_window = window;
    Q_EMIT windowIDChanged();
}

AlertButton::AlertButton(const QString& text, const QColor& color, bool prominent, QWidget* parent)
    : QAbstractButton(parent)
    , m_color(color)
    , m_prominent(prominent)
{
    setText(text);
    setFont(styleFont(13.5, QFont::DemiBold));
    setAttribute(Qt::WA_Hover);
    // Reached with Tab inside its card: a destructive answer, which Return alone never gives, is
    // given by pressing its focused button.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pointingHandCursor(this, true);
}

qreal AlertButton::currentScale() const
{
    // Being pressed wins over being hovered, so a button under the pointer still shrinks when
    // clicked.
    return isDown() ? 0.97 : (m_hovering ? 1.02 : 1.0);
}

QSize AlertButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The last 6 is the height paintEvent() takes off again, 1 above and 5 below. With a font 16
    // high the hint is 42 and the painted body 36.
    return QSize(metrics.horizontalAdvance(text()) + 28, metrics.height() + 20 + 6);
}

bool AlertButton::event(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        // Hover events arrive because the constructor sets WA_Hover; without it the flag would
        // never change.
        m_hovering = event->type() == QEvent::HoverEnter;
        update();
    }
    return QAbstractButton::event(event);
}

void AlertButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room around the body for the hover growth and for the shadow, which falls
    // downwards.
    QRectF body = QRectF(rect()).adjusted(3, 1, -3, -5);
    const QPointF center = body.center();
    // Moving the origin to the centre and back makes the body grow and shrink around its middle
    // instead of its top left corner.
    painter.translate(center);
    painter.scale(currentScale(), currentScale());
    painter.translate(-center);
    const qreal radius = body.height() / 2;
    const bool dark = isDarkAppearance(this);
    if (m_prominent) {
        const QColor shadow = withOpacity(m_color, m_hovering ? 0.5 : 0.32);
        // Three translucent shapes, the widest first, overlap into a soft edge: the middle gets
        // all three layers, the rim only one.
        for (int step = 3; step >= 1; --step)
            painter.fillPath(
                roundedPath(body.translated(0, 3).adjusted(-step, -step, step, step), radius + step),
                withOpacity(shadow, 0.3));
        painter.fillPath(roundedPath(body, radius), diagonalGradient(body, m_color));
    } else {
        painter.fillPath(
            roundedPath(body, radius), withOpacity(Palette::primary(dark), m_hovering ? 0.09 : 0.06));
        strokeInside(painter, body, radius, withOpacity(Palette::primary(dark), 0.08));
    }
    painter.setFont(font());
    painter.setPen(m_prominent ? QColor(Qt::white) : Palette::primary(dark));
    painter.drawText(
        body, Qt::AlignCenter, QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, body.width() - 12));
}

// The focused widget is noted before the body moves the focus to the card, so that the destructor
// can give it back.
PremiumAlertCard::PremiumAlertCard(const PremiumAlertRequest& request, QWidget* over)
    : QWidget(over)
    , m_request(request)
    , m_previousFocus(QApplication::focusWidget())
{
    setObjectName(QStringLiteral("premiumAlertCard"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    m_panel = new AlertPanel(this);
    m_panel->setObjectName(QStringLiteral("premiumAlertPanel"));
    m_panel->setAccessibleName(request.title);
    auto* stack = new QVBoxLayout(m_panel);
    stack->setContentsMargins(22, 24, 22, 20);
    stack->setSpacing(14);
    stack->addWidget(new IconChip(request.icon, tint(), 46, m_panel), 0, Qt::AlignHCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    const bool dark = isDarkAppearance(over);
    auto* title = new QLabel(request.title, m_panel);
    title->setObjectName(QStringLiteral("alertTitle"));
    title->setFont(styleFont(16, QFont::Bold));
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    texts->addWidget(title);
    if (request.message) {
        auto* message = new QLabel(*request.message, m_panel);
        message->setObjectName(QStringLiteral("alertMessage"));
        message->setFont(styleFont(12.5));
        message->setAlignment(Qt::AlignHCenter);
        message->setWordWrap(true);
        setTextColor(message, Palette::secondary(dark));
        texts->addWidget(message);
    }
    stack->addLayout(texts);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 6, 0, 0);
    buttons->setSpacing(10);
    if (request.showsCancel) {
        m_cancel = new AlertButton(
            request.cancelTitle.isEmpty() ? L("Annuler") : request.cancelTitle, tint(), false, m_panel);
        connect(m_cancel, &QAbstractButton::clicked, this, [this] {
            if (m_request.cancel) m_request.cancel();
        });
        buttons->addWidget(m_cancel, 1);
    }
    m_confirm = new AlertButton(request.confirmTitle, tint(), true, m_panel);
    connect(m_confirm, &QAbstractButton::clicked, this, [this] {
        if (m_request.confirm) m_request.confirm();
    });
    buttons->addWidget(m_confirm, 1);
    stack->addLayout(buttons);
    // The buttons share the card's width: a longer title widens the card rather than being cut.
    int widestTitle = 0;
    // Without a cancel button the null entry is passed over.
    for (QAbstractButton* button :
        {static_cast<QAbstractButton*>(m_cancel), static_cast<QAbstractButton*>(m_confirm)})
        if (button)
            widestTitle
                = std::max(widestTitle, QFontMetrics(button->font()).horizontalAdvance(button->text()));
    // Both buttons get equal widths, so the widest title counts twice, with 48 of padding each;
    // then come the gap of 10 and the side margins of 22 + 22. A widest title of 100 gives 2 × 148
    // + 10 + 44 = 350, above the least 330. A lone button needs its title + 48 + 44, hence the 92.
    const int buttonsWidth = 2 * (widestTitle + 48) + buttons->spacing() + 44;
    m_panel->setFixedWidth(std::max(cardWidth, m_cancel ? buttonsWidth : widestTitle + 92));
    setDropShadow(
        m_panel, QColor::fromRgbF(0, 0, 0, isDarkAppearance(over) ? 0.55f : 0.22f), 36, 18, cardRadius);

    // The card is not in a layout of `over`, so it watches that widget's resizes to keep covering
    // it.
    over->installEventFilter(this);
    place();
    show();
    raise();
    // The card itself takes the focus, not a button, so Return and Escape reach keyPressEvent()
    // from the start.
    setFocus(Qt::OtherFocusReason);
}

PremiumAlertCard::~PremiumAlertCard()
{
    // Typing resumes where it was before the alert, unless that widget is hidden by now.
    if (m_previousFocus && m_previousFocus->isVisible()) m_previousFocus->setFocus(Qt::OtherFocusReason);
}

QColor PremiumAlertCard::tint() const
{
    return m_request.destructive ? Palette::red() : Palette::blue();
}

QColor PremiumAlertCard::backdropColor() const
{
    return QColor::fromRgbF(0, 0, 0, isDarkAppearance(parentWidget()) ? 0.38f : 0.16f);
}

void PremiumAlertCard::place()
{
    setGeometry(parentWidget()->rect());
    // The constructor fixed the panel's width, so its maximum width is the width to use.
    const int panelWidth = m_panel->maximumWidth();
    // Wrapped labels make the height depend on the width. A layout without such a dependency
    // answers -1, and the size hint serves instead.
    const int height = m_panel->heightForWidth(panelWidth) > 0 ? m_panel->heightForWidth(panelWidth)
                                                               : m_panel->sizeHint().height();
    m_panel->resize(panelWidth, height);
    m_panel->move((width() - panelWidth) / 2, (this->height() - height) / 2);
}

bool PremiumAlertCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    return false;
}

void PremiumAlertCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backdropColor());
}

void PremiumAlertCard::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A destructive action is never confirmed by the keyboard.
        if (!m_request.destructive) m_confirm->click();
        break;
    case Qt::Key_Escape:
        // An alert without a cancel button ignores Escape and has to be confirmed.
        if (m_cancel) m_cancel->click();
        break;
    default:
        break;
    }
    event->accept(); // nothing reaches the window beneath while the card is up
}

bool PremiumAlertCard::focusNextPrevChild(bool next)
{
    // Tab goes round the card's buttons only: the window beneath waits for the answer.
    QList<QWidget*> stops;
    if (m_cancel) stops.append(m_cancel);
    stops.append(m_confirm);
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    const qsizetype count = stops.size();
    // With the focus on the card itself, Tab enters at the first button and Shift+Tab at the last.
    // Otherwise adding count - 1 is a step back without going negative: from 0 of 2, (0 + 1) % 2 =
    // 1. A lone button keeps the focus.
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void PremiumAlertCard::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

bool PremiumAlertCard::event(QEvent* event)
{
    // The card is modal: the window's keyboard shortcuts wait until it is answered.
    if (event->type() == QEvent::ShortcutOverride) {
        // Once the override is accepted, Qt delivers the key as an ordinary press instead of
        // matching it against shortcuts.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

PremiumAlertHost* PremiumAlertHost::install(QWidget* root)
{
    // A root has one host: later calls return the one the property holds.
    if (auto* existing = root->property(hostKey).value<PremiumAlertHost*>()) return existing;
    return new PremiumAlertHost(root);
}

PremiumAlertHost::PremiumAlertHost(QWidget* root)
    : QObject(root)
    , m_root(root)
{
    root->setProperty(hostKey, QVariant::fromValue(this));
    new WindowProbe(root, [this](QWidget* window) { m_center.setWindowID(window); });
    connect(&m_center, &PremiumAlertCenter::currentChanged, this, &PremiumAlertHost::showCurrent);
}

PremiumAlertHost* PremiumAlertHost::find(const QWidget* view)
{
    // The climb also passes from a dialog to its parent's window, so the host found may serve
    // another window than the view's; routesToHost() checks that.
    for (const QWidget* current = view; current; current = current->parentWidget())
        if (auto* host = current->property(hostKey).value<PremiumAlertHost*>()) return host;
    return nullptr;
}

void PremiumAlertHost::showCurrent()
{
    const std::optional<PremiumAlertRequest>& current = m_center.current();
    const std::optional<QUuid> id = current ? std::optional(current->id) : std::nullopt;
    // The same request announced again keeps its card, and with it the focused button.
    if (m_card && id == m_shownID && current) return;
    // The old card goes before the new one is built: its destructor gives the focus back, and the
    // new card then notes that widget as the one to return to.
    delete m_card.data();
    m_shownID = id;
    if (current) m_card = new PremiumAlertCard(*current, m_root);
}

PremiumAlertModifier::PremiumAlertModifier(QWidget* view, const QString& title,
    std::optional<QString> message, const QString& confirmTitle, bool destructive, const QString& icon,
    bool showsCancel, std::function<void()> action)
    : QObject(view)
    , m_view(view)
    , m_title(title)
    , m_message(std::move(message))
    , m_confirmTitle(confirmTitle)
    , m_destructive(destructive)
    , m_icon(icon)
    , m_showsCancel(showsCancel)
    , m_action(std::move(action))
{ }

// An in-place card is a child of the window, not of this object, so it has to be deleted here. No
// presentedChanged is emitted on this path.
PremiumAlertModifier::~PremiumAlertModifier()
{
    withdraw();
    delete m_inPlace.data();
}

PremiumAlertRequest PremiumAlertModifier::request()
{
    // Copies of the request are held by the centre and the card, so the closures keep a guarded
    // pointer that turns null when this object is destroyed.
    QPointer<PremiumAlertModifier> self(this);
    return {m_id, m_title, m_message, m_confirmTitle, m_destructive, m_icon,
        [self] {
            if (!self) return;
            // The screen's work runs while the alert still counts as presented.
            if (self->m_action) self->m_action();
            // The action may have destroyed the view, and this object with it, so the pointer is
            // tested again.
            if (self) self->setPresented(false);
        },
        [self] {
            if (self) self->setPresented(false);
        },
        m_showsCancel, m_cancelTitle};
}

bool PremiumAlertModifier::routesToHost(PremiumAlertHost* host) const
{
    // A view in a dialog or another window draws its card there; a view of the host's window uses the host.
    QWidget* hostWindow = host->center().windowID() ? host->center().windowID() : host->root()->window();
    // Until the probe has reported a window, the root's own window stands for the host's.
    return m_view && m_view->window() == hostWindow;
}

void PremiumAlertModifier::setPresented(bool presented)
{
    if (presented == m_presented) return;
    // Set before any card is touched, so a nested call with the same state returns at once.
    m_presented = presented;
    if (presented) {
        PremiumAlertHost* host = m_view ? PremiumAlertHost::find(m_view) : nullptr;
        if (host && routesToHost(host)) {
            // Remembered so that withdraw() goes to the host that got the request, even if the
            // view has moved to another parent since.
            m_host = host;
            host->center().setCurrent(request());
        } else if (m_view) {
            m_inPlace = new PremiumAlertCard(request(), m_view->window());
        }
    } else {
        withdraw();
        delete m_inPlace.data();
    }
    // Comes last, when the card is already up or gone.
    Q_EMIT presentedChanged(presented);
}

void PremiumAlertModifier::withdraw()
{
    if (!m_host) return;
    const auto& current = m_host->center().current();
    // Another alert may have replaced this one in the centre; its request has to stay.
    if (current && current->id == m_id) m_host->center().clear();
    m_host = nullptr;
}

// The alert belongs to `view` and is deleted with it; nothing shows until setPresented(true).
PremiumAlertModifier* premiumAlert(QWidget* view, const QString& title, std::optional<QString> message,
    const QString& confirmTitle, bool destructive, const QString& icon, bool showsCancel,
    std::function<void()> action)
{
    return new PremiumAlertModifier(
        view, title, std::move(message), confirmTitle, destructive, icon, showsCancel, std::move(action));
}

void showFailure(QWidget* view, const QString& title, const QString& message)
{
    auto* alert = premiumAlert(
        view, title, message, L("OK"), false, QStringLiteral("exclamationmark.triangle.fill"), false, {});
    // Nobody keeps this alert, so it removes itself once answered. deleteLater() is needed because
    // the signal is emitted from within the alert's own setPresented().
    QObject::connect(alert, &PremiumAlertModifier::presentedChanged, alert, [alert](bool presented) {
        if (!presented) alert->deleteLater();
    });
    alert->setPresented(true);
}

PremiumAlertHost* premiumAlertHost(QWidget* root)
{
    return PremiumAlertHost::install(root);
}

} // namespace tavolin
