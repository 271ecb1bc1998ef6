// The sheet that asks which share of a quote a deposit invoice bills: five usual percentages or any
// whole percent from 1 to 99. It hands the share to its presenter and stores nothing itself.
#pragma once

#include "Documents/Detail/RecurringEntry.h"

#include <QDialog>
#include <functional>

class QLabel;

namespace tavolin {

class CircleIconButton;
class PremiumSegmented;

class DepositSheet : public QDialog {
    Q_OBJECT
public:
    DepositSheet(std::function<void(int shareBP)> create, QWidget* parent = nullptr);

    int percent() const { return m_share.percent(); }
    PremiumSegmented* presets() const { return m_presets; }
    QLabel* stepperLabel() const { return m_stepperLabel; }
    CircleIconButton* decreaseButton() const { return m_down; }
    CircleIconButton* increaseButton() const { return m_up; }
    CircleIconButton* confirmButton() const { return m_confirm; }

private:
    void setPercent(int percent);

    std::function<void(int shareBP)> m_create;
    DepositShare m_share;
    PremiumSegmented* m_presets;
    QLabel* m_stepperLabel;
    CircleIconButton* m_down;
    CircleIconButton* m_up;
    CircleIconButton* m_confirm;
};

} // namespace tavolin
