// The data check card of the preferences: whether the data are synchronised anywhere, where they
// live on this computer, and on request how many records of each kind they hold.
#pragma once

#include "Settings/views/SettingsCard.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tavolin {

class StoreContext;
class SyncMonitor;

class DataCheckCard : public SettingsCard {
    Q_OBJECT
public:
    // `mirroringStarted`: the store was opened with a sync service in this run.
    DataCheckCard(SyncMonitor& monitor, StoreContext& context, bool mirroringStarted = false,
        QWidget* parent = nullptr);

    QPushButton* checkButton() const { return m_button; }
    QWidget* resultBox() const { return m_result; }
    // The texts of the result box, top to bottom (for what the user reads).
    QStringList resultTexts() const;

private:
    void refresh();

    SyncMonitor& m_monitor;
    StoreContext& m_context;
    bool m_mirroringStarted;
    QVBoxLayout* m_activities;
    QPushButton* m_button;
    QWidget* m_result;
    QVBoxLayout* m_resultRows;
};

} // namespace tavolin
