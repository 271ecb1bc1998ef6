// The one road by which files leave the program: producers hand bytes or a folder to the shared export
// center and return; the window's presenter asks where to save them and writes them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <expected>
#include <memory>
#include <optional>

namespace tavolin {

enum class ExportError { folderUnreadable, writeFailed, folderExists };
QString message(ExportError error);

// A file made on disk to be saved where the user chooses (a backup, written as it is made rather than held
// in memory): empty and 0600 in a working folder of its own (0700) in the temporary folder, named as
// UnfinishedExports::workingFolderName() says, so that the next start removes what a kill left. The
// folder goes with the last handle: when the export that holds it is saved, replaced or dropped, and when
// the program quits.
class StagedFile {
public:
    // Nothing when the folder or the file cannot be made; `temporaryFolder` empty: the system's.
    static std::shared_ptr<StagedFile> make(const QString& name, const QString& temporaryFolder = {});
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const QString& path() const { return m_path; }
    const QString& folder() const { return m_folder; }
    // Removes the file and its folder now, whoever still holds it (a result dropped while a finished
    // worker's future keeps it).
    void discard() const;

private:
    StagedFile(QString folder, QString path);
    QString m_folder;
    QString m_path;
};

// What is to be written: the bytes of one file, a file staged on disk, or a whole folder read into memory.
struct ExportedFile {
    struct Entry {
        QString relativePath; // "/"-separated, inside the folder
        QByteArray contents;
        bool isFolder = false;
    };
    bool isFolder = false;
    QByteArray contents; // a regular file
    QList<Entry> entries; // a folder, parents before their children
    // The user's data (a backup, the data export): files 0600 and folders 0700 from their creation.
    bool ownerOnly = false;
    std::shared_ptr<const StagedFile>
        staged; // a regular file on disk, copied in pieces, instead of `contents`

    static ExportedFile regular(const QByteArray& bytes, bool ownerOnly = false)
    {
        return {false, bytes, {}, ownerOnly, {}};
    }
    static ExportedFile stagedFile(std::shared_ptr<const StagedFile> file, bool ownerOnly = false)
    {
        return {false, {}, {}, ownerOnly, std::move(file)};
    }
    static std::expected<ExportedFile, ExportError> readFolder(const QString& path);
    // Writes the file or the folder at `path`, replacing what is there only once everything is written
    // (a failure leaves it as it was, and a staged file where it is, to be written elsewhere).
    // A folder is written beside its destination first, noted in `notesFolder` meanwhile (see
    // UnfinishedExports), so that the next start removes what a kill left.
    std::expected<void, ExportError> write(const QString& path) const;
    std::expected<void, ExportError> write(const QString& path, const QString& notesFolder) const;
};

struct PendingExport {
    QUuid id;
    ExportedFile file;
    QString name; // with its extension
    QString type; // MIME type name; "inode/directory" for a folder
    QString extension; // without the dot; empty for a folder
};

class ExportCenter : public QObject {
    Q_OBJECT
public:
    static ExportCenter& shared();

    const std::optional<PendingExport>& pending() const { return m_pending; }
    const std::optional<QString>& lastMessage() const { return m_lastMessage; }
    void setPending(std::optional<PendingExport> pending);
    // `failed` tells a failed save from a successful one, for screens that colour the message.
    void setLastMessage(const QString& text, bool failed = false);
    bool lastMessageIsFailure() const { return m_lastFailed; }

    // Hands bytes over for saving under the suggested name, given its extension when it lacks it; a
    // request already waiting is replaced. `ownerOnly`: the user's data, written readable by the user alone.
    static void exportData(
        const QByteArray& data, const QString& name, const QString& fileExtension, bool ownerOnly = false);
    // Hands a staged file over, as exportData() hands bytes; it is removed once the request ends.
    static void exportStaged(std::shared_ptr<const StagedFile> file, const QString& name,
        const QString& fileExtension, bool ownerOnly = false);
    // Reads the folder into memory now and hands it over under its own name.
    static std::expected<void, ExportError> exportFolder(const QString& path, bool ownerOnly = false);

    // `name` when it ends in ".extension" (any case), else with it added: a file saved without its
    // extension would not open with a double-click. An empty extension leaves the name.
    static QString nameWithExtension(const QString& name, const QString& extension);
    // The content type proposed for an extension; one conforming to plain data when none is known.
    static QString contentType(const QString& fileExtension);

Q_SIGNALS:
    void pendingChanged();
    void lastMessageChanged();

private:
    std::optional<PendingExport> m_pending;
    std::optional<QString> m_lastMessage;
    bool m_lastFailed = false;
};

} // namespace tavolin
