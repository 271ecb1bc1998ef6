/*
 * Turns the bytes of an image into a square PNG, either cropped around a face or holding the whole
 * logo on a transparent ground. process drives the steps: thumbnail decodes and limits the size,
 * hasTransparency and largestFace suggest a framing, and the caller's choice overrides it.
 * squareCropRect or logoPlacement then gives the geometry, and pngData encodes the result. No
 * state is kept between calls, and a step that fails ends the run without a picture.
 */
#include "Parties/ClientPhotoFraming.h"

#include "Foundation/CutPictures.h"
#include "Foundation/Localization.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tavolin {

namespace {

constexpr int transparencyProbeSide = 64;
// Alpha from 250 to 255 passes as opaque, so slight rounding at the edges does not make a photo a
// logo.
constexpr int opaqueAlpha = 250;
constexpr double smallestFaceConfidence = 0.5;
// Multiplies the face's longer side to give the side of the crop.
constexpr double cropSideFactor = 2.4;
// Share of the image's shorter side below which the crop does not shrink, however small the face.
constexpr double smallestCropShare = 0.35;
constexpr double faceOffsetShare = 0.08;
constexpr double portraitBandShare = 0.3;
constexpr double logoHalfDiagonal = 0.47;
constexpr double logoScaleCap = 0.88;

QImage inSrgb(QImage image)
{
    // An image without a colour profile keeps its pixel values and is treated as sRGB from here
    // on.
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

} // namespace

std::optional<ClientPhotoFraming> ClientPhotoFraming::fromRaw(const QString& raw)
{
    // The match is exact, and these strings must stay the same as those of rawValue for a value to
    // survive the round trip.
    if (raw == u"wholeLogo") return wholeLogo;
    if (raw == u"croppedPhoto") return croppedPhoto;
    return std::nullopt;
}

QString ClientPhotoFraming::rawValue() const
{
    return m_value == wholeLogo ? QStringLiteral("wholeLogo") : QStringLiteral("croppedPhoto");
}

QString ClientPhotoFraming::label() const
{
    return m_value == wholeLogo ? L("Logo entier") : L("Photo recadrée");
}

std::optional<QImage> ClientPhotoFraming::thumbnail(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > largestInputBytes) return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Applies the orientation stored in the file, so that face detection and cropping work on the
    // upright picture.
    reader.setAutoTransform(true);
    if (!reader.canRead()) return std::nullopt;
    // The size comes from the header; nothing is decoded before it has been checked.
    const QSize size = reader.size();
    // The header's size may precede a quarter turn, but the checks compare just the shorter and
    // longer sides, which a turn leaves alone.
    if (!size.isValid() || std::min(size.width(), size.height()) < smallestDecodedSide) return std::nullopt;
    // Cut short, it would decode all the same, its missing part filled in.
    if (CutPictures::endsEarly(bytes)) return std::nullopt;
    if (std::max(size.width(), size.height()) > largestWorkingSide) {
        QSize scaled = size.scaled(largestWorkingSide, largestWorkingSide, Qt::KeepAspectRatio);
        // On a very long strip the scaled short side can round to 0, so at least one pixel is
        // kept.
        reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return inSrgb(std::move(image));
}

bool ClientPhotoFraming::hasTransparency(const QImage& image)
{
    if (!image.hasAlphaChannel()) return false;
    // The image is squeezed into 64 × 64 whatever its shape, so the scan reads at most 4096
    // pixels. In this format alpha is the fourth byte of a pixel on every platform.
    QImage probe(transparencyProbeSide, transparencyProbeSide, QImage::Format_RGBA8888_Premultiplied);
    if (probe.isNull()) return false;
    probe.fill(Qt::transparent);
    {
        // The painter ends with this block, before the pixels are read.
        QPainter painter(&probe);
        painter.drawImage(QRect(0, 0, transparencyProbeSide, transparencyProbeSide), image);
    }
    for (int y = 0; y < probe.height(); ++y) {
        const uchar* row = probe.constScanLine(y);
        for (int x = 0; x < probe.width(); ++x) {
            if (row[x * 4 + 3] < opaqueAlpha) return true;
        }
    }
    return false;
}

std::optional<QRectF> ClientPhotoFraming::largestFace(const QImage& image, const FaceDetector& detector)
{
    std::optional<QRectF> largest;
    double largestArea = 0;
    for (const DetectedFace& face : detector.detectFaces(image)) {
        if (face.confidence < smallestFaceConfidence) continue;
        const double area = face.rect.width() * face.rect.height();
        // The first of equal faces wins.
        if (!largest || area > largestArea) {
            largest = face.rect;
            largestArea = area;
        }
    }
    return largest;
}

std::optional<QByteArray> ClientPhotoFraming::pngData(const QImage& image)
{
    if (image.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return std::nullopt;
    return bytes;
}

QRect ClientPhotoFraming::squareCropRect(int width, int height, std::optional<QRectF> face)
{
    const int shorter = std::min(width, height);
    if (shorter < 1) return QRect(0, 0, 0, 0);
    double side;
    double centreX;
    double centreY;
    if (face && face->width() > 0 && face->height() > 0) {
        // For a 1000 × 800 image and a face of 100 × 100, the side is max(280, 240) = 280. With
        // the face centred at (500, 300) the square starts at (360, 182), which puts the face 118
        // below its top, above the middle at 140.
        side = std::min<double>(shorter,
            std::max(smallestCropShare * shorter, cropSideFactor * std::max(face->width(), face->height())));
        centreX = face->center().x();
        // The face sits a little above the middle of the square.
        centreY = face->center().y() + faceOffsetShare * side;
    } else {
        side = shorter;
        centreX = width / 2.0;
        // A portrait leaves 30 % of its spare height above the crop, since heads tend to be high:
        // 600 × 1000 gives a centre at 300 + 0.3 × 400 = 420, so the square runs from 120 to 720.
        centreY = width >= height ? height / 2.0 : shorter / 2.0 + portraitBandShare * (height - shorter);
    }
    // Rounding down keeps the square no larger than the shorter side, so the upper limits below
    // cannot be negative and the crop stays inside the image.
    const int t = int(std::floor(side));
    const double x = std::min<double>(width - t, std::max(0.0, centreX - t / 2.0));
    const double y = std::min<double>(height - t, std::max(0.0, centreY - t / 2.0));
    return QRect(int(std::round(x)), int(std::round(y)), t, t);
}

double ClientPhotoFraming::logoScale(int width, int height)
{
    if (width < 1 || height < 1) return logoScaleCap;
    const double ratio = double(std::min(width, height)) / std::max(width, height);
    // The logo's corners stay on the circle of radius 0.47 × side, unless its longer side would pass
    // 88 % of the square.
    return std::min(logoScaleCap, logoHalfDiagonal / (0.5 * std::sqrt(ratio * ratio + 1)));
}

QRectF ClientPhotoFraming::logoPlacement(int width, int height, int side)
{
    if (width <= 0 || height <= 0 || side <= 0) return QRectF();
    // The scale applies to the longer side: a 400 × 200 logo in a square of 476 is drawn at about
    // 400 × 200, its left edge near 38 and its top near 138.
    const double factor = logoScale(width, height) * side / std::max(width, height);
    const double drawnWidth = width * factor;
    const double drawnHeight = height * factor;
    return QRectF((side - drawnWidth) / 2, (side - drawnHeight) / 2, drawnWidth, drawnHeight);
}

std::optional<FramedPhoto> ClientPhotoFraming::process(const QByteArray& bytes, bool isCompany,
    std::optional<ClientPhotoFraming> framing, const FaceDetector& detector)
{
    const auto decoded = thumbnail(bytes);
    if (!decoded) return std::nullopt;
    const QImage& image = *decoded;
    const int width = image.width();
    const int height = image.height();

    std::optional<QRectF> face;
    ClientPhotoFraming automatic = wholeLogo;
    const bool opaque = !hasTransparency(image);
    // A transparent image skips detection, so it defaults to the whole logo even for a person, and
    // a forced crop of it uses the centre rule.
    if (opaque) {
        // Runs even when the framing is forced, because a forced crop is placed around the face
        // too.
        face = largestFace(image, detector);
        // Without a face, an opaque picture is cropped for a person and kept whole for a company.
        automatic = face || !isCompany ? croppedPhoto : wholeLogo;
    }
    const ClientPhotoFraming applied = framing.value_or(automatic);
    const QRect crop = squareCropRect(width, height, face);

    // The square is sized so that the picture keeps its own resolution: the crop's width, or for a
    // 400 × 200 logo 400 / 0.84, rounded up to 476. The output limit below may still reduce it.
    double wantedSide = applied == croppedPhoto
        ? double(crop.width())
        : std::ceil(std::max(width, height) / logoScale(width, height));
    const int side = std::clamp(int(wantedSide), 1, largestOutputSide);

    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    if (square.isNull()) return std::nullopt;
    square.setColorSpace(QColorSpace::SRgb);
    square.fill(Qt::transparent);
    {
        QPainter painter(&square);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (applied == croppedPhoto) {
            const QImage cut = image.copy(crop);
            if (cut.isNull()) return std::nullopt;
            painter.drawImage(0, 0, cut.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else {
            const QRectF place = logoPlacement(width, height, side);
            // Scaled down first with area averaging; the painter then only places it to the sub-pixel.
            const QSize drawn(int(std::ceil(place.width())), int(std::ceil(place.height())));
            const QImage logo = drawn.width() < width
                ? image.scaled(drawn.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                : image;
            painter.drawImage(place, logo);
        }
    }
    const auto png = pngData(square);
    if (!png) return std::nullopt;
    // Reported just when detection could have changed the crop: a whole logo or a transparent
    // image does not need it.
    const bool withoutDetection = applied == croppedPhoto && opaque && !detector.isAvailable();
    return FramedPhoto{*png, applied, withoutDetection};
}

QString ClientPhotoFraming::withoutFaceDetectionMessage()
{
    // clang-format off
    return L("La détection des visages n'est pas installée sur cet ordinateur : la photo est recadrée en son centre.");
    // clang-format on
}

QString ClientPhotoFraming::unreadableImageMessage()
{
    // The message names what this system actually reads.
    static const char* const candidates[][2] = {
        {"png", "PNG"},
        {"jpeg", "JPEG"},
        {"heic", "HEIC"},
        {"webp", "WebP"},
        {"gif", "GIF"},
        {"bmp", "BMP"},
        {"tiff", "TIFF"},
    };
    const QList<QByteArray> supported = QImageReader::supportedImageFormats();
    QStringList names;
    for (const auto& candidate : candidates) {
        if (supported.contains(QByteArray(candidate[0]))) names.append(QString::fromLatin1(candidate[1]));
    }
    QString formats = names.join(QStringLiteral(", "));
    if (names.size() >= 2) {
        // The last name is taken off before the join, so PNG, JPEG and GIF read "PNG, JPEG ou
        // GIF"; a single name stands alone.
        const QString last = names.takeLast();
        formats = L("%1 ou %2").arg(names.join(QStringLiteral(", ")), last);
    }
    return L("Image illisible : choisissez un fichier %1.").arg(formats);
}

} // namespace tavolin
