// Small helpers shared by the test programs.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace tavolin::testing {

inline QString fixturePath(const QString& name)
{
    return QStringLiteral(TAVOLIN_FIXTURES_DIR "/") + name;
}
inline QString sharedPath(const QString& name)
{
    return QStringLiteral(TAVOLIN_SHARED_DIR "/") + name;
}

// Where screen tests leave their pictures: $TAVOLIN_GALLERY_DIR, else gallery/ beside the test programs.
inline QString galleryFolder()
{
    const QString folder = qEnvironmentVariableIsSet("TAVOLIN_GALLERY_DIR")
        ? qEnvironmentVariable("TAVOLIN_GALLERY_DIR")
        : QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery");
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}
inline QString galleryPath(const QString& name)
{
    return galleryFolder() + u'/' + name;
}

} // namespace tavolin::testing
