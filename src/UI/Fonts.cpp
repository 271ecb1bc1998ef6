#include "UI/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <QStringList>

// Outside the namespace: the resource initialiser of a static library must be named globally.
static void initStyleKitResources()
{
    Q_INIT_RESOURCE(stylekit);
}

namespace tavolin {

namespace {

qreal pointsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return 72.0 / (dpi > 0 ? dpi : 96.0);
}

QFont makeFont(const char* family, qreal size, QFont::Weight weight, bool italic)
{
    // Emoji and flags on screen come from the system's colour emoji font before any other face: the
    // embedded fallback draws emoji in outline and flags as two letters.
    QFont font;
    font.setFamilies({QString::fromLatin1(family), QString::fromLatin1(colorEmojiFamily)});
    // Sizes are logical pixels so that a 13-point caption measures the same on every screen.
    font.setPointSizeF(size * pointsPerPixel());
    font.setWeight(weight);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

bool registerApplicationFonts()
{
    static const bool registered = [] {
        initStyleKitResources();
        const QStringList faces = {QStringLiteral("NotoSans-Regular"), QStringLiteral("NotoSans-Italic"),
            QStringLiteral("NotoSans-Bold"), QStringLiteral("NotoSans-BoldItalic"),
            QStringLiteral("NotoSerif-Regular"), QStringLiteral("NotoSerif-Bold"),
            QStringLiteral("TavolinFallback-Regular")};
        bool all = true;
        for (const QString& face : faces) {
            const QString path = QStringLiteral(":/fonts/") + face + QStringLiteral(".ttf");
            // Registered where they lie in the program's image: FreeType then reads only the tables it
            // needs, where a registration by name would copy all 4 MB of faces before the first paint.
            const QResource resource(path);
            const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                    reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
                : QFontDatabase::addApplicationFont(path);
            all = id >= 0 && all;
        }
        return all;
    }();
    return registered;
}

QFont styleFont(qreal size, QFont::Weight weight, bool italic)
{
    return makeFont(sansFamily, size, weight, italic);
}
QFont serifFont(qreal size, QFont::Weight weight, bool italic)
{
    return makeFont(serifFamily, size, weight, italic);
}

} // namespace tavolin
