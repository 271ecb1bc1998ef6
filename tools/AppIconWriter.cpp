// Writes the application's icon as the desktop's icon theme wants it:
// app-icon-writer <folder> <name> <size>... makes <folder>/<size>x<size>/apps/<name>.png for each size.
#include "Intro/views/IntroIllustrations.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: app-icon-writer <folder> <name> <size>...\n");
        return 2;
    }
    const QString folder = arguments.at(1);
    const QString name = arguments.at(2);
    for (const QString& sizeText : arguments.mid(3)) {
        bool number = false;
        const int size = sizeText.toInt(&number);
        if (!number || size < 16 || size > 1024) {
            std::fprintf(stderr, "app-icon-writer: not a size: %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The rounded square leaves a margin, as the desktop's other application icons do.
            const double side = std::round(size * 0.875);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate((size - side) / 2, (size - side) / 2);
            tavolin::paintAppIcon(painter, side);
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString path = apps + u'/' + name + QStringLiteral(".png");
        if (!QDir().mkpath(apps) || !image.save(path, "PNG")) {
            std::fprintf(stderr, "app-icon-writer: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
