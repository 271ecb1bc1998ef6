// The lock screen and the privacy cover, laid over the whole content of a window (below its menu bar):
// while locked, what it covers is disabled too, so that no key, shortcut or button reaches it. Of the
// lock screens over the program's windows, one takes the password (the one in front); the others only
// say that the program is locked.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavolin {

class AppLock;

class LockOverlay final : public QWidget {
    Q_OBJECT

public:
    LockOverlay(AppLock& lock, QWidget* parent, bool takesPassword = true);
    ~LockOverlay() override;

    // Moves the overlay onto the window the parent sits in, so that it covers the window's bars too.
    void spanWindow(QWidget& window);

    bool showsLockScreen() const;
    bool showsCover() const;
    // Whether this lock screen takes the password (and shows what the system's stack says); on by
    // default. One that stops forgets what was typed in it.
    void setTakesPassword(bool takes);
    bool takesPassword() const { return m_takesPassword; }
    // The program's Quit, run by its key over this lock screen: a modal sheet keeps the key from the
    // main window's menu.
    void setQuit(std::function<void()> quit) { m_quit = std::move(quit); }
    QLineEdit* passwordField() const { return m_password; }
    QPushButton* unlockButton() const { return m_button; }
    QLabel* errorLine() const { return m_error; }
    // What the system's stack says (a finger to place), and the button that stops waiting for it.
    QLabel* stackLine() const { return m_stackLine; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Keys stop here: Escape or Return must not reach a dialog below (its close may save).
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void submit();
    void place();
    void disableCovered(bool disable);
    void makeRoom();
    void giveRoomBack();

    AppLock& m_lock;
    QWidget* m_lockPanel = nullptr;
    QWidget* m_coverPanel = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_button = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_stackLine = nullptr;
    QPushButton* m_cancel = nullptr;
    QWidget* m_chip = nullptr;
    QLabel* m_elsewhere = nullptr;
    bool m_takesPassword = true;
    std::function<void()> m_quit;
    // What this overlay disabled, enabled again when the lock lifts.
    QList<QPointer<QWidget>> m_disabled;
    // Whether the lock screen is up, and where the window's focus was before: it goes back there.
    bool m_engaged = false;
    QPointer<QWidget> m_focusBefore;
    // The window's sizes before it was made big enough for the lock screen, given back after.
    struct Room {
        QSize size;
        QSize minimum;
        QSize maximum;
    };
    std::optional<Room> m_roomBefore;
};

} // namespace tavolin
