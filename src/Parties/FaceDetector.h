// Finding faces in a picture, so that a client's photo can be cut around the face.
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>

namespace tavolin {

struct DetectedFace {
    QRectF rect;       // in pixels of the image, origin at the top-left corner
    double confidence; // 0 to 1
};

class FaceDetector {
public:
    virtual ~FaceDetector() = default;
    virtual QList<DetectedFace> detectFaces(const QImage& image) const = 0;
};

// The program's detector (OpenCV's frontal-face cascade). Without the cascade file it finds no face,
// so pictures are framed as if they had none.
const FaceDetector& defaultFaceDetector();

} // namespace tavolin
