// The screen shown instead of the sections when the store file is damaged: what happened, and the
// newest good copy to take back (the damaged file is kept beside it).
#pragma once

#include "Store/StoreOpenError.h"

#include <QWidget>
#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace tavolin {

class DamagedStoreScreen : public QWidget {
    Q_OBJECT
public:
    // `relaunch` starts the program again once the copy is in place (the program's own by default).
    explicit DamagedStoreScreen(
        StoreOpenFailure failure, std::function<void()> relaunch = {}, QWidget* parent = nullptr);

    // A backup was restored in place of the damaged file (File menu), which is now `keptAs`: the screen
    // says so and offers to relaunch.
    void showRestored(const QString& keptAs);

    QLabel* messageLabel() const { return m_message; }
    // "Reprendre la copie du …", then "Relancer Tavolin"; absent until then when no good copy exists.
    QPushButton* actionButton() const { return m_action; }

private:
    void addAction(const QString& text);
    void takeCopy();
    void offerRelaunch(const QString& text);

    StoreOpenFailure m_failure;
    std::function<void()> m_relaunch;
    QLabel* m_message = nullptr;
    QPushButton* m_action = nullptr;
    QBoxLayout* m_actionRow = nullptr; // where the action goes
    bool m_replaced = false;
};

} // namespace tavolin
