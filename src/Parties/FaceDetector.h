// Finding faces in a picture, so that a client's photo can be cut around the face.
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>

namespace tavolin {

struct DetectedFace {
    QRectF rect; // in pixels of the image, origin at the top-left corner
    double confidence; // 0 to 1
};

class FaceDetector {
public:
    virtual ~FaceDetector() = default;
    virtual QList<DetectedFace> detectFaces(const QImage& image) const = 0;
    // False when the detector cannot look for faces at all (its data is not installed).
    virtual bool isAvailable() const { return true; }
};

// The program's detector (OpenCV's frontal-face cascade, from opencv-data, which the package only
// recommends), in a module of its own loaded at the first call. Without the cascade file, or the
// module, it is not available and finds no face, so pictures are framed as if they had none.
const FaceDetector& defaultFaceDetector();

} // namespace tavolin
