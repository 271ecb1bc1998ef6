// The rules every control of the program keeps for the keyboard, the wheel and screen readers, held in
// one place for every screen and sheet: no wheel without the focus, Tab in the order of the screen, a
// focus ring, Return and Escape on sheets.
#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QApplication;
class QLabel;
class QPainter;

namespace tavolin {

// Installs the rules on the application (the style kit does, and every test program):
// - a control that changes a value under the wheel (dates, times, numbers, combo boxes, sliders)
//   takes it only while it has the keyboard focus; otherwise the wheel scrolls what holds it, and the
//   wheel never gives the focus;
// - Tab and Shift+Tab follow the window as it stands on screen, top to bottom and left to right
//   (`arrangeTabOrder`); scroll areas take no focus; Tab leaves every multi-line field;
// - a control that takes the focus otherwise than by a click (Tab, a shortcut, the program) is
//   scrolled into sight, its ring with it, in every scroll area around it;
// - Return presses the focused button; in a sheet it presses the sheet's confirming button
//   (`setSheetConfirm`), and Ctrl+Return does so from anywhere in it, a multi-line field included; no
//   push button is a sheet's automatic default;
// - a sheet opens with the focus in its first field (`focusFirstField`);
// - the Menu key and Shift+F10 ask the focused control for its menu, as a right click does;
// - the focused control shows a ring (`FocusRing`), in the light and the dark appearance.
void installKeyboardAccess(QApplication& application);

// Puts the focus in the first field of `window` (in Tab order), unless a field has it already; what
// that field shows is selected, to be typed over. Without a field, on its confirming button.
void focusFirstField(QWidget* window);

// The button that Return (Ctrl+Return in a multi-line field) presses in the sheet that holds it.
void setSheetConfirm(QAbstractButton* button);
// The sheet's confirming button: the first marked one that shows and is enabled; none without.
QAbstractButton* sheetConfirm(const QWidget* sheet);

// Ties a caption to the field it names: the field's accessible name (what a screen reader says on
// reaching it) and the label's buddy. A field named already keeps its name.
void tieCaption(QLabel* caption, QWidget* field);
void nameField(QWidget* field, const QString& caption);
// The text of an error shown under a field, read with it (empty when none).
void describeError(QWidget* field, const QString& error);
// The note under `field` that says what is wrong with it: while it shows, its text is the field's
// accessible description.
void tieError(QLabel* note, QWidget* field);

// The focusable controls of `window` in the order Tab visits them: as they stand, each container's
// controls top to bottom and left to right, controls side by side in one row left to right.
QList<QWidget*> tabOrder(QWidget* window);
// Makes that order the window's focus chain.
void arrangeTabOrder(QWidget* window);
// Makes `row` a row of `list`, a list laid out as widgets (tasks, memos, tiles) rather than drawn by
// a list view: the list takes one Tab stop, its current row (the one the keys reached last, else its
// first); the arrows, Home and End move among its rows, in the order they stand, and bring the row
// reached into sight. Each row opens on Return, and its menu and deletion are its own. `key` tells
// the row's record: when the list is made again while a row has the focus, the focus goes to the new
// row of that record, else to the row now at its place.
void setListRow(QWidget* row, QWidget* list, const QVariant& key = {});
// The event a row gets once the arrows, Home or End made it the current one (a memo then shows beside).
QEvent::Type listRowReached();

// Puts the focus on the first control Tab reaches inside `area` (a list's detail beside it, opened by
// Return); an area or controls made in this turn get it once they show.
void focusFirstStopIn(QWidget* area);

// Where the focus ring is drawn round `field`: the frame that holds it (a field in its captioned box),
// with the frame's corner radius.
void setFocusFrame(QWidget* frame, qreal radius);
void setFocusRingRadius(QWidget* widget, qreal radius);
// A control that shows its focus itself (a list drawing its current row): no ring goes round it.
void setDrawsOwnFocus(QWidget* widget);

// The ring drawn round the control that has the keyboard focus: a widget over it, beside it in its
// parent, that follows it.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* parent = nullptr);
    // The widget the ring surrounds now; none while no control of the program has the focus.
    static FocusRing* current();
    QWidget* target() const { return m_target; }
    // Whether `object` is the ring: a widget no screen counts among its own.
    static bool isRing(const QObject* object);
    void follow(QWidget* focus);
    static QColor color(bool dark);
    // The ring as drawn round `shape` (a control's rectangle, with its corner radius), set apart from
    // the shape by a line of the `halo` colour: for a control that draws its focus itself.
    static void paintAround(
        QPainter& painter, const QRectF& shape, qreal radius, bool dark, const QColor& halo);
    static constexpr int width = 2;
    static constexpr int gap = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void watchBetween(QWidget* holder);
    QPointer<QWidget> m_target;
    // The widgets between the target and the one the ring is drawn in: moving, they move the target.
    QList<QPointer<QWidget>> m_between;
    qreal m_radius = 0;
};

} // namespace tavolin
