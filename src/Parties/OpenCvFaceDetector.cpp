// The face detection module (tavolin-faces.so): OpenCV's frontal-face cascade behind FaceDetector.
#include "Parties/FaceDetector.h"

#include <QFile>
#include <mutex>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

namespace tavolin {

namespace {

// Debian's opencv-data installs the cascades here; the first readable one is used.
constexpr const char* cascadePaths[] = {
    "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml",
    "/usr/share/opencv/haarcascades/haarcascade_frontalface_default.xml",
};

// Faces are looked for on a copy at most this wide or high: enough for a portrait, and quick.
constexpr int detectionSide = 800;

class OpenCvFaceDetector final : public FaceDetector {
public:
    OpenCvFaceDetector()
    {
        for (const char* path : cascadePaths) {
            if (QFile::exists(QString::fromLatin1(path)) && m_cascade.load(path)) break;
        }
    }

    bool isAvailable() const override
    {
        std::lock_guard lock(m_mutex);
        return !m_cascade.empty();
    }

    QList<DetectedFace> detectFaces(const QImage& image) const override
    {
        if (image.isNull()) return {};
        QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
        double scale = 1.0;
        if (std::max(gray.width(), gray.height()) > detectionSide) {
            gray = gray.scaled(detectionSide, detectionSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scale = double(image.width()) / gray.width();
        }
        std::vector<cv::Rect> found;
        try {
            cv::Mat mat(gray.height(), gray.width(), CV_8UC1, const_cast<uchar*>(gray.constBits()),
                size_t(gray.bytesPerLine()));
            cv::Mat equalized;
            cv::equalizeHist(mat, equalized);
            const int minimumSide = std::max(24, std::min(gray.width(), gray.height()) / 12);
            // The classifier keeps scratch buffers of its own: one detection at a time.
            std::lock_guard lock(m_mutex);
            if (m_cascade.empty()) return {};
            m_cascade.detectMultiScale(equalized, found, 1.1, 5, 0, cv::Size(minimumSide, minimumSide));
        } catch (const cv::Exception&) {
            return {};
        }
        QList<DetectedFace> faces;
        for (const cv::Rect& rect : found) {
            // The cascade gives no calibrated score: a detection that survives the neighbour vote
            // counts as certain.
            faces.append(
                {QRectF(rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale), 1.0});
        }
        return faces;
    }

private:
    mutable cv::CascadeClassifier m_cascade;
    mutable std::mutex m_mutex;
};

} // namespace

} // namespace tavolin

// The module's one entry (see FaceDetector.cpp): the detector, made at the first call.
extern "C" Q_DECL_EXPORT const tavolin::FaceDetector* tavolinFaceDetector()
{
    static const tavolin::OpenCvFaceDetector detector;
    return &detector;
}
