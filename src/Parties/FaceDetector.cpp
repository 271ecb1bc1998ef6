#include "Parties/FaceDetector.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace tavolin {

namespace {

// Found nowhere: no face, and framing says so.
class MissingFaceDetector final : public FaceDetector {
public:
    QList<DetectedFace> detectFaces(const QImage&) const override { return {}; }
    bool isAvailable() const override { return false; }
};

// The module's places, from the folder of the running program itself: lib/tavolin/modules beside that
// folder as installed (/usr/bin/tavolin, /usr/lib/tavolin/modules), or inside it (the build's folder).
// Never a path from the environment: what the program loads is what was installed with it.
QStringList modulePaths()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (program.isEmpty()) return {};
    const QDir folder = QFileInfo(program).dir();
    const QString module = QStringLiteral("lib/tavolin/modules/tavolin-faces.so");
    return {QDir::cleanPath(folder.filePath(QStringLiteral("../") + module)), folder.filePath(module)};
}

const FaceDetector* loadedDetector()
{
    QString reasons;
    for (const QString& path : modulePaths()) {
        if (!QFileInfo::exists(path)) continue;
        QLibrary module(path);
        using Entry = const FaceDetector* (*)();
        if (const auto entry = reinterpret_cast<Entry>(module.resolve("tavolinFaceDetector")))
            if (const FaceDetector* detector = entry()) return detector;
        reasons += module.errorString() + QLatin1Char(' ');
    }
    qWarning("photos: face detection is not available: %s",
        qUtf8Printable(reasons.isEmpty() ? QStringLiteral("its module is not installed") : reasons));
    return nullptr;
}

} // namespace

const FaceDetector& defaultFaceDetector()
{
    // Loaded once, by the first photo framed (on a worker); the module stays loaded.
    static const FaceDetector* const loaded = loadedDetector();
    static const MissingFaceDetector missing;
    return loaded ? *loaded : missing;
}

} // namespace tavolin
