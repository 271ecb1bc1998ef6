// How a client's picture becomes the small square PNG stored with the client: a logo shown whole, or a
// photo cut to a square around the largest face.
#pragma once

#include "Parties/FaceDetector.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <optional>

namespace tavolin {

struct FramedPhoto;

class ClientPhotoFraming {
public:
    enum Case : quint8 { wholeLogo, croppedPhoto };

    constexpr ClientPhotoFraming(Case value = wholeLogo)
        : m_value(value)
    { }
    constexpr operator Case() const { return m_value; }

    static std::optional<ClientPhotoFraming> fromRaw(const QString& raw);
    static QList<ClientPhotoFraming> allCases() { return {wholeLogo, croppedPhoto}; }
    QString rawValue() const;
    // "Logo entier" / "Photo recadrée", in the current language.
    QString label() const;

    static constexpr qint64 largestInputBytes = 20'000'000;
    static constexpr int smallestDecodedSide = 16;
    static constexpr int largestWorkingSide = 1600;
    static constexpr int largestOutputSide = 256;

    // The framed PNG and the framing applied (the forced one, else the one chosen from the picture),
    // or nothing when the bytes are not a usable picture.
    static std::optional<FramedPhoto> process(const QByteArray& bytes, bool isCompany,
        std::optional<ClientPhotoFraming> framing, const FaceDetector& detector = defaultFaceDetector());

    // The picture decoded with its orientation applied, its longer side brought down to 1,600 pixels;
    // the size is checked before anything is decoded. None for a picture cut short.
    static std::optional<QImage> thumbnail(const QByteArray& bytes);
    static bool hasTransparency(const QImage& image);
    static std::optional<QRectF> largestFace(const QImage& image, const FaceDetector& detector);
    static std::optional<QByteArray> pngData(const QImage& image);
    static QRect squareCropRect(int width, int height, std::optional<QRectF> face);
    static double logoScale(int width, int height);
    static QRectF logoPlacement(int width, int height, int side);

    // The message shown when a picture cannot be framed; it names the formats this system reads.
    static QString unreadableImageMessage();
    // The note shown when a photo was cut at its centre because no face could be looked for.
    static QString withoutFaceDetectionMessage();

private:
    Case m_value;
};

struct FramedPhoto {
    QByteArray png;
    ClientPhotoFraming framing;
    // Cut at its centre because the detector could not look for a face.
    bool withoutFaceDetection = false;
};

} // namespace tavolin
