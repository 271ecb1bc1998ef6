// Printed text and the faces it is drawn with: a text draws the same however it was measured, and
// the faces map every character the same way through each of their character maps.
#include "Documents/Rendering/PrintLayout.h"

#include <QFile>
#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::PrintLayout;

namespace {

QImage drawn(const Node& node, qreal width)
{
    QImage image(240, 60, QImage::Format_ARGB32);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    drawAt(node, painter, QPointF(10, 5), width);
    painter.end();
    return image;
}

quint16 u16(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// The glyph of every code point of the Basic Multilingual Plane through the face's subtable of the
// given platform, encoding and format (formats 4 and 10); empty when the face has no such subtable.
std::vector<quint16> glyphsThrough(const QByteArray& face, quint16 platform, quint16 encoding, quint16 format)
{
    qsizetype cmap = -1;
    for (quint16 i = 0; i < u16(face, 4); ++i) {
        const qsizetype record = 12 + 16 * qsizetype(i);
        if (face.mid(record, 4) == "cmap") cmap = u32(face, record + 8);
    }
    if (cmap < 0) return {};
    for (quint16 i = 0; i < u16(face, cmap + 2); ++i) {
        const qsizetype record = cmap + 4 + 8 * qsizetype(i);
        const qsizetype table = cmap + u32(face, record + 4);
        if (u16(face, record) != platform || u16(face, record + 2) != encoding || u16(face, table) != format)
            continue;
        std::vector<quint16> glyphs(0x10000, 0);
        if (format == 10) {
            const quint32 first = u32(face, table + 12);
            const quint32 count = u32(face, table + 16);
            for (quint32 k = 0; k < count && first + k < 0x10000; ++k)
                glyphs[first + k] = u16(face, table + 20 + 2 * qsizetype(k));
            return glyphs;
        }
        const int segments = u16(face, table + 6) / 2;
        const qsizetype ends = table + 14;
        const qsizetype starts = ends + 2 * segments + 2;
        const qsizetype deltas = starts + 2 * segments;
        const qsizetype offsets = deltas + 2 * segments;
        for (int s = 0; s < segments; ++s) {
            const quint16 start = u16(face, starts + 2 * s);
            const quint16 end = u16(face, ends + 2 * s);
            const quint16 delta = u16(face, deltas + 2 * s);
            const quint16 offset = u16(face, offsets + 2 * s);
            for (quint32 code = start; code <= end && code < 0xFFFF; ++code) {
                quint16 glyph = 0;
                if (offset == 0) {
                    glyph = quint16(code + delta);
                } else {
                    glyph = u16(face, offsets + 2 * s + offset + 2 * qsizetype(code - start));
                    if (glyph != 0) glyph = quint16(glyph + delta);
                }
                glyphs[code] = glyph;
            }
        }
        return glyphs;
    }
    return {};
}

} // namespace

// A text measured before it is laid out (as rows and stacks measure it) draws exactly where a text laid
// out at once does: on its line, at the alignment the width it gets gives it.
TEST(PrintLayout, TextDrawsTheSameWhetherMeasuredFirstOrNot)
{
    struct Case {
        const char* name;
        QString content;
        HAlign alignment;
        qreal width;
    };
    const QList<Case> cases{
        {"leading", QStringLiteral("Total HT"), HAlign::leading, 200},
        {"trailing", QStringLiteral("1 732,50 €"), HAlign::trailing, 200},
        {"centred", QStringLiteral("Page 1 / 2"), HAlign::center, 200},
        {"trailing, just wide enough", QStringLiteral("650,00 €"), HAlign::trailing, 0},
        {"two lines", QStringLiteral("Atelier Lumen\n69001 Lyon"), HAlign::trailing, 200},
        {"wrapped", QStringLiteral("Règlement par virement sous trente jours"), HAlign::center, 90},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TextStyle style;
        style.font = font(9.5);
        style.alignment = test.alignment;
        const NodePtr measured = text(test.content, style);
        const qreal width = test.width > 0 ? test.width : measured->idealWidth();
        EXPECT_GT(measured->idealWidth(), 0);
        const NodePtr laidOutAtOnce = text(test.content, style);
        EXPECT_DOUBLE_EQ(measured->height(width), laidOutAtOnce->height(width));
        EXPECT_EQ(drawn(*measured, width), drawn(*laidOutAtOnce, width));
        // Drawn again at another width, the measured text moves with its alignment as a new one does.
        EXPECT_EQ(drawn(*measured, width + 15), drawn(*text(test.content, style), width + 15));
    }
}

// Each Noto face answers look-ups through an array character map (FreeType, Qt and HarfBuzz take it)
// beside its segmented one (other readers): a face edited without making the array again would print
// some characters with another glyph, or none, depending on the reader.
TEST(PrintLayout, EveryNotoFaceMapsCharactersAlikeThroughBothCharacterMaps)
{
    for (const char* name : {"NotoSans-Regular", "NotoSans-Italic", "NotoSans-Bold", "NotoSans-BoldItalic",
             "NotoSerif-Regular", "NotoSerif-Bold"}) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray face = file.readAll();
        const std::vector<quint16> segmented = glyphsThrough(face, 3, 1, 4);
        const std::vector<quint16> array = glyphsThrough(face, 3, 10, 10);
        ASSERT_FALSE(segmented.empty());
        ASSERT_FALSE(array.empty());
        int differing = 0;
        for (std::size_t code = 0; code < segmented.size(); ++code) {
            if (segmented[code] != array[code] && ++differing <= 5)
                ADD_FAILURE() << "U+" << std::hex << code << ": " << segmented[code] << " and "
                              << array[code];
        }
        EXPECT_EQ(differing, 0);
        EXPECT_NE(array[0x2212], 0); // the minus sign added to the faces
    }
}
