// The screen shown instead of the sections when the store could not be opened: what happened and what
// to do, in the user's language; the newest good copy to take back when the file is damaged; a backup
// to restore in place of a file that may be replaced (the file kept beside it); SQLite's own report
// under "Détails", to copy or save for the support.
#pragma once

#include "Store/StoreOpenError.h"

#include <QWidget>
#include <functional>

class QBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tavolin {

class EmptyStateView;

class DamagedStoreScreen : public QWidget {
    Q_OBJECT
public:
    // `relaunch` starts the program again once a copy or a backup is in place (the program's own by
    // default: once this run has ended, so that nothing of it still holds the store).
    explicit DamagedStoreScreen(
        StoreOpenFailure failure, std::function<void()> relaunch = {}, QWidget* parent = nullptr);

    // A backup was restored in place of the file (File menu, or the screen's button), which is now
    // `keptAs` (empty: it takes the file's place at the next start): the screen says so and offers to
    // relaunch.
    void showRestored(const QString& keptAs);

    QLabel* messageLabel() const { return m_message; }
    // What to do; hidden once the file was replaced.
    QLabel* adviceLabel() const { return m_advice; }
    // "Reprendre la copie du …", then "Relancer Tavolin"; absent until then when no good copy exists.
    QPushButton* actionButton() const { return m_action; }
    // "Restaurer une sauvegarde…" (asks the backup center for the file chooser) when a backup may take
    // the file's place; absent otherwise.
    QPushButton* restoreButton() const { return m_restore; }
    // "Détails", folded at first, over SQLite's report; absent when there is no report.
    QToolButton* detailsButton() const { return m_details; }
    QPlainTextEdit* reportView() const { return m_report; }
    // The report as copied or saved: the program's version, the message, the file and SQLite's report.
    QString fullReport() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const QString& name, const QString& text, bool prominent);
    void addDetails(QBoxLayout* column);
    void takeCopy();
    void offerRelaunch(const QString& text);

    StoreOpenFailure m_failure;
    std::function<void()> m_relaunch;
    EmptyStateView* m_view = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_advice = nullptr;
    QPushButton* m_action = nullptr;
    QPushButton* m_restore = nullptr;
    QBoxLayout* m_buttons = nullptr; // the row the buttons go in
    QToolButton* m_details = nullptr;
    QWidget* m_detailsPanel = nullptr;
    QPlainTextEdit* m_report = nullptr;
    bool m_replaced = false;
};

} // namespace tavolin
