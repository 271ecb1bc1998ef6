// The lock screen and the privacy cover, laid over the whole window content.
#pragma once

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

    bool showsLockScreen() const;
    bool showsCover() const;
    QLineEdit* passwordField() const { return m_password; }
    QPushButton* unlockButton() const { return m_button; }
    QLabel* errorLine() const { return m_error; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void submit();

    AppLock& m_lock;
    QWidget* m_lockPanel = nullptr;
    QWidget* m_coverPanel = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_button = nullptr;
    QLabel* m_error = nullptr;
};

} // namespace tavolin
