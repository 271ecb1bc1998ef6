#include "Foundation/CutPictures.h"

#include <algorithm>

namespace tavolin::CutPictures {

namespace {

quint8 byteAt(QByteArrayView bytes, qsizetype at)
{
    return quint8(bytes[at]);
}

quint32 littleEndian(QByteArrayView bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int index = size - 1; index >= 0; --index)
        value = (value << 8) | byteAt(bytes, at + index);
    return value;
}

// The markers that stand alone, without a length: the restart markers and TEM.
bool standsAlone(quint8 marker)
{
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

// Segment by segment, by their lengths (an embedded thumbnail's own end inside an EXIF segment is
// skipped with it), and through each scan's coded data to the marker after it.
bool jpegEndsEarly(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    qsizetype at = 2;
    while (true) {
        // A marker, after any fill bytes; stray bytes before it are the decoder's to judge.
        const auto* start = bytes.data() + at;
        const auto* found = std::find(start, bytes.data() + size, char(0xFF));
        at += found - start;
        while (at < size && byteAt(bytes, at) == 0xFF)
            ++at;
        if (at >= size) return true;
        const quint8 marker = byteAt(bytes, at++);
        if (marker == 0xD9) return false;
        if (marker == 0xD8 || standsAlone(marker)) continue;
        if (at + 2 > size) return true;
        const qsizetype length = (qsizetype(byteAt(bytes, at)) << 8) | byteAt(bytes, at + 1);
        if (length < 2) return false; // no JPEG segment: the decoder says what it makes of it
        if (at + length > size) return true;
        at += length;
        if (marker != 0xDA) continue;
        // The coded data: a 0xFF there is followed by 0x00 (a byte of data) or a restart marker.
        while (true) {
            const auto* from = bytes.data() + at;
            const auto* next = std::find(from, bytes.data() + size, char(0xFF));
            at += next - from;
            if (at + 1 >= size) return true;
            const quint8 after = byteAt(bytes, at + 1);
            if (after == 0x00 || (after >= 0xD0 && after <= 0xD7)) {
                at += 2;
                continue;
            }
            if (after == 0xFF) {
                ++at;
                continue;
            }
            break;
        }
    }
}

// Sub-blocks up to the empty one that ends them; false when the data ends first.
bool skipSubBlocks(QByteArrayView bytes, qsizetype& at)
{
    while (at < bytes.size()) {
        const quint8 length = byteAt(bytes, at++);
        if (length == 0) return true;
        at += length;
    }
    return false;
}

qsizetype colourTableBytes(quint8 flags)
{
    return (flags & 0x80) ? 3 * (qsizetype(2) << (flags & 0x07)) : 0;
}

bool gifEndsEarly(QByteArrayView bytes)
{
    constexpr qsizetype screenDescriptorEnd = 13;
    if (bytes.size() < screenDescriptorEnd) return true;
    qsizetype at = screenDescriptorEnd + colourTableBytes(byteAt(bytes, 10));
    bool imageSeen = false;
    while (at < bytes.size()) {
        const quint8 block = byteAt(bytes, at++);
        if (block == 0x3B) return false; // the trailer
        if (block == 0x21) {
            // An extension: its label, then its data.
            if (++at > bytes.size() || !skipSubBlocks(bytes, at)) return true;
        } else if (block == 0x2C) {
            // An image: its descriptor, its own colours, the code size, then its coded data.
            constexpr qsizetype descriptorBytes = 9;
            if (at + descriptorBytes > bytes.size()) return true;
            at += descriptorBytes + colourTableBytes(byteAt(bytes, at + descriptorBytes - 1));
            if (++at > bytes.size() || !skipSubBlocks(bytes, at)) return true;
            imageSeen = true;
        } else {
            return false; // no GIF block: the decoder's to judge
        }
    }
    // The data ends between blocks: whole when an image came, though its trailer is missing.
    return !imageSeen;
}

bool bmpEndsEarly(QByteArrayView bytes)
{
    constexpr qsizetype coreHeaderEnd = 26;
    if (bytes.size() < coreHeaderEnd) return true;
    const qint64 pixelsAt = littleEndian(bytes, 10, 4);
    const quint32 headerSize = littleEndian(bytes, 14, 4);
    qint64 width = 0;
    qint64 height = 0;
    quint32 bitsPerPixel = 0;
    quint32 compression = 0;
    qint64 imageSize = 0;
    if (headerSize == 12) {
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        bitsPerPixel = littleEndian(bytes, 24, 2);
    } else {
        constexpr qsizetype infoHeaderEnd = 38;
        if (bytes.size() < infoHeaderEnd) return true;
        width = qint32(littleEndian(bytes, 18, 4));
        height = qint32(littleEndian(bytes, 22, 4));
        bitsPerPixel = littleEndian(bytes, 28, 2);
        compression = littleEndian(bytes, 30, 4);
        imageSize = littleEndian(bytes, 34, 4);
    }
    // Rows of whole 32-bit words, uncompressed (with or without bit fields), else the size it states.
    constexpr quint32 rgb = 0;
    constexpr quint32 bitFields = 3;
    constexpr quint32 alphaBitFields = 6;
    const bool uncompressed = compression == rgb || compression == bitFields || compression == alphaBitFields;
    const qint64 available = qint64(bytes.size()) - pixelsAt;
    if (available < 0) return true;
    if (!uncompressed) return available < imageSize;
    // Compared row by row: rows times height may pass what 64 bits hold for a header claiming much.
    const qint64 rowBytes = (std::abs(width) * bitsPerPixel + 31) / 32 * 4;
    return rowBytes > 0 && std::abs(height) > available / rowBytes;
}

} // namespace

bool endsEarly(QByteArrayView bytes)
{
    if (bytes.size() >= 3 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8 && byteAt(bytes, 2) == 0xFF)
        return jpegEndsEarly(bytes);
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return gifEndsEarly(bytes);
    if (bytes.startsWith("BM")) return bmpEndsEarly(bytes);
    return false;
}

} // namespace tavolin::CutPictures
