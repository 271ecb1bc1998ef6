/*
 * Builds a ZIP archive in memory. addFile and addFolder both lead to add, which settles the
 * entry's name, compresses the content, appends a local header and the data to m_body, and records
 * the same fields in m_entries. finish copies the body, writes the central directory from those
 * records and closes with the end record. The offsets noted by add tie the directory to the body.
 * A refused entry changes none of the members, so the writer can go on with the next one.
 */
#include "Foundation/ZipWriter.h"

#include "Foundation/FileNames.h"

#include <QRegularExpression>
#include <limits>
#include <zlib.h>

namespace tavolin {

namespace {

constexpr quint16 versionNeeded = 20; // 2.0: deflate and folders
constexpr quint16 versionMadeByUnix = 0x031E; // Unix host, zip format version 3.0
constexpr quint16 utf8NameFlag = 0x0800;
constexpr quint16 stored = 0;
constexpr quint16 deflated = 8;
constexpr quint32 unixRegularFile = 0100000;
constexpr quint32 unixDirectory = 0040000;
constexpr quint32 msdosDirectory = 0x10;

// Low byte first, as ZIP stores its numbers: 0x0800 is written as 00 08.
void put16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void put32(QByteArray& out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

// Raw deflate (no zlib header), as the ZIP format stores it; nothing when zlib fails.
std::optional<QByteArray> deflateRaw(const QByteArray& input)
{
    z_stream stream{};
    // The negative window size is what selects the raw stream.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    QByteArray output;
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH has room to
    // complete.
    output.resize(qsizetype(deflateBound(&stream, uLong(input.size()))));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = uInt(output.size());
    const int status = deflate(&stream, Z_FINISH);
    const auto written = qsizetype(stream.total_out);
    // Runs before the status is checked, so that zlib's memory is released on failure too.
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    output.truncate(written);
    return output;
}

// MS-DOS time and date fields, in local time, with the format's two-second resolution.
std::pair<quint16, quint16> dosTimeAndDate(const QDateTime& modified)
{
    QDateTime local = modified.isValid() ? modified.toLocalTime() : QDateTime::currentDateTime();
    QDate date = local.date();
    // The year field counts from 1980 in seven bits, so it spans 1980 to 2107. Earlier dates
    // become 1 January 1980 at midnight; later ones become 31 December 2107 with their time kept.
    if (date.year() < 1980) return {0, quint16((0 << 9) | (1 << 5) | 1)};
    if (date.year() > 2107) date = QDate(2107, 12, 31);
    const QTime time = local.time();
    // Hours start at bit 11, minutes at bit 5, and seconds are halved: 13:45:31 is stored as 13,
    // 45 and 15, which reads back as 13:45:30.
    const auto dosTime = quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
    const auto dosDate = quint16(((date.year() - 1980) << 9) | (date.month() << 5) | date.day());
    return {dosTime, dosDate};
}

} // namespace

bool ZipWriter::isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(name).hasMatch()) return false;
    // Only one trailing slash is taken off as the folder mark: "a//b" and "a//" still yield an
    // empty part and are refused.
    const QStringList parts = name.endsWith(u'/') ? name.chopped(1).split(u'/') : name.split(u'/');
    for (const QString& part : parts) {
        if (part.isEmpty() || part == u".." || part == u".") return false;
    }
    // The header's length field has 16 bits and counts UTF-8 bytes, not characters.
    return name.toUtf8().size() <= std::numeric_limits<quint16>::max();
}

QString ZipWriter::safeEntryName(const QString& name)
{
    const bool folder = name.endsWith(u'/');
    QStringList parts = (folder ? name.chopped(1) : name).split(u'/');
    for (QString& part : parts) {
        // What could leave the folder stays as it is, for isSafeEntryName to refuse.
        if (part.isEmpty() || part == u"." || part == u"..") continue;
        // A hidden file keeps its leading dot: every disk takes it, and the folder is zipped as it is.
        qsizetype dots = 0;
        while (dots < part.size() && part[dots] == u'.')
            ++dots;
        part = part.first(dots) + FileNames::portable(part.sliced(dots));
    }
    return parts.join(u'/') + (folder ? u"/" : u"");
}

bool ZipWriter::addFile(
    const QString& name, const QByteArray& content, const QDateTime& modified, int unixMode)
{
    if (name.endsWith(u'/')) return false;
    // The mask keeps the permission and special bits; the file type comes from the constant,
    // whatever the caller's mode holds.
    return add(name, content, modified, unixRegularFile | (quint32(unixMode) & 07777));
}

bool ZipWriter::addFolder(const QString& name, const QDateTime& modified, int unixMode)
{
    const QString folderName = name.endsWith(u'/') ? name : name + u'/';
    return add(folderName, {}, modified, unixDirectory | (quint32(unixMode) & 07777));
}

bool ZipWriter::add(
    const QString& name, const QByteArray& content, const QDateTime& modified, quint32 unixMode)
{
    constexpr quint32 limit = std::numeric_limits<quint32>::max();
    QString entryName = safeEntryName(name);
    if (m_names.contains(FileNames::collisionKey(entryName))) {
        // Two names that only differed by a replaced character: the later one is numbered.
        const bool folder = entryName.endsWith(u'/');
        const QString path = folder ? entryName.chopped(1) : entryName;
        const qsizetype slash = path.lastIndexOf(u'/');
        const qsizetype dot = path.lastIndexOf(u'.');
        // The number goes before the last dot, unless the entry is a folder or that dot begins the
        // file name: "a/b.txt" becomes "a/b-2.txt", but "a/.env" becomes "a/.env-2".
        const qsizetype cut = folder || dot <= slash + 1 ? path.size() : dot;
        // Each try starts again from `path`, so "-3" replaces "-2" instead of following it.
        for (int number = 2; m_names.contains(FileNames::collisionKey(entryName)); ++number)
            entryName
                = path.left(cut) + u'-' + QString::number(number) + path.mid(cut) + (folder ? u"/" : u"");
    }
    // Checked after the numbering, which lengthens the name. The entry count must fit 16 bits and
    // the size 32 bits, as no ZIP64 records are written.
    if (!isSafeEntryName(entryName) || m_entries.size() >= std::numeric_limits<quint16>::max()
        || quint64(content.size()) >= limit)
        return false;

    Entry entry;
    entry.name = entryName.toUtf8();
    entry.crc = quint32(crc32(
        crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size())));
    entry.size = quint32(content.size());
    QByteArray data = content;
    entry.method = stored;
    if (!content.isEmpty()) {
        const auto compressed = deflateRaw(content);
        if (!compressed) return false;
        // Deflate is kept only when it saves bytes; otherwise the content is stored as it is.
        if (compressed->size() < content.size()) {
            data = *compressed;
            entry.method = deflated;
        }
    }
    entry.compressedSize = quint32(data.size());
    std::tie(entry.dosTime, entry.dosDate) = dosTimeAndDate(modified);
    // The Unix mode takes the high 16 bits and the MS-DOS folder flag sits in the low ones: a
    // folder of mode 0755 gives 0x41ED0010.
    entry.externalAttributes = (unixMode << 16) | ((unixMode & unixDirectory) ? msdosDirectory : 0);

    // 30 is the fixed size of the local header below. Keeping the end of this entry under the
    // 32-bit limit makes its offset fit, and the test comes before anything is appended.
    const quint64 end = quint64(m_body.size()) + 30 + quint64(entry.name.size()) + quint64(data.size());
    if (end >= limit) return false;
    entry.offset = quint32(m_body.size());

    put32(m_body, 0x04034b50);
    put16(m_body, versionNeeded);
    put16(m_body, utf8NameFlag);
    put16(m_body, entry.method);
    put16(m_body, entry.dosTime);
    put16(m_body, entry.dosDate);
    // The CRC and both sizes are already known, so they stand in the header and no data descriptor
    // follows the data.
    put32(m_body, entry.crc);
    put32(m_body, entry.compressedSize);
    put32(m_body, entry.size);
    put16(m_body, quint16(entry.name.size()));
    put16(m_body, 0);
    m_body.append(entry.name);
    m_body.append(data);
    m_entries.append(entry);
    m_names.insert(FileNames::collisionKey(entryName));
    return true;
}

// Works on a copy of the body, so it can be called again, and entries can still be added
// afterwards.
QByteArray ZipWriter::finish() const
{
    QByteArray out = m_body;
    const auto directoryOffset = quint32(out.size());
    for (const Entry& entry : m_entries) {
        put32(out, 0x02014b50);
        put16(out, versionMadeByUnix);
        put16(out, versionNeeded);
        put16(out, utf8NameFlag);
        put16(out, entry.method);
        put16(out, entry.dosTime);
        put16(out, entry.dosDate);
        put32(out, entry.crc);
        put32(out, entry.compressedSize);
        put32(out, entry.size);
        put16(out, quint16(entry.name.size()));
        put16(out, 0); // extra field
        put16(out, 0); // comment
        put16(out, 0); // disk
        put16(out, 0); // internal attributes
        put32(out, entry.externalAttributes);
        put32(out, entry.offset);
        out.append(entry.name);
    }
    // Measured before the end record is appended, so that it covers the directory entries alone.
    const auto directorySize = quint32(out.size() - directoryOffset);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // Entries on this disk, then entries in all: the same number, as the archive is a single
    // volume.
    put16(out, quint16(m_entries.size()));
    put16(out, quint16(m_entries.size()));
    put32(out, directorySize);
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

} // namespace tavolin
