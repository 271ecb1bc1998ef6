// The sheet that asks for the account password before the application lock is switched on or off.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavolin {

class AppLock;

class LockPasswordSheet : public QDialog {
    Q_OBJECT
public:
    LockPasswordSheet(AppLock& lock, bool enable, QWidget* parent = nullptr);

    QLineEdit* passwordField() const { return m_password; }
    QPushButton* confirmButton() const { return m_confirm; }
    QLabel* errorLabel() const { return m_error; }
    // Closes, asking first when a password typed would be lost.
    void reject() override;

private:
    void submit();

    AppLock& m_lock;
    bool m_enable;
    QLineEdit* m_password;
    QPushButton* m_confirm;
    QLabel* m_error;
};

} // namespace tavolin
