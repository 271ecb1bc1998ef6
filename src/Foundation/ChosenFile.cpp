#include "Foundation/ChosenFile.h"

#include "Foundation/Localization.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavolin::ChosenFile {

namespace {

constexpr qint64 readPiece = 1 << 20;

ChosenFileFailure systemFailure(int error)
{
    return {ChosenFileFailure::unreadable, qt_error_string(error)};
}

} // namespace

std::expected<std::unique_ptr<QFile>, ChosenFileFailure> open(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status { };
    // Looked at before it is opened: opening a device or a pipe may already do something.
    if (::stat(name.constData(), &status) != 0) return std::unexpected(systemFailure(errno));
    if (!S_ISREG(status.st_mode)) return std::unexpected(ChosenFileFailure{ChosenFileFailure::notAFile, {}});
    // Without waiting, and looked at again once open: another file may have taken the name meanwhile.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::unexpected(systemFailure(errno));
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::unexpected(ChosenFileFailure{ChosenFileFailure::notAFile, {}});
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::unexpected(ChosenFileFailure{ChosenFileFailure::unreadable, file->errorString()});
    }
    return file;
}

std::expected<QByteArray, ChosenFileFailure> read(const QString& path, qint64 maximumBytes)
{
    auto file = open(path);
    if (!file) return std::unexpected(file.error());
    if ((*file)->size() > maximumBytes)
        return std::unexpected(ChosenFileFailure{ChosenFileFailure::tooLarge, {}});
    // A file that grows while it is read is still read no further than one byte past the limit.
    QByteArray bytes;
    bytes.reserve(qsizetype((*file)->size()));
    while (bytes.size() <= maximumBytes) {
        const QByteArray piece = (*file)->read(std::min<qint64>(readPiece, maximumBytes + 1 - bytes.size()));
        if ((*file)->error() != QFileDevice::NoError)
            return std::unexpected(ChosenFileFailure{ChosenFileFailure::unreadable, (*file)->errorString()});
        if (piece.isEmpty()) break;
        bytes += piece;
    }
    if (bytes.size() > maximumBytes)
        return std::unexpected(ChosenFileFailure{ChosenFileFailure::tooLarge, {}});
    return bytes;
}

QString notAFileWords()
{
    return L("ce n'est pas un fichier ordinaire");
}

} // namespace tavolin::ChosenFile
