// The rules every control of the program keeps for the keyboard, the wheel and screen readers, held in
// one place for every screen and sheet: no wheel without the focus, Tab in the order of the screen, a
// focus ring, Return and Escape on sheets.
#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QApplication;
class QLabel;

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

// Where the focus ring is drawn round `field`: the frame that holds it (a field in its captioned box),
// with the frame's corner radius.
void setFocusFrame(QWidget* frame, qreal radius);
void setFocusRingRadius(QWidget* widget, qreal radius);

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
    static constexpr int width = 2;
    static constexpr int gap = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    QPointer<QWidget> m_target;
    qreal m_radius = 0;
};

} // namespace tavolin
