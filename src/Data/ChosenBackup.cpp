#include "Data/ChosenBackup.h"

#include "Foundation/EncryptedArchive.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tavolin {

namespace {

// What tells a file written since: its size and its modification time, to the nanosecond.
struct Written {
    qint64 size = -1;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
};

std::optional<Written> writtenOf(int descriptor)
{
    struct stat status { };
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    return Written{qint64(status.st_size), qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec)};
}

// Reads the open file at positions of its own (pread), so that each reading starts at the beginning
// whatever another one did, and holds the chosen file open as long as it reads.
class PositionedReading final : public QIODevice {
public:
    PositionedReading(std::shared_ptr<const ChosenBackup> owner, int descriptor)
        : m_owner(std::move(owner))
        , m_descriptor(descriptor)
    {
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    qint64 size() const override
    {
        const auto written = writtenOf(m_descriptor);
        return written ? written->size : 0;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        for (;;) {
            const ssize_t got = ::pread(m_descriptor, data, size_t(maxSize), off_t(pos()));
            if (got >= 0) return qint64(got);
            if (errno != EINTR) return -1;
        }
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::shared_ptr<const ChosenBackup> m_owner;
    int m_descriptor;
};

} // namespace

std::expected<std::shared_ptr<const ChosenBackup>, ChosenFileFailure> ChosenBackup::open(const QString& path)
{
    auto file = ChosenFile::open(path);
    if (!file) return std::unexpected(file.error());
    std::shared_ptr<ChosenBackup> chosen(new ChosenBackup);
    chosen->m_file = std::move(*file);
    const auto unreadable = [&chosen] {
        return std::unexpected(
            ChosenFileFailure{ChosenFileFailure::unreadable, chosen->m_file->errorString()});
    };
    const auto written = writtenOf(chosen->m_file->handle());
    if (!written) return unreadable();
    chosen->m_size = written->size;
    chosen->m_modifiedSeconds = written->seconds;
    chosen->m_modifiedNanoseconds = written->nanoseconds;
    const QByteArray& sealed = EncryptedArchive::magic();
    QByteArray start(sealed.size(), Qt::Uninitialized);
    const ssize_t got = ::pread(chosen->m_file->handle(), start.data(), size_t(start.size()), 0);
    if (got < 0) return unreadable();
    start.truncate(got);
    chosen->m_encrypted = BackupFormat::isEncrypted(start);
    return chosen;
}

ChosenBackup::~ChosenBackup() = default;

std::unique_ptr<QIODevice> ChosenBackup::reading() const
{
    // Each reading holds the file open: the choice may be dropped before the restore that reads it ends.
    return std::make_unique<PositionedReading>(shared_from_this(), m_file->handle());
}

BackupResult<QByteArray> ChosenBackup::readAll() const
{
    // Held whole, it can be no larger than the document it seals.
    if (m_size > BackupFormat::maximumInflatedBytes)
        return std::unexpected(BackupError{BackupError::tooLarge});
    const auto device = reading();
    QByteArray bytes = device->readAll();
    if (bytes.size() != m_size || !unchanged()) return std::unexpected(BackupError{BackupError::damaged});
    return bytes;
}

bool ChosenBackup::unchanged() const
{
    const auto written = writtenOf(m_file->handle());
    return written && written->size == m_size && written->seconds == m_modifiedSeconds
        && written->nanoseconds == m_modifiedNanoseconds;
}

} // namespace tavolin
