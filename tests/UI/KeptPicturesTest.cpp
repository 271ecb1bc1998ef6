// Shapes a list draws at every row, copied from a picture kept per look: the copy must be what drawing
// in place gives, at every size and pixel ratio, and a place between pixels is drawn in place.
#include "UI/KeptPictures.h"

#include "UI/Drawing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// An antialiased rounded shape with a gradient and a border: its edges show any shift or scale.
void paintShape(QPainter& painter, const QRectF& place)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintSurface(painter, place.adjusted(1, 1, -1, -1), 9, QColor(40, 120, 200, 200), QColor(0, 0, 0, 90));
    painter.fillPath(roundedPath(place.adjusted(6, 6, -6, -6), 4), diagonalGradient(place, Qt::red));
    painter.restore();
}

QImage blank(qreal ratio)
{
    QImage image(QSize(200, 120) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

int differingPixels(const QImage& one, const QImage& other)
{
    int differing = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                    std::abs(qBlue(a) - qBlue(b))})
                > 2)
                ++differing;
        }
    return differing;
}

struct Case {
    const char* name;
    qreal ratio;
    QPointF offset; // the painter's translation
    QList<QRectF> places; // drawn in turn under one key
    int paintedAtMost; // how many times the shape is drawn for them all
};

TEST(KeptPictures, ACopyIsWhatDrawingInPlaceGivesAndOnlyWholePixelsAreCopied)
{
    const Case cases[] = {
        {"same size twice", 1, {}, {QRectF(10, 10, 60, 40), QRectF(110, 50, 60, 40)}, 1},
        {"translated", 1, {7, 3}, {QRectF(10, 10, 60, 40), QRectF(100, 60, 60, 40)}, 1},
        {"another size, same key", 1, {}, {QRectF(10, 10, 60, 40), QRectF(80, 20, 100, 80)}, 2},
        {"twice the pixels", 2, {}, {QRectF(10, 10, 60, 40), QRectF(110, 50, 60, 40)}, 1},
        {"half points on twice the pixels", 2, {},
            {QRectF(10.5, 10.5, 60.5, 40), QRectF(100.5, 60, 60.5, 40)}, 1},
        {"between pixels", 1, {}, {QRectF(10.5, 10, 60, 40), QRectF(100, 60.25, 60, 40)}, 2},
        {"a size between pixels", 1, {}, {QRectF(10, 10, 60.5, 40), QRectF(100, 60, 60.5, 40)}, 2},
    };
    int keyNumber = 0;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const QString key = QStringLiteral("keptPicturesTest/%1").arg(++keyNumber);
        QImage kept = blank(one.ratio), inPlace = blank(one.ratio);
        int painted = 0;
        {
            QPainter painter(&kept), direct(&inPlace);
            painter.translate(one.offset);
            direct.translate(one.offset);
            for (const QRectF& place : one.places) {
                paintKept(painter, place, key, [&](QPainter& into, const QRectF& at) {
                    ++painted;
                    paintShape(into, at);
                });
                paintShape(direct, place);
            }
        }
        EXPECT_EQ(painted, one.paintedAtMost);
        EXPECT_EQ(differingPixels(kept, inPlace), 0);
    }
}

TEST(KeptPictures, AScaledPainterDrawsInPlace)
{
    QImage kept = blank(1), inPlace = blank(1);
    int painted = 0;
    {
        QPainter painter(&kept), direct(&inPlace);
        painter.scale(1.5, 1.5);
        direct.scale(1.5, 1.5);
        for (int turn = 0; turn < 2; ++turn) {
            paintKept(painter, QRectF(10, 10, 60, 40), QStringLiteral("keptPicturesTest/scaled"),
                [&](QPainter& into, const QRectF& at) {
                    ++painted;
                    paintShape(into, at);
                });
        }
        paintShape(direct, QRectF(10, 10, 60, 40));
        paintShape(direct, QRectF(10, 10, 60, 40));
    }
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(differingPixels(kept, inPlace), 0);
}

} // namespace
