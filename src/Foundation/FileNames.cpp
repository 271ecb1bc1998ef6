#include "Foundation/FileNames.h"

#include "Foundation/Trimming.h"

#include <QTextBoundaryFinder>
#include <string_view>

namespace tavolin::FileNames {

namespace {

// What NTFS and exFAT refuse in a name, besides control characters.
bool isRefused(char32_t c)
{
    static constexpr std::u16string_view refused = u"<>:\"/\\|?*";
    return c < 0x80 && refused.find(char16_t(c)) != std::u16string_view::npos;
}

bool isBreaking(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

// The characters made safe, runs of white space one space, no dot or space at either end.
QString cleaned(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool space = false;
    for (const char32_t c : text.toUcs4()) {
        if (isBreaking(c) || QChar::isSpace(c)) {
            space = true;
            continue;
        }
        if (QChar::category(c) == QChar::Other_Surrogate) continue; // half a pair: no UTF-8 form
        if (space && !out.isEmpty()) out.append(u' ');
        space = false;
        if (isRefused(c)) {
            out.append(u'-');
        } else if (QChar::requiresSurrogates(c)) {
            out.append(QChar::highSurrogate(c));
            out.append(QChar::lowSurrogate(c));
        } else {
            out.append(QChar(char16_t(c)));
        }
    }
    qsizetype start = 0;
    while (start < out.size() && (out[start] == u'.' || out[start] == u' '))
        ++start;
    qsizetype end = out.size();
    while (end > start && (out[end - 1] == u'.' || out[end - 1] == u' '))
        --end;
    return out.sliced(start, end - start);
}

// Windows refuses these as the part before the first dot, whatever the case and extension.
bool isReserved(const QString& stem)
{
    const QString base = trimmedWhitespace(stem.section(u'.', 0, 0)).toUpper();
    if (base == u"CON" || base == u"PRN" || base == u"AUX" || base == u"NUL") return true;
    return base.size() == 4 && (base.startsWith(u"COM") || base.startsWith(u"LPT")) && base[3] >= u'1'
        && base[3] <= u'9';
}

qsizetype utf8Size(const QString& text)
{
    qsizetype bytes = 0;
    for (const char32_t c : text.toUcs4())
        bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    return bytes;
}

// The longest start of the text that fits in `bytes`, cut between two user-perceived characters.
QString cutToBytes(const QString& text, qsizetype bytes)
{
    if (utf8Size(text) <= bytes) return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype used = 0;
    for (qsizetype start = 0; finder.toNextBoundary() != -1;) {
        const qsizetype end = finder.position();
        const qsizetype size = utf8Size(text.sliced(start, end - start));
        if (used + size > bytes) break;
        used += size;
        kept = end;
        start = end;
    }
    return text.first(kept);
}

// The position of the dot before an extension: a short last part without spaces.
qsizetype extensionDot(const QString& fileName)
{
    constexpr qsizetype longestExtension = 10;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= 0 || dot == fileName.size() - 1 || fileName.size() - dot - 1 > longestExtension) return -1;
    for (qsizetype i = dot + 1; i < fileName.size(); ++i)
        if (fileName[i].isSpace()) return -1;
    return dot;
}

} // namespace

QString portable(const QString& stem, const QString& extension, const QString& suffix)
{
    QString ext = cleaned(extension);
    QString base = cleaned(stem);
    if (isReserved(base)) base.insert(base.section(u'.', 0, 0).size(), u'_');
    const qsizetype fixed = utf8Size(suffix) + (ext.isEmpty() ? 0 : 1 + utf8Size(ext));
    if (utf8Size(base) + fixed > maxBytes) {
        // An extension that leaves no room for a name is cut too; the name keeps at least a character.
        if (fixed > maxBytes - 8) ext = cleaned(cutToBytes(ext, maxBytes - 8 - utf8Size(suffix) - 1));
        const qsizetype room = maxBytes - utf8Size(suffix) - (ext.isEmpty() ? 0 : 1 + utf8Size(ext));
        base = cleaned(cutToBytes(base, room));
    }
    if (base.isEmpty()) base = QStringLiteral("-");
    if (ext.isEmpty()) return base + suffix;
    return base + suffix + u'.' + ext;
}

QString portable(const QString& fileName)
{
    const qsizetype dot = extensionDot(fileName);
    if (dot < 0) return portable(fileName, {});
    return portable(fileName.first(dot), fileName.sliced(dot + 1));
}

QString collisionKey(const QString& fileName)
{
    return fileName.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString UniqueNames::take(const QString& stem, const QString& extension)
{
    QString name = portable(stem, extension);
    for (int number = 2; m_keys.contains(collisionKey(name)); ++number)
        name = portable(stem, extension, u'-' + QString::number(number));
    m_keys.insert(collisionKey(name));
    return name;
}

QString UniqueNames::take(const QString& fileName)
{
    const qsizetype dot = extensionDot(fileName);
    if (dot < 0) return take(fileName, {});
    return take(fileName.first(dot), fileName.sliced(dot + 1));
}

} // namespace tavolin::FileNames
