// The lock screen and the privacy cover, laid over the whole content of a window (below its menu bar):
// while locked, what it covers is disabled too, so that no key, shortcut or button reaches it.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavolin {

class AppLock;

class LockOverlay final : public QWidget {
    Q_OBJECT

public:
    LockOverlay(AppLock& lock, QWidget* parent);
    ~LockOverlay() override;

    // Moves the overlay onto the window the parent sits in, so that it covers the window's bars too.
    void spanWindow(QWidget& window);

    bool showsLockScreen() const;
    bool showsCover() const;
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

    AppLock& m_lock;
    QWidget* m_lockPanel = nullptr;
    QWidget* m_coverPanel = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_button = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_stackLine = nullptr;
    QPushButton* m_cancel = nullptr;
    QWidget* m_chip = nullptr;
    // What this overlay disabled, enabled again when the lock lifts.
    QList<QPointer<QWidget>> m_disabled;
};

} // namespace tavolin
