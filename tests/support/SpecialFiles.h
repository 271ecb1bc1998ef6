// Paths a file chooser can hand over that name no regular file: a pipe nobody writes into, a device
// that never ends, a folder. A reader left waiting on the pipe is set free every half second (it then
// reads an empty file), so that a test of a reader that should never have opened it fails rather than
// hangs.
#pragma once

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QString>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tavolin::testing {

class SpecialFiles {
public:
    SpecialFiles()
    {
        ::mkfifo(QFile::encodeName(pipe()).constData(), 0600);
        QDir(m_folder.path()).mkpath(QStringLiteral("un-dossier.pdf"));
        m_freeing = std::thread([this] {
            while (!m_done.tryAcquire(1, 500)) {
                // Opens only while a reader waits at the other end; its closing ends that reader's file.
                const int writer = ::open(QFile::encodeName(pipe()).constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) ::close(writer);
            }
        });
    }
    ~SpecialFiles()
    {
        m_done.release();
        m_freeing.join();
    }
    SpecialFiles(const SpecialFiles&) = delete;
    SpecialFiles& operator=(const SpecialFiles&) = delete;

    QString pipe() const { return m_folder.filePath(QStringLiteral("releve.csv")); }
    static QString endlessDevice() { return QStringLiteral("/dev/zero"); }
    QString folder() const { return m_folder.filePath(QStringLiteral("un-dossier.pdf")); }
    // Each with what it is.
    std::vector<std::pair<const char*, QString>> all() const
    {
        return {{"a pipe", pipe()}, {"an endless device", endlessDevice()}, {"a folder", folder()}};
    }

private:
    QTemporaryDir m_folder;
    QSemaphore m_done;
    std::thread m_freeing;
};

} // namespace tavolin::testing
