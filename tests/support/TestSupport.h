// Small helpers shared by the test programs.
#pragma once

#include "UI/Environment.h"
#include "UI/Surfaces.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QVBoxLayout>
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

// A picture as the PNG bytes a user would import or a document would embed.
inline QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
// A picture of one colour.
inline QByteArray pngBytes(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return pngBytes(image);
}

// A window arranged as the shell's: screens placed in it arrive in a region whose headers belong to the
// window's bar.
struct ShellLikeWindow {
    explicit ShellLikeWindow(QSize size)
    {
        auto* region = new PremiumBackground;
        Environment::setHeaderInNavigationBar(region, true);
        layout = new QVBoxLayout(region);
        layout->setContentsMargins(0, 0, 0, 0);
        window.setCentralWidget(region);
        window.resize(size);
        window.show();
    }
    void place(QWidget* screen) { layout->addWidget(screen); }

    QMainWindow window;
    QVBoxLayout* layout = nullptr;
};

} // namespace tavolin::testing
