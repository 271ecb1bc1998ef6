// The data card of the preferences: a copy of the store now, the readable export, the data folder,
// the backup file and its restore, and the password-protected export, with one status line for the
// copy and the export.
#pragma once

#include "Settings/views/SettingsCard.h"

#include <QDateTime>
#include <functional>

class QLabel;
class QPushButton;

namespace tavolin {

class StoreContext;

class DataBackupCard : public SettingsCard {
    Q_OBJECT
public:
    explicit DataBackupCard(StoreContext& context, QWidget* parent = nullptr);

    // The store's folder and the folder of its copies.
    QString dataFolder() const;
    QString copiesFolder() const;
    QLabel* statusLine() const { return m_status; }
    QPushButton* button(const QString& name) const;

    // "Sauvegarder maintenant"; the clock is the test's to set.
    void backupNow();
    void exportEverything();
    void showDataFolder();
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

private:
    void setStatus(const QString& text);

    StoreContext& m_context;
    QLabel* m_status;
};

} // namespace tavolin
