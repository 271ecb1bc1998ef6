// A backup file chosen for a restore, kept open from the choice on.
#pragma once

#include "Data/BackupFile.h"
#include "Foundation/ChosenFile.h"

#include <QFile>
#include <QIODevice>
#include <QString>
#include <expected>
#include <memory>

namespace tavolin {

// The file stays open from the choice on, so that another file put in its place or a rename meanwhile
// changes nothing of what is read. A plain backup is read from it in pieces, never whole: the preview
// and the restore each read it from its start, through devices of their own. Read pages stay in the
// system's cache, not in the program's memory (a map of the file would count them once touched).
class ChosenBackup : public std::enable_shared_from_this<ChosenBackup> {
public:
    // Why it cannot be chosen when it cannot be opened, or is no regular file (a device, a pipe).
    static std::expected<std::shared_ptr<const ChosenBackup>, ChosenFileFailure> open(const QString& path);
    ~ChosenBackup();
    ChosenBackup(const ChosenBackup&) = delete;
    ChosenBackup& operator=(const ChosenBackup&) = delete;

    // Sealed in the password container: opened whole, which the container needs.
    bool isEncrypted() const { return m_encrypted; }
    // The file from its start, read at positions of its own: readings do not move each other.
    std::unique_ptr<QIODevice> reading() const;
    // The whole file (a sealed backup); `damaged` when it cannot be read whole or changed meanwhile,
    // `tooLarge` when it is larger than any backup's document.
    BackupResult<QByteArray> readAll() const;
    // False once the file may hold other bytes than when it was chosen (written since: its size or
    // its modification time differ) or cannot be told: what was read of it is then refused as damaged.
    bool unchanged() const;

private:
    ChosenBackup() = default;

    std::unique_ptr<QFile> m_file;
    qint64 m_size = -1;
    qint64 m_modifiedSeconds = 0;
    qint64 m_modifiedNanoseconds = 0;
    bool m_encrypted = false;
};

} // namespace tavolin
