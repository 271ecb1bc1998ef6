// Built without the precompiled header: the plugin below must be compiled as a static one.
#define QT_STATICPLUGIN

#include "Foundation/HeifImages.h"

#include "Foundation/Localization.h"

#include <QIODevice>
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QLibrary>
#include <QtPlugin>
#include <libheif/heif.h>
#include <memory>
#include <mutex>

namespace tavolin {

namespace {

// The C functions of libheif the reader calls, resolved when the first HEIF file is read: the
// library brings codecs of its own that a program start need not load.
struct Heif {
    decltype(&heif_init) init = nullptr;
    decltype(&heif_context_alloc) contextAlloc = nullptr;
    decltype(&heif_context_free) contextFree = nullptr;
    decltype(&heif_context_read_from_memory_without_copy) read = nullptr;
    decltype(&heif_context_get_primary_image_handle) primary = nullptr;
    decltype(&heif_image_handle_release) releaseHandle = nullptr;
    decltype(&heif_image_handle_get_width) width = nullptr;
    decltype(&heif_image_handle_get_height) height = nullptr;
    decltype(&heif_image_handle_has_alpha_channel) hasAlpha = nullptr;
    decltype(&heif_decode_image) decode = nullptr;
    decltype(&heif_image_get_plane_readonly) plane = nullptr;
    decltype(&heif_image_get_width) planeWidth = nullptr;
    decltype(&heif_image_get_height) planeHeight = nullptr;
    decltype(&heif_image_release) releaseImage = nullptr;
    bool usable = false;
};

const Heif& heif()
{
    static const Heif loaded = [] {
        Heif api;
        QLibrary library(QStringLiteral("heif"), 1);
        if (!library.load()) {
            qWarning("images: HEIF pictures cannot be read: %s", qUtf8Printable(library.errorString()));
            return api;
        }
        bool all = true;
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function;
        };
        resolve(api.init, "heif_init");
        resolve(api.contextAlloc, "heif_context_alloc");
        resolve(api.contextFree, "heif_context_free");
        resolve(api.read, "heif_context_read_from_memory_without_copy");
        resolve(api.primary, "heif_context_get_primary_image_handle");
        resolve(api.releaseHandle, "heif_image_handle_release");
        resolve(api.width, "heif_image_handle_get_width");
        resolve(api.height, "heif_image_handle_get_height");
        resolve(api.hasAlpha, "heif_image_handle_has_alpha_channel");
        resolve(api.decode, "heif_decode_image");
        resolve(api.plane, "heif_image_get_plane_readonly");
        resolve(api.planeWidth, "heif_image_get_width");
        resolve(api.planeHeight, "heif_image_get_height");
        resolve(api.releaseImage, "heif_image_release");
        // Its codecs register in init; the library stays loaded for the rest of the run.
        api.usable = all && api.init(nullptr).code == heif_error_Ok;
        return api;
    }();
    return loaded;
}

// One file's primary image, its header read; nothing of its pixels is decoded before `decode`.
class HeifFile {
public:
    explicit HeifFile(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        const Heif& api = heif();
        if (!api.usable) return;
        m_context = api.contextAlloc();
        if (!m_context) return;
        if (api.read(m_context, m_bytes.constData(), size_t(m_bytes.size()), nullptr).code != heif_error_Ok)
            return;
        if (api.primary(m_context, &m_handle).code != heif_error_Ok) m_handle = nullptr;
    }
    ~HeifFile()
    {
        if (m_handle) heif().releaseHandle(m_handle);
        if (m_context) heif().contextFree(m_context);
    }
    HeifFile(const HeifFile&) = delete;
    HeifFile& operator=(const HeifFile&) = delete;

    // As shown: libheif gives the size with the image's rotation applied.
    QSize size() const { return m_handle ? QSize(heif().width(m_handle), heif().height(m_handle)) : QSize(); }

    enum class Decoding {
        decoded,
        refused, // no size, a codec that failed, or past the readers' allocation limit
        mismatched, // the coded picture is not the size its header gives: a damaged or forged file
    };

    Decoding decode(QImage* target)
    {
        const QSize shown = size();
        if (shown.isEmpty()) return Decoding::refused;
        const Heif& api = heif();
        const bool alpha = api.hasAlpha(m_handle);
        // Refused here, before any pixel is decoded, when it passes the readers' allocation limit.
        QImage image;
        if (!QImageIOHandler::allocateImage(
                shown, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888, &image))
            return Decoding::refused;
        heif_image* decoded = nullptr;
        // No options: the rotation and mirroring of the file are applied.
        if (api.decode(m_handle, &decoded, heif_colorspace_RGB,
                   alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)
                .code
            != heif_error_Ok)
            return Decoding::refused;
        const std::unique_ptr<heif_image, decltype(api.releaseImage)> held(decoded, api.releaseImage);
        int stride = 0;
        const uint8_t* pixels = api.plane(decoded, heif_channel_interleaved, &stride);
        if (!pixels || stride <= 0) return Decoding::refused;
        // The header's size is only a claim: the picture coded in the file has a size of its own, and
        // the copy below reads that picture and no further.
        const int width = api.planeWidth(decoded, heif_channel_interleaved);
        const int height = api.planeHeight(decoded, heif_channel_interleaved);
        if (QSize(width, height) != shown) return Decoding::mismatched;
        const qsizetype rowBytes = qsizetype(width) * (alpha ? 4 : 3);
        if (stride < rowBytes) return Decoding::refused;
        for (int y = 0; y < height; ++y)
            memcpy(image.scanLine(y), pixels + qsizetype(y) * stride, size_t(rowBytes));
        *target = std::move(image);
        return Decoding::decoded;
    }

private:
    QByteArray m_bytes; // read in place by the context
    heif_context* m_context = nullptr;
    heif_image_handle* m_handle = nullptr;
};

class HeifHandler final : public QImageIOHandler {
public:
    bool canRead() const override
    {
        if (!device() || !HeifImages::looksLikeHeif(device()->peek(16))) return false;
        setFormat("heif");
        return true;
    }

    bool read(QImage* image) override
    {
        HeifFile* file = opened();
        QImage decoded;
        if (!file || file->decode(&decoded) != HeifFile::Decoding::decoded) return false;
        if (m_scaledSize.isValid() && m_scaledSize != decoded.size())
            decoded = decoded.scaled(m_scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        *image = std::move(decoded);
        return true;
    }

    bool supportsOption(ImageOption option) const override { return option == Size || option == ScaledSize; }

    QVariant option(ImageOption option) const override
    {
        if (option == ScaledSize) return m_scaledSize;
        if (option != Size) return {};
        HeifFile* file = const_cast<HeifHandler*>(this)->opened();
        return file ? QVariant(file->size()) : QVariant();
    }

    void setOption(ImageOption option, const QVariant& value) override
    {
        if (option == ScaledSize) m_scaledSize = value.toSize();
    }

private:
    // The whole file, read once: its boxes may stand anywhere in it.
    HeifFile* opened()
    {
        if (!m_file && !m_readFailed) {
            if (!device() || !HeifImages::looksLikeHeif(device()->peek(16))) {
                m_readFailed = true;
                return nullptr;
            }
            m_file = std::make_unique<HeifFile>(device()->readAll());
        }
        return m_file && m_file->size().isValid() ? m_file.get() : nullptr;
    }

    std::unique_ptr<HeifFile> m_file;
    bool m_readFailed = false;
    QSize m_scaledSize;
};

} // namespace

class HeifImagePlugin final : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "HeifImages.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        if (format == "heic" || format == "heif") return HeifImages::available() ? CanRead : Capabilities();
        if (!format.isEmpty() || !device || !device->isReadable()) return {};
        return HeifImages::looksLikeHeif(device->peek(16)) && HeifImages::available() ? CanRead
                                                                                      : Capabilities();
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new HeifHandler;
        handler->setDevice(device);
        handler->setFormat(format.isEmpty() ? QByteArrayLiteral("heif") : format);
        return handler;
    }
};

bool HeifImages::looksLikeHeif(const QByteArray& head)
{
    // A file begins with its "ftyp" box: size, type, then the major brand.
    if (head.size() < 12 || head.mid(4, 4) != "ftyp") return false;
    static const QByteArray brands[]
        = {"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs", "mif1", "msf1"};
    const QByteArray brand = head.mid(8, 4);
    return std::find(std::begin(brands), std::end(brands), brand) != std::end(brands);
}

bool HeifImages::available()
{
    return heif().usable;
}

bool HeifImages::isDamaged(const QByteArray& bytes)
{
    if (!looksLikeHeif(bytes.left(16)) || !available()) return false;
    HeifFile file(bytes);
    if (!file.size().isValid()) return true;
    // Asked once a read failed: decoding again tells a picture that does not match its header from one
    // too large for the readers or of a kind the library cannot decode.
    QImage ignored;
    return file.decode(&ignored) == HeifFile::Decoding::mismatched;
}

QString HeifImages::damagedMessage()
{
    // clang-format off
    return L("Cette photo HEIC est endommagée ou incomplète : elle ne peut pas être lue. Exportez-la de nouveau depuis l'appareil.");
    // clang-format on
}

} // namespace tavolin

#include "HeifImages.moc"

void tavolin::HeifImages::install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { qRegisterStaticPluginFunction(qt_static_plugin_HeifImagePlugin()); });
}
