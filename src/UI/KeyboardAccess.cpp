#include "UI/KeyboardAccess.h"

#include "UI/CircleIconButton.h"
#include "UI/Palette.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace tavolin {

namespace {

const char* const confirmProperty = "tavolinSheetConfirm";
const char* const frameProperty = "tavolinFocusFrame";
const char* const radiusProperty = "tavolinFocusRingRadius";
constexpr qreal defaultRadius = 9;

// A control whose value the wheel turns.
bool turnsUnderTheWheel(const QWidget* widget)
{
    if (qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QTabBar*>(widget))
        return true;
    return qobject_cast<const QAbstractSlider*>(widget) && !qobject_cast<const QScrollBar*>(widget);
}

// A field the user types into or chooses in, where a sheet puts the focus first.
bool isField(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget);
}

// The widget that takes the focus for `widget`: the end of its chain of focus proxies.
QWidget* focusTaker(QWidget* widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

bool takesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isEnabled();
}

// The children of `parent` in reading order: rows top to bottom (widgets whose heights overlap by more
// than half share a row), left to right in a row.
QList<QWidget*> inReadingOrder(QWidget* parent, QWidget* window)
{
    QList<QWidget*> children;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && child->isVisibleTo(window)) children.append(child);
    }
    std::stable_sort(children.begin(), children.end(),
        [](const QWidget* a, const QWidget* b) { return a->geometry().top() < b->geometry().top(); });
    QList<QWidget*> ordered;
    qsizetype rowStart = 0;
    while (rowStart < children.size()) {
        const QRect first = children[rowStart]->geometry();
        int bottom = first.bottom();
        qsizetype rowEnd = rowStart + 1;
        while (rowEnd < children.size()) {
            const QRect next = children[rowEnd]->geometry();
            const int overlap = bottom - next.top();
            if (overlap * 2 <= std::min(next.height(), first.height())) break;
            bottom = std::max(bottom, next.bottom());
            ++rowEnd;
        }
        QList<QWidget*> row(children.begin() + rowStart, children.begin() + rowEnd);
        std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) {
            const QRect first = a->geometry();
            const QRect second = b->geometry();
            // Side by side, left to right; one over the other (a column beside a tall neighbour), top
            // to bottom.
            if (first.right() < second.left() || second.right() < first.left())
                return first.left() < second.left();
            return first.top() < second.top();
        });
        ordered.append(row);
        rowStart = rowEnd;
    }
    return ordered;
}

void collectTabStops(QWidget* parent, QWidget* window, QList<QWidget*>& stops)
{
    for (QWidget* child : inReadingOrder(parent, window)) {
        if (!child->isEnabled()) continue;
        QWidget* taker = focusTaker(child);
        const bool compound = qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QComboBox*>(child);
        if ((taker == child || !child->isAncestorOf(taker) || compound) && takesTab(taker)
            && !stops.contains(taker))
            stops.append(taker);
        // A spin box's or combo box's line is the box itself.
        if (!compound) collectTabStops(child, window, stops);
    }
}

QPointer<FocusRing>& ringInstance()
{
    static QPointer<FocusRing> ring;
    return ring;
}

// The widget the ring goes round for the focused `widget`: the frame that holds it, a spin box or combo
// box whose line it is, else itself.
QWidget* ringTarget(QWidget* widget)
{
    for (QWidget* around = widget->parentWidget(); around && !around->isWindow();
         around = around->parentWidget()) {
        if (around->property(frameProperty).toBool()) return around;
    }
    QWidget* parent = widget->parentWidget();
    if (parent && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)))
        return parent;
    return widget;
}

void focusFirstField(QDialog* sheet)
{
    if (!sheet->isVisible()) return;
    QWidget* focus = sheet->focusWidget();
    if (focus && isField(focus) && focus->isVisible()) {
        // What the field shows is typed over, as after Tab.
        if (auto* line = qobject_cast<QLineEdit*>(focus)) line->selectAll();
        return;
    }
    for (QWidget* stop : tabOrder(sheet)) {
        QWidget* owner = stop->parentWidget();
        const bool inBox
            = owner && (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner));
        if (isField(stop) || inBox) {
            stop->setFocus(Qt::TabFocusReason);
            // The window may take the focus later, for another reason than Tab.
            if (auto* line = qobject_cast<QLineEdit*>(stop)) line->selectAll();
            return;
        }
    }
}

class KeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Polish:
            polish(widget);
            break;
        case QEvent::Wheel:
            // Ignored, the wheel goes on to what holds the control: the form scrolls.
            if (turnsUnderTheWheel(widget) && !widget->hasFocus()) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::KeyPress:
            return keyPress(widget, static_cast<QKeyEvent*>(event));
        case QEvent::Show:
            if (auto* sheet = qobject_cast<QDialog*>(widget)) {
                // Once the window has given the focus where it gives it by itself.
                QTimer::singleShot(0, sheet, [sheet = QPointer<QDialog>(sheet)] {
                    if (sheet) focusFirstField(sheet);
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void polish(QWidget* widget)
    {
        // The wheel never gives the focus: it would turn the value at once.
        if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
        if (auto* button = qobject_cast<QPushButton*>(widget)) button->setAutoDefault(false);
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) text->setTabChangesFocus(true);
        if (auto* text = qobject_cast<QTextEdit*>(widget)) text->setTabChangesFocus(true);
        // A scroll area is no stop of its own: the focus reaching a control inside scrolls it into sight.
        if (qobject_cast<QScrollArea*>(widget)) widget->setFocusPolicy(Qt::NoFocus);
    }

    static bool keyPress(QWidget* widget, QKeyEvent* key)
    {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool focused = widget == QApplication::focusWidget();
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            if (focused && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
                arrangeTabOrder(widget->window());
            return false;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        auto* sheet = qobject_cast<QDialog*>(widget->window());
        if (modifiers == Qt::ControlModifier && focused && sheet) {
            if (QAbstractButton* confirm = sheetConfirm(sheet)) {
                confirm->click();
                return true;
            }
            return false;
        }
        if (modifiers != Qt::NoModifier) return false;
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && focused) {
            if (button->isEnabled()) button->click();
            return true;
        }
        // A Return no field took reaches the sheet itself.
        if (widget == sheet) {
            if (QAbstractButton* confirm = sheetConfirm(sheet)) {
                confirm->click();
                return true;
            }
        }
        return false;
    }
};

} // namespace

void installKeyboardAccess(QApplication& application)
{
    application.installEventFilter(new KeyboardRules(&application));
    QObject::connect(&application, &QApplication::focusChanged, &application, [](QWidget*, QWidget* now) {
        QPointer<FocusRing>& ring = ringInstance();
        if (!now) {
            if (ring) ring->follow(nullptr);
            return;
        }
        if (!ring) ring = new FocusRing;
        ring->follow(now);
    });
}

void setSheetConfirm(QAbstractButton* button)
{
    button->setProperty(confirmProperty, true);
}

QAbstractButton* sheetConfirm(const QWidget* sheet)
{
    for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>()) {
        if (button->property(confirmProperty).toBool() && button->window() == sheet
            && button->isVisibleTo(sheet) && button->isEnabled())
            return button;
    }
    return nullptr;
}

void tieCaption(QLabel* caption, QWidget* field)
{
    caption->setBuddy(field);
    nameField(field, caption->text());
}

void nameField(QWidget* field, const QString& caption)
{
    QWidget* named = field;
    if (field->accessibleName().isEmpty()) named->setAccessibleName(caption);
}

void describeError(QWidget* field, const QString& error)
{
    field->setAccessibleDescription(error);
}

QList<QWidget*> tabOrder(QWidget* window)
{
    QList<QWidget*> stops;
    collectTabStops(window, window, stops);
    return stops;
}

void arrangeTabOrder(QWidget* window)
{
    const QList<QWidget*> stops = tabOrder(window);
    for (qsizetype index = 1; index < stops.size(); ++index)
        QWidget::setTabOrder(stops[index - 1], stops[index]);
}

void setFocusFrame(QWidget* frame, qreal radius)
{
    frame->setProperty(frameProperty, true);
    setFocusRingRadius(frame, radius);
}

void setFocusRingRadius(QWidget* widget, qreal radius)
{
    widget->setProperty(radiusProperty, radius);
}

FocusRing::FocusRing(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tavolinFocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

bool FocusRing::isRing(const QObject* object)
{
    return object && object == ringInstance();
}

FocusRing* FocusRing::current()
{
    return ringInstance();
}

QColor FocusRing::color(bool dark)
{
    // The system blue, lightened on the dark appearance so that it stands out from its surfaces as
    // much as from the light ones.
    return dark ? Palette::blue().lighter(125) : Palette::blue();
}

void FocusRing::follow(QWidget* focus)
{
    if (m_target) m_target->removeEventFilter(this);
    m_target = focus && !focus->isWindow() ? ringTarget(focus) : nullptr;
    if (!m_target) {
        hide();
        return;
    }
    m_target->installEventFilter(this);
    bool ok = false;
    m_radius = m_target->property(radiusProperty).toReal(&ok);
    if (!ok) {
        const auto* circle = qobject_cast<const CircleIconButton*>(m_target);
        m_radius = circle ? circle->diameter() / 2 : defaultRadius;
    }
    place();
}

void FocusRing::place()
{
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    QWidget* parent = m_target->parentWidget();
    // A splitter makes a pane of every child it is given: the ring is drawn inside its pane.
    const bool inside = !parent || qobject_cast<QSplitter*>(parent);
    QWidget* holder = inside ? m_target.data() : parent;
    if (parentWidget() != holder) setParent(holder);
    const int margin = width + gap;
    setGeometry(inside ? m_target->rect() : m_target->geometry().adjusted(-margin, -margin, margin, margin));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
        case QEvent::ZOrderChange:
            QTimer::singleShot(0, this, &FocusRing::place);
            break;
        default:
            break;
        }
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent*)
{
    if (!m_target) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = isDarkAppearance(parentWidget());
    const bool inside = parentWidget() == m_target;
    const qreal half = width / 2.0;
    const QRectF ring = QRectF(rect()).adjusted(half, half, -half, -half);
    const qreal radius = inside ? std::max<qreal>(m_radius - half, 0) : m_radius + gap + half;
    QPainterPath path;
    path.addRoundedRect(ring, std::min(radius, ring.height() / 2), std::min(radius, ring.height() / 2));
    painter.setPen(QPen(color(dark), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace tavolin
