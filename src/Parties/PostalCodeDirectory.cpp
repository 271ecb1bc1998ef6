/*
 * Turns a compressed, tab-separated text into a table from five-digit postal codes to town names,
 * and works out what can be filled in or suggested for a typed code and town. Loading goes from
 * raw deflate bytes through UTF-8 decoding to the line parser; a failed decompression or decoding,
 * or a table without entries, gives no directory rather than a partial one. One shared copy is
 * built at the first demand, or ahead of it on a worker, and then kept. The town helpers take the
 * list found for a code and compare names through one folded key.
 */
#include "Parties/PostalCodeDirectory.h"

#include "Foundation/Trimming.h"
#include "Foundation/WorkerPool.h"
#include "Parties/FormClosing.h"

#include <QFile>
#include <QStringConverter>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <zlib.h>

namespace tavolin {

namespace {

bool isNewline(char32_t scalar)
{
    return scalar == 0x0A || scalar == 0x0B || scalar == 0x0C || scalar == 0x0D || scalar == 0x85
        || scalar == 0x2028 || scalar == 0x2029;
}

QString trimmedOfWhiteSpace(const QString& text)
{
    return trimmedWhitespace(text);
}

std::optional<QByteArray> inflateRaw(const QByteArray& compressed)
{
    z_stream stream{};
    // Negative window bits tell zlib to expect bare deflate data, without a zlib or gzip header
    // and checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
    QByteArray output;
    char buffer[64 * 1024];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    int status = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        output.append(buffer, qsizetype(sizeof(buffer) - stream.avail_out));
    } while (status != Z_STREAM_END && (stream.avail_in > 0 || stream.avail_out == 0));
    inflateEnd(&stream);
    // Input that ran out before the end marker is truncated: what was inflated so far is dropped.
    if (status != Z_STREAM_END) return std::nullopt;
    return output;
}

} // namespace

// Blank lines are left out, and a last line without a newline is kept.
QStringList lines(const QString& text)
{
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isNewline(text[i].unicode())) continue;
        if (i > start) result.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) result.append(text.mid(start));
    return result;
}

bool isPostalCode(const QString& text)
{
    return text.size() == 5
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QHash<QString, QStringList> PostalCodeDirectory::parse(const QString& text)
{
    QHash<QString, QStringList> directory;
    for (const QString& line : lines(text)) {
        QStringList fields;
        for (const QString& field : line.split(u'\t', Qt::SkipEmptyParts))
            fields.append(trimmedOfSpaces(field));
        // Empty fields are already gone, so the code is the first non-empty field even after a
        // leading tab; a heading line fails the digit test and is skipped.
        if (fields.isEmpty() || !isPostalCode(fields.first())) continue;
        QStringList lineTowns;
        for (qsizetype i = 1; i < fields.size(); ++i) {
            // Composed form makes two spellings of the same accented name equal, which the
            // duplicate removal below relies on.
            if (!fields[i].isEmpty()) lineTowns.append(fields[i].normalized(QString::NormalizationForm_C));
        }
        if (lineTowns.isEmpty()) continue;
        // A code may come back on a later line: its towns join those already stored.
        QStringList& stored = directory[fields.first()];
        stored.append(lineTowns);
        stored.removeDuplicates();
        std::sort(stored.begin(), stored.end(), [](const QString& a, const QString& b) {
            // Unicode scalar order of the composed texts, no locale.
            return a.toUcs4() < b.toUcs4();
        });
    }
    return directory;
}

std::optional<PostalCodeDirectory> PostalCodeDirectory::load(const QByteArray& rawDeflate)
{
    const auto inflated = inflateRaw(rawDeflate);
    if (!inflated) return std::nullopt;
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(*inflated);
    if (decoder.hasError()) return std::nullopt;
    PostalCodeDirectory directory{parse(text)};
    if (directory.towns.isEmpty()) return std::nullopt;
    return directory;
}

std::optional<PostalCodeDirectory> PostalCodeDirectory::loadShared()
{
    QFile file(QStringLiteral(":/postal-codes/CodesPostaux.deflate"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return load(file.readAll());
}

namespace {
std::atomic<bool> sharedBuilt{false};
}

// Concurrent first callers wait for the one load. A failed load is kept as an empty optional and
// not tried again.
const std::optional<PostalCodeDirectory>& PostalCodeDirectory::shared()
{
    static std::optional<PostalCodeDirectory> directory;
    static std::once_flag once;
    std::call_once(once, [] {
        directory = loadShared();
        // Set after a failed load too; the release pairs with the acquire in sharedIfLoaded.
        sharedBuilt.store(true, std::memory_order_release);
    });
    return directory;
}

// Never starts the load itself: null until it has been done, and null afterwards if it failed.
const PostalCodeDirectory* PostalCodeDirectory::sharedIfLoaded()
{
    if (!sharedBuilt.load(std::memory_order_acquire)) return nullptr;
    const auto& directory = shared();
    return directory ? &*directory : nullptr;
}

void PostalCodeDirectory::preload()
{
    (void)runOnWorker([] { (void)shared(); });
}

// White space is dropped wherever it stands: "75 001" gives "75001", while "7500" gives nothing.
std::optional<QString> PostalCodeDirectory::normalizedPostalCode(const QString& typed)
{
    QString code;
    for (const QChar character : typed) {
        if (!character.isSpace()) code.append(character);
    }
    return isPostalCode(code) ? std::optional<QString>(code) : std::nullopt;
}

QStringList PostalCodeDirectory::townsForPostalCode(const QString& typed) const
{
    const auto code = normalizedPostalCode(typed);
    return code ? towns.value(*code) : QStringList();
}

// Folds accents, case, ligatures, hyphens and apostrophes: "Saint-Étienne" and "st etienne" both
// become "ST ETIENNE".
QString PostalCodeDirectory::townKey(const QString& town)
{
    QString folded;
    for (const QChar character : town.normalized(QString::NormalizationForm_D)) {
        if (character.category() != QChar::Mark_NonSpacing) folded.append(character);
    }
    QString key = folded.normalized(QString::NormalizationForm_C).toLower().toUpper();
    key.replace(QStringLiteral("Œ"), QStringLiteral("OE"));
    key.replace(QStringLiteral("Æ"), QStringLiteral("AE"));
    for (QChar& character : key) {
        if (character == u'-' || character == u'\'' || character == u'\u2019') character = u' ';
    }
    QStringList pieces = key.split(u' ', Qt::SkipEmptyParts);
    // Only whole words are shortened, so "SAINTES" stays as it is.
    for (QString& piece : pieces) {
        if (piece == u"SAINT")
            piece = QStringLiteral("ST");
        else if (piece == u"SAINTE")
            piece = QStringLiteral("STE");
    }
    return pieces.join(u' ');
}

QStringList PostalCodeDirectory::suggestions(const QString& typedTown, const QStringList& towns)
{
    const QString typedKey = townKey(typedTown);
    if (typedKey.isEmpty()) return towns;
    QStringList keys;
    for (const QString& town : towns) {
        const QString key = townKey(town);
        // The town is already typed in full, so nothing is suggested, even if a longer name also
        // contains it.
        if (key == typedKey) return {};
        keys.append(key);
    }
    QStringList matching;
    for (qsizetype i = 0; i < towns.size(); ++i) {
        // `keys` runs parallel to `towns`; a match may start anywhere, so "etienne" finds
        // "Saint-Étienne".
        if (keys[i].contains(typedKey)) matching.append(towns[i]);
    }
    return matching;
}

// Fills in only a blank field, so typed text is never replaced; two or more towns are left to
// needsChoice.
std::optional<QString> PostalCodeDirectory::autoFillTown(const QString& typedTown, const QStringList& towns)
{
    if (towns.size() == 1 && trimmedOfWhiteSpace(typedTown).isEmpty()) return towns.first();
    return std::nullopt;
}

bool PostalCodeDirectory::needsChoice(const QString& typedTown, const QStringList& towns)
{
    return towns.size() >= 2 && trimmedOfWhiteSpace(typedTown).isEmpty();
}

} // namespace tavolin
