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
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QTabBar>
#include <QTextDocumentFragment>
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

// Runs of `widgets`, ordered by `start`, whose spans along one axis overlap by more than half of the
// smaller one: the rows of a screen (by height) or the columns of a row (by width).
QList<QList<QWidget*>> runs(
    QList<QWidget*> widgets, int (QRect::*start)() const, int (QRect::*length)() const)
{
    std::stable_sort(widgets.begin(), widgets.end(), [start](const QWidget* a, const QWidget* b) {
        return (a->geometry().*start)() < (b->geometry().*start)();
    });
    QList<QList<QWidget*>> found;
    int end = 0;
    int firstLength = 0;
    for (QWidget* widget : widgets) {
        const QRect place = widget->geometry();
        const int from = (place.*start)();
        const int size = (place.*length)();
        if (!found.isEmpty() && (end - from) * 2 > std::min(size, firstLength)) {
            found.last().append(widget);
            end = std::max(end, from + size);
            continue;
        }
        found.append({widget});
        end = from + size;
        firstLength = size;
    }
    return found;
}

// The children of `parent` that hold a stop, in reading order: rows top to bottom, the columns of a row
// left to right (a column beside a tall neighbour read top to bottom).
QList<QWidget*> inReadingOrder(QWidget* parent, const QSet<const QWidget*>& holders)
{
    QList<QWidget*> children;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && holders.contains(child)) children.append(child);
    }
    QList<QWidget*> ordered;
    for (const QList<QWidget*>& row : runs(children, &QRect::top, &QRect::height)) {
        for (QList<QWidget*> column : runs(row, &QRect::left, &QRect::width)) {
            std::stable_sort(column.begin(), column.end(),
                [](const QWidget* a, const QWidget* b) { return a->geometry().top() < b->geometry().top(); });
            ordered.append(column);
        }
    }
    return ordered;
}

bool isCompound(const QWidget* widget)
{
    return qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget);
}

// The widget Tab stops at for `widget`, or none.
QWidget* stopOf(QWidget* widget)
{
    if (!widget->isEnabled()) return nullptr;
    QWidget* taker = focusTaker(widget);
    if (taker != widget && widget->isAncestorOf(taker) && !isCompound(widget)) return nullptr;
    return takesTab(taker) ? taker : nullptr;
}

void collectTabStops(QWidget* parent, const QSet<const QWidget*>& holders, QList<QWidget*>& stops)
{
    for (QWidget* child : inReadingOrder(parent, holders)) {
        if (QWidget* stop = stopOf(child); stop && !stops.contains(stop)) stops.append(stop);
        // A spin box's or combo box's line is the box itself.
        if (!isCompound(child)) collectTabStops(child, holders, stops);
    }
}

// The widgets of `window` that are a stop or hold one, shown and enabled.
QSet<const QWidget*> stopHolders(QWidget* window)
{
    QSet<const QWidget*> holders;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window) || !stopOf(widget)) continue;
        for (const QWidget* around = widget; around && around != window && !holders.contains(around);
             around = around->parentWidget())
            holders.insert(around);
    }
    return holders;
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

// Whether the focus given for `reason` goes where the user may not be looking: a click gives it where
// the pointer is, a window coming back or a menu closing gives it back where it was.
bool followsTheFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

// The scroll bar's value that shows the span from `start` to `end` in a view of `length`, moving as
// little as it can; its start when it is longer than the view.
int valueShowing(int current, int length, int start, int end)
{
    if (end - start > length || start < current) return start;
    if (end > current + length) return end - length;
    return current;
}

// The control the keyboard or the program last gave the focus to, which stays in sight while it keeps
// it; none once a click gave the focus elsewhere.
QPointer<QWidget>& focusKeptInSight()
{
    static QPointer<QWidget> kept;
    return kept;
}

// Scrolls every scroll area around `widget`, the focus of its window, innermost first, until what the
// ring goes round is in sight with the ring.
void scrollIntoSight(QWidget* widget)
{
    // The focus of its window, which may not be the active one yet (a sheet opening).
    if (widget->window()->focusWidget() != widget || !widget->isVisible()) return;
    focusKeptInSight() = widget;
    // Where it stands once the layouts asked for have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* shown = ringTarget(widget);
    const int margin = FocusRing::width + FocusRing::gap;
    for (QWidget* around = shown->parentWidget(); around && !around->isWindow();
         around = around->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(around);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(shown)) continue;
        const QRect place = QRect(shown->mapTo(area->widget(), QPoint(0, 0)), shown->size())
                                .adjusted(-margin, -margin, margin, margin);
        const QSize view = area->viewport()->size();
        QScrollBar* vertical = area->verticalScrollBar();
        vertical->setValue(valueShowing(vertical->value(), view.height(), place.top(), place.bottom() + 1));
        QScrollBar* horizontal = area->horizontalScrollBar();
        horizontal->setValue(
            valueShowing(horizontal->value(), view.width(), place.left(), place.right() + 1));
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
        case QEvent::FocusIn:
            // Once the event that gave the focus has laid the screen out (a step of a form just shown).
            if (followsTheFocus(static_cast<QFocusEvent*>(event)->reason()))
                QTimer::singleShot(0, widget, [widget] { scrollIntoSight(widget); });
            else if (focusKeptInSight() != widget)
                focusKeptInSight() = nullptr;
            break;
        case QEvent::Resize:
            keepFocusInSight(widget);
            break;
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
        // An icon-only button says its action, which its tooltip gives.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && button->text().isEmpty() && !button->toolTip().isEmpty())
            nameField(button, button->toolTip());
        // A caption given as a field's label (a form's row) names the field, whatever kind it is.
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            nameField(label->buddy(), label->text());
    }

    // A scroll area made smaller (its sheet fitted to the screen once its focus was placed) keeps the
    // focus it showed in sight.
    static void keepFocusInSight(QWidget* viewport)
    {
        auto* area = qobject_cast<QScrollArea*>(viewport->parentWidget());
        QWidget* focus = focusKeptInSight();
        if (!area || area->viewport() != viewport || !focus || !area->widget()
            || !area->widget()->isAncestorOf(focus))
            return;
        QTimer::singleShot(0, focus, [focus] { scrollIntoSight(focus); });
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

void focusFirstField(QWidget* sheet)
{
    if (!sheet->isVisible()) return;
    QWidget* focus = sheet->focusWidget();
    if (focus && isField(focus) && focus->isVisible()) {
        // What the field shows is typed over, as after Tab; the window gave it the focus where it
        // stands, which may be below the fold.
        if (auto* line = qobject_cast<QLineEdit*>(focus)) line->selectAll();
        scrollIntoSight(focus);
        return;
    }
    for (QWidget* stop : tabOrder(sheet)) {
        QWidget* owner = stop->parentWidget();
        const bool inBox
            = owner && (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner));
        if (isField(stop) || inBox) {
            stop->setFocus(Qt::TabFocusReason);
            // At once: a window not yet active takes the focus without a focus event.
            scrollIntoSight(stop);
            // The window may take the focus later, for another reason than Tab.
            if (auto* line = qobject_cast<QLineEdit*>(stop)) line->selectAll();
            return;
        }
    }
    // A sheet without fields opens on what it is there for, never on its closing button.
    if (QAbstractButton* confirm = sheetConfirm(sheet)) confirm->setFocus(Qt::TabFocusReason);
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
    QString name = caption;
    // A mnemonic's mark is no part of the name; a rich caption is read as its text.
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (Qt::mightBeRichText(name)) name = QTextDocumentFragment::fromHtml(name).toPlainText();
    if (field->accessibleName().isEmpty() && !name.trimmed().isEmpty())
        field->setAccessibleName(name.trimmed());
}

void describeError(QWidget* field, const QString& error)
{
    field->setAccessibleDescription(error);
}

namespace {

class ErrorTie : public QObject {
public:
    ErrorTie(QLabel* note, QWidget* field)
        : QObject(note)
        , m_note(note)
        , m_field(field)
    {
        note->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_note && m_field && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            describeError(m_field, event->type() == QEvent::Show ? m_note->text() : QString());
        return false;
    }

private:
    QLabel* m_note;
    QPointer<QWidget> m_field;
};

} // namespace

void tieError(QLabel* note, QWidget* field)
{
    new ErrorTie(note, field);
}

QList<QWidget*> tabOrder(QWidget* window)
{
    // Where the controls stand once the layouts asked for have run: a row made a moment ago still
    // stands where it was made.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<QWidget*> stops;
    collectTabStops(window, stopHolders(window), stops);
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
    painter.setBrush(Qt::NoBrush);
    // A line of the window's colour inside the ring sets it apart from a control of the same blue.
    if (!inside) {
        const QRectF halo = ring.adjusted(half + 0.5, half + 0.5, -half - 0.5, -half - 0.5);
        const qreal haloRadius = std::max<qreal>(radius - half - 0.5, 0);
        QPainterPath inner;
        inner.addRoundedRect(
            halo, std::min(haloRadius, halo.height() / 2), std::min(haloRadius, halo.height() / 2));
        painter.setPen(QPen(palette().color(QPalette::Window), 1));
        painter.drawPath(inner);
    }
    painter.setPen(QPen(color(dark), width));
    painter.drawPath(path);
}

} // namespace tavolin
