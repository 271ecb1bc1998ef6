#include "UI/KeyboardAccess.h"

#include "UI/CircleIconButton.h"
#include "UI/Palette.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHash>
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
const char* const ownFocusProperty = "tavolinDrawsOwnFocus";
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

const char* const listRowProperty = "tavolinListOfRow";
const char* const listCurrentName = "tavolinListCurrentRow";

// The list `widget` is a row of (`setListRow`), or none.
QObject* listOf(const QWidget* widget)
{
    return widget->property(listRowProperty).value<QObject*>();
}

// What a list keeps of its rows: the one the keys reached last, which Tab comes back to.
class ListCurrent : public QObject {
public:
    explicit ListCurrent(QObject* list)
        : QObject(list)
    {
        setObjectName(QString::fromLatin1(listCurrentName));
    }
    static ListCurrent* of(QObject* list, bool make)
    {
        if (auto* kept = static_cast<ListCurrent*>(
                list->findChild<QObject*>(QString::fromLatin1(listCurrentName), Qt::FindDirectChildrenOnly)))
            return kept;
        return make ? new ListCurrent(list) : nullptr;
    }
    QPointer<QWidget> row;
    int index = 0; // the current row's place among the rows
    // The current row went while it had the focus (its list made again): the focus goes to the row
    // made for the same record, else to the row now at its place.
    bool lost = false;
    QVariant lostKey;
};

const char* const listRowKeyProperty = "tavolinListRowKey";

// Gives the focus to `widget` once it shows, at once when it does already.
void focusWhenShown(QWidget* widget);
QList<QWidget*> rowsOf(QObject* list);
void regainListFocus(QObject* list);

bool takesTab(const QWidget* widget)
{
    // A list's rows other than its current one are no stops of their own but still rows of a stop.
    if (listOf(widget)) return widget->focusPolicy() != Qt::NoFocus && widget->isEnabled();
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

// Whether the ring may be drawn in `widget`'s parent rather than in `widget`: not past a window, a
// splitter's pane or what a scroll area scrolls, whose edges rightly cut what lies beyond them.
bool ringMayLeave(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow() || qobject_cast<const QSplitter*>(parent)) return false;
    for (const QWidget* inner : {widget, parent}) {
        const auto* area = inner->parentWidget()
            ? qobject_cast<const QAbstractScrollArea*>(inner->parentWidget())
            : nullptr;
        if (area && area->viewport() == inner) return false;
    }
    return true;
}

// The widget the ring round `target` is drawn in: its parent, or the nearest widget above that holds
// the whole ring, so that a control flush with its row's edge (a header's last button, buttons laid
// without margins) keeps its ring whole instead of the corners only.
QWidget* ringHolder(QWidget* target, int margin)
{
    QWidget* holder = target->parentWidget();
    QRect ring = target->geometry().adjusted(-margin, -margin, margin, margin);
    while (!holder->rect().contains(ring) && ringMayLeave(holder)) {
        ring.translate(holder->pos());
        holder = holder->parentWidget();
    }
    return holder;
}

bool moveAlongList(QWidget* row, int key);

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

    // The focused widget's menu, as the window system asks for it on the Menu key.
    static void askForMenu(QWidget* widget)
    {
        const QPoint at = widget->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &request);
    }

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
        case QEvent::ContextMenu:
            // The window system turns the Menu key into a menu request of its own, before the key.
            if (event->spontaneous()
                && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
                m_menuKeyAsked = true;
            break;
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

    bool keyPress(QWidget* widget, QKeyEvent* key)
    {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool focused = widget == QApplication::focusWidget();
        if (key->key() == Qt::Key_Menu && std::exchange(m_menuKeyAsked, false)) return false;
        if (focused && listOf(widget) && modifiers == Qt::NoModifier && moveAlongList(widget, key->key()))
            return true;
        const bool menuKey = key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier;
        if (focused && (menuKey || (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier))) {
            askForMenu(widget);
            return true;
        }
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

    bool m_menuKeyAsked = false;
};

} // namespace

void installKeyboardAccess(QApplication& application)
{
    application.installEventFilter(new KeyboardRules(&application));
    QObject::connect(&application, &QApplication::focusChanged, &application, [](QWidget* old, QWidget* now) {
        // A list's row hidden or deleted with the focus: its list is being made again. The rows the focus
        // then passes through as the old ones go, of that list or another, are not where the user was: the
        // first list alone takes the focus back, once the turn is over.
        static bool passing = false;
        // A row deleted with the focus leaves it to nothing in a window still active.
        const auto gone = [&] { return !old->isVisible() || (!now && old->window()->isActiveWindow()); };
        if (QObject* list = old ? listOf(old) : nullptr; list && !passing && gone()) {
            ListCurrent* kept = ListCurrent::of(list, true);
            kept->lost = true;
            kept->lostKey = old->property(listRowKeyProperty);
            passing = true;
            QTimer::singleShot(0, list, [list] {
                passing = false;
                regainListFocus(list);
            });
        }
        QPointer<FocusRing>& ring = ringInstance();
        if (!now) {
            if (ring) ring->follow(nullptr);
            return;
        }
        if (!ring) ring = new FocusRing;
        ring->follow(now);
        // A row the focus passes through while its list is made again (each old row in turn as they
        // go) is not where the user was.
        if (QObject* list = listOf(now); list && !passing) {
            ListCurrent* kept = ListCurrent::of(list, true);
            kept->row = now;
            kept->index = int(rowsOf(list).indexOf(now));
        }
    });
}

void focusFirstField(QWidget* sheet)
{
    if (!sheet->isVisible()) return;
    QWidget* focus = sheet->focusWidget();
    if (focus && isField(focus) && focus->isVisible()) {
        // What the field shows is typed over, as after Tab, unless the user typed in it already (the
        // sheet opened while the keys came in); the window gave it the focus where it stands, which
        // may be below the fold.
        if (auto* line = qobject_cast<QLineEdit*>(focus); line && !line->isModified()) line->selectAll();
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

namespace {

// Every stop of `window`, each row of a list among them.
QList<QWidget*> everyStop(QWidget* window)
{
    // Where the controls stand once the layouts asked for have run: a row made a moment ago still
    // stands where it was made.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<QWidget*> stops;
    collectTabStops(window, stopHolders(window), stops);
    return stops;
}

// For each list among `stops`, the row that stands for it: the current one while it is there, else
// its first.
QHash<QObject*, QWidget*> listStops(const QList<QWidget*>& stops)
{
    QHash<QObject*, QWidget*> chosen;
    for (QWidget* stop : stops) {
        QObject* list = listOf(stop);
        if (!list || chosen.contains(list)) continue;
        const ListCurrent* kept = ListCurrent::of(list, false);
        chosen.insert(list, kept && kept->row && stops.contains(kept->row.data()) ? kept->row.data() : stop);
    }
    return chosen;
}

// The rows of `row`'s list, in the order they stand.
QList<QWidget*> rowsBeside(QWidget* row)
{
    QList<QWidget*> rows;
    for (QWidget* stop : everyStop(row->window()))
        if (listOf(stop) == listOf(row)) rows.append(stop);
    return rows;
}

// The arrows, Home and End on a list's row: the focus to the row before, after, first or last.
bool moveAlongList(QWidget* row, int key)
{
    const QList<QWidget*> rows = rowsBeside(row);
    const qsizetype at = rows.indexOf(row);
    if (at < 0) return false;
    qsizetype to = at;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        to = at - 1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        to = at + 1;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = rows.size() - 1;
        break;
    default:
        return false;
    }
    if (to < 0 || to >= rows.size() || to == at) return true;
    QWidget* target = rows[to];
    target->setFocus(Qt::TabFocusReason);
    // The focus given as Tab gives it: the row is scrolled into sight with its ring.
    QEvent reached(listRowReached());
    QApplication::sendEvent(target, &reached);
    return true;
}

} // namespace

QList<QWidget*> tabOrder(QWidget* window)
{
    const QList<QWidget*> stops = everyStop(window);
    const QHash<QObject*, QWidget*> lists = listStops(stops);
    QList<QWidget*> order;
    for (QWidget* stop : stops)
        if (QObject* list = listOf(stop); !list || lists.value(list) == stop) order.append(stop);
    return order;
}

void arrangeTabOrder(QWidget* window)
{
    // A list's current row takes Tab, its other rows the click only: Qt's own round of the window
    // passes them by.
    const QList<QWidget*> stops = everyStop(window);
    const QHash<QObject*, QWidget*> lists = listStops(stops);
    QList<QWidget*> order;
    for (QWidget* stop : stops) {
        QObject* list = listOf(stop);
        if (list) stop->setFocusPolicy(lists.value(list) == stop ? Qt::StrongFocus : Qt::ClickFocus);
        if (!list || lists.value(list) == stop) order.append(stop);
    }
    for (qsizetype index = 1; index < order.size(); ++index)
        QWidget::setTabOrder(order[index - 1], order[index]);
}

QEvent::Type listRowReached()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void setListRow(QWidget* row, QWidget* list, const QVariant& key)
{
    row->setProperty(listRowProperty, QVariant::fromValue(static_cast<QObject*>(list)));
    row->setProperty(listRowKeyProperty, key);
    if (row->focusPolicy() == Qt::NoFocus) row->setFocusPolicy(Qt::StrongFocus);
}

namespace {

class FocusWhenShown : public QObject {
public:
    explicit FocusWhenShown(QWidget* widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QTimer::singleShot(0, watched, [widget = static_cast<QWidget*>(watched)] {
                if (widget->isVisible()) widget->setFocus(Qt::OtherFocusReason);
            });
            deleteLater();
        }
        return false;
    }
};

void focusWhenShown(QWidget* widget)
{
    if (widget->isVisible())
        widget->setFocus(Qt::OtherFocusReason);
    else
        new FocusWhenShown(widget);
}

// Whether `widget` or what holds it inside `list` was hidden on purpose (a row retired, to be deleted).
bool putAway(const QWidget* widget, const QObject* list)
{
    for (; widget && widget != list; widget = widget->parentWidget())
        if (widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden()) return true;
    return false;
}

// The rows `list` holds now, those made and not shown yet among them, in the order they were made.
QList<QWidget*> rowsOf(QObject* list)
{
    QList<QWidget*> rows;
    for (QWidget* widget : list->findChildren<QWidget*>())
        if (listOf(widget) == list && !putAway(widget, list)) rows.append(widget);
    return rows;
}

// The focus back in a list made again, on the row of the record it was on, else at its place.
void regainListFocus(QObject* list)
{
    ListCurrent* kept = ListCurrent::of(list, false);
    if (!kept || !std::exchange(kept->lost, false)) return;
    // Hidden with its screen (another section shown), the list gives the focus back to nothing.
    if (auto* widget = qobject_cast<QWidget*>(list); !widget || !widget->isVisible()) return;
    const QList<QWidget*> rows = rowsOf(list);
    if (rows.isEmpty()) return;
    QWidget* found = nullptr;
    if (kept->lostKey.isValid())
        for (QWidget* row : rows)
            if (row->property(listRowKeyProperty) == kept->lostKey) found = row;
    if (!found) found = rows.value(std::clamp<qsizetype>(kept->index, 0, rows.size() - 1));
    kept->row = found;
    focusWhenShown(found);
}

} // namespace

namespace {

bool focusFirstStopNow(QWidget* area)
{
    for (QWidget* stop : tabOrder(area->window()))
        if (area->isAncestorOf(stop)) {
            stop->setFocus(Qt::TabFocusReason);
            return true;
        }
    return false;
}

// Gives the focus into an area once it shows.
class FocusOnShow : public QObject {
public:
    static constexpr const char* name = "tavolinFocusOnShow";

    explicit FocusOnShow(QWidget* area)
        : QObject(area)
    {
        setObjectName(QString::fromLatin1(name));
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // After the show, once its children stand where they show.
            QTimer::singleShot(
                0, watched, [area = static_cast<QWidget*>(watched)] { focusFirstStopNow(area); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void focusFirstStopIn(QWidget* area)
{
    if (!area->isVisible()) {
        if (!area->findChild<QObject*>(QString::fromLatin1(FocusOnShow::name), Qt::FindDirectChildrenOnly))
            new FocusOnShow(area);
        return;
    }
    // Controls made in this turn show in the next.
    if (!focusFirstStopNow(area)) QTimer::singleShot(0, area, [area] { focusFirstStopNow(area); });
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

void setDrawsOwnFocus(QWidget* widget)
{
    widget->setProperty(ownFocusProperty, true);
}

void FocusRing::follow(QWidget* focus)
{
    if (m_target) m_target->removeEventFilter(this);
    watchBetween(nullptr);
    m_target = focus && !focus->isWindow() ? ringTarget(focus) : nullptr;
    if (m_target
        && (m_target->property(ownFocusProperty).toBool() || focus->property(ownFocusProperty).toBool()))
        m_target = nullptr;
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
    const int margin = width + gap;
    QWidget* holder = inside ? m_target.data() : ringHolder(m_target, margin);
    if (parentWidget() != holder) setParent(holder);
    watchBetween(holder);
    setGeometry(inside ? m_target->rect()
                       : QRect(m_target->mapTo(holder, QPoint(0, 0)), m_target->size())
                             .adjusted(-margin, -margin, margin, margin));
    raise();
    show();
    update();
}

void FocusRing::watchBetween(QWidget* holder)
{
    for (const QPointer<QWidget>& widget : std::as_const(m_between))
        if (widget) widget->removeEventFilter(this);
    m_between.clear();
    if (!m_target || !holder) return;
    for (QWidget* widget = m_target->parentWidget(); widget && widget != holder;
         widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        m_between.append(widget);
    }
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    const bool between = std::any_of(m_between.cbegin(), m_between.cend(),
        [watched](const QPointer<QWidget>& widget) { return widget == watched; });
    if (between && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        QTimer::singleShot(0, this, &FocusRing::place);
        return false;
    }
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
    if (!inside) {
        const int margin = width + gap;
        paintAround(painter, QRectF(rect()).adjusted(margin, margin, -margin, -margin), m_radius, dark,
            palette().color(QPalette::Window));
        return;
    }
    const qreal half = width / 2.0;
    const QRectF ring = QRectF(rect()).adjusted(half, half, -half, -half);
    const qreal radius = std::max<qreal>(m_radius - half, 0);
    QPainterPath path;
    path.addRoundedRect(ring, std::min(radius, ring.height() / 2), std::min(radius, ring.height() / 2));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color(dark), width));
    painter.drawPath(path);
}

void FocusRing::paintAround(
    QPainter& painter, const QRectF& shape, qreal radius, bool dark, const QColor& halo)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const qreal half = width / 2.0;
    const QRectF ring = shape.adjusted(-gap - half, -gap - half, gap + half, gap + half);
    const qreal ringRadius = std::min(radius + gap + half, ring.height() / 2);
    // A line of the window's colour inside the ring sets it apart from a control of the same blue.
    const QRectF inner = ring.adjusted(half + 0.5, half + 0.5, -half - 0.5, -half - 0.5);
    const qreal innerRadius = std::min(std::max<qreal>(ringRadius - half - 0.5, 0), inner.height() / 2);
    painter.setPen(QPen(halo, 1));
    painter.drawRoundedRect(inner, innerRadius, innerRadius);
    painter.setPen(QPen(color(dark), width));
    painter.drawRoundedRect(ring, ringRadius, ringRadius);
    painter.restore();
}

} // namespace tavolin
