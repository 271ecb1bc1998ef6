// The switch of the settings: a capsule whose knob slides to the right when on, beside a title and
// a help line.
#pragma once

#include <QAbstractButton>

class QLabel;

namespace tavolin {

// The capsule alone. It is checkable; a click asks for the change through `toggled` like any
// checkable button, and a screen that waits for an answer (a permission, a password) puts it back
// with `setChecked` inside a signal blocker.
class SwitchButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int trackWidth = 38;
    static constexpr int trackHeight = 22;

    explicit SwitchButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The title (14 points, semibold) over its help (12 points, secondary), the switch on the trailing
// side; a click on the texts flips the switch too.
class SwitchToggle : public QWidget {
    Q_OBJECT
public:
    SwitchToggle(const QString& title, const QString& help, bool on, QWidget* parent = nullptr);

    SwitchButton* button() const { return m_button; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* helpLabel() const { return m_help; }
    bool isOn() const;
    // Shows the state without telling anyone.
    void setOn(bool on);
    void setHelp(const QString& help);

Q_SIGNALS:
    // The user flipped the switch to this value.
    void toggled(bool on);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    SwitchButton* m_button;
    QLabel* m_title;
    QLabel* m_help;
};

} // namespace tavolin
