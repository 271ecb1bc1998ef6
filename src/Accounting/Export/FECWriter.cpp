/*
 * Turns accounting entries into the tab-separated records of a French FEC file, either as lists of
 * strings through rows() or as Latin-9 bytes through bytes(). Both number the entries from 1 and
 * must keep the column order of zoneNames(), so a change of column in one has to be made in the
 * other and in the header. Free text goes through cleaned(), which splits it into grapheme
 * clusters and passes them to appendCluster() to find a form Latin-9 can hold. bytes() does its
 * work through a RecordWriter, which owns the growing buffer and a cache of cleaned texts for that
 * one call, while transliterators are kept per thread.
 */
#include "Accounting/Books/DayCache.h"
#include "Accounting/Export/FEC.h"
#include "Accounting/Export/Latin9.h"

#include <QHash>
#include <QTextBoundaryFinder>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace tavolin::FEC {

namespace {

// The 18 columns used for both bases, in output order. rows() and bytes() fill zones by position,
// not by name, so the order here has to match theirs.
const QStringList& accrualZones()
{
    static const QStringList names{QStringLiteral("JournalCode"), QStringLiteral("JournalLib"),
        QStringLiteral("EcritureNum"), QStringLiteral("EcritureDate"), QStringLiteral("CompteNum"),
        QStringLiteral("CompteLib"), QStringLiteral("CompAuxNum"), QStringLiteral("CompAuxLib"),
        QStringLiteral("PieceRef"), QStringLiteral("PieceDate"), QStringLiteral("EcritureLib"),
        QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("EcritureLet"),
        QStringLiteral("DateLet"), QStringLiteral("ValidDate"), QStringLiteral("Montantdevise"),
        QStringLiteral("Idevise")};
    return names;
}

// Typographic characters the accountant's software would show as "?", and the two Latin-9
// characters (no-break space, middle dot) that read better as their plain forms.
const QHash<char32_t, QString>& replacements()
{
    // Built once, on first use. appendCluster() looks here before it asks whether Latin-9 can hold
    // a character, which is why the no-break space and the middle dot are replaced although they
    // could be encoded.
    static const QHash<char32_t, QString> table = [] {
        QHash<char32_t, QString> map;
        for (char32_t key : {0x2018, 0x2019, 0x201A, 0x201B, 0x2032, 0x02BC})
            map.insert(key, QStringLiteral("'"));
        for (char32_t key : {0x201C, 0x201D, 0x201E, 0x2033})
            map.insert(key, QStringLiteral("\""));
        for (char32_t key : {0x2010, 0x2011, 0x2012, 0x2013, 0x2014, 0x2015, 0x2212, 0x2022, 0x00B7})
            map.insert(key, QStringLiteral("-"));
        map.insert(0x2026, QStringLiteral("..."));
        map.insert(0x2122, QStringLiteral("(TM)"));
        map.insert(0x2030, QStringLiteral(" pour mille"));
        map.insert(0x2192, QStringLiteral("->"));
        for (char32_t key : {0x00A0, 0x202F, 0x2009, 0x2007, 0x2002, 0x2003})
            map.insert(key, QStringLiteral(" "));
        // Zero-width characters map to an empty string, so they vanish without leaving a "?" or a
        // space.
        for (char32_t key : {0x200B, 0xFEFF})
            map.insert(key, QString());
        return map;
    }();
    return table;
}

// True when the whole cluster is control characters, such as a tab or a CR LF pair. An empty
// cluster would also count.
bool isControl(QStringView cluster)
{
    for (const uint c : cluster.toUcs4())
        if (u_charType(UChar32(c)) != U_CONTROL_CHAR) return false;
    return true;
}

// Emoji and pictographs; the joiners and keycap and tag marks inside an emoji sequence go with them.
bool isPictographic(QStringView cluster)
{
    // Joiners and tag marks alone do not make a pictograph: at least one symbol, emoji or
    // variation selector must be present. One ordinary character, such as a letter, makes the
    // answer false, so text is not dropped along with a mark attached to it.
    bool pictograph = false;
    for (const uint codePoint : cluster.toUcs4()) {
        const auto c = UChar32(codePoint);
        if (u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION) || u_charType(c) == U_OTHER_SYMBOL
            || u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR)) {
            pictograph = true;
            continue;
        }
        if (c == 0x200D || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F)) continue;
        return false;
    }
    return pictograph;
}

// Making a transliterator parses its rules, which costs far more than using it: one per rule set and
// thread (an instance is not to be shared between threads).
icu::Transliterator* transliteratorFor(const char* id)
{
    thread_local std::map<std::string, std::unique_ptr<icu::Transliterator>> made;
    // operator[] leaves a null slot for a new id. If creation fails the slot stays null, so the
    // next call for that id tries again. The map keeps ownership, and callers must not delete the
    // pointer or pass it to another thread.
    std::unique_ptr<icu::Transliterator>& slot = made[id];
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(
            icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
        if (U_FAILURE(status)) slot.reset();
    }
    return slot.get();
}

// Applies one ICU rule set and returns an empty string if its transliterator cannot be made;
// appendCluster() takes empty to mean "no result".
QString transformed(const QString& text, const char* id)
{
    icu::Transliterator* transliterator = transliteratorFor(id);
    if (!transliterator) return {};
    icu::UnicodeString unicode(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
    transliterator->transliterate(unicode);
    // The length is passed because ICU's buffer need not end with a null character.
    return QString(reinterpret_cast<const QChar*>(unicode.getBuffer()), unicode.length());
}

// Decomposes the text, drops the non-spacing marks and composes the rest again: "ő" becomes "o"
// plus U+030B, then "o". The last step matters for scripts such as Hangul, whose syllables the
// decomposition also splits into parts.
QString withoutDiacritics(const QString& text)
{
    QString result;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    for (const uint c : decomposed.toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing) continue;
        // The loop works on code points, so those above U+FFFF must be split back into a surrogate
        // pair.
        if (QChar::requiresSurrogates(c)) {
            result.append(QChar::highSurrogate(c));
            result.append(QChar::lowSurrogate(c));
        } else {
            result.append(QChar(char16_t(c)));
        }
    }
    return result.normalized(QString::NormalizationForm_C);
}

// Appends the best Latin-9 form of one cluster, trying the least lossy first: a fixed replacement,
// the cluster itself, its composed form, the form without accents, then transliteration. The order
// matters, since "é" has to be kept by the encoding tests before accents are stripped.
void appendCluster(QStringView cluster, QString& out)
{
    if (isControl(cluster)) {
        // A tab or line break left in a value would split the record, so it becomes a space. CR LF
        // is one cluster and gives one space.
        out.append(u' ');
        return;
    }
    if (cluster.size() == 1) { // every key is one character of the basic plane
        const auto replacement = replacements().constFind(cluster[0].unicode());
        if (replacement != replacements().cend()) {
            out.append(*replacement);
            return;
        }
    }
    if (Latin9::canEncode(cluster)) {
        out.append(cluster);
        return;
    }
    const QString composed = cluster.toString().normalized(QString::NormalizationForm_C);
    if (Latin9::canEncode(composed)) { // a letter and its accent written apart
        out.append(composed);
        return;
    }
    // Tested only after the encoding checks, so a symbol that Latin-9 holds, such as "©", is kept
    // while an emoji leaves nothing behind.
    if (isPictographic(cluster)) return;
    const QString stripped = withoutDiacritics(composed);
    if (!stripped.isEmpty() && Latin9::canEncode(stripped)) {
        out.append(stripped);
        return;
    }
    // For other scripts: "ω" is romanised to "ō", then loses its macron and becomes "o". If
    // stripping leaves nothing, the romanised form is kept for the next test.
    QString latin = transformed(composed, "Any-Latin");
    if (!latin.isEmpty()) {
        const QString plain = withoutDiacritics(latin);
        if (!plain.isEmpty()) latin = plain;
    }
    if (!latin.isEmpty() && !Latin9::canEncode(latin))
        latin = transformed(latin, "Latin-ASCII"); // "Ł" reads "L"
    // Whatever still cannot be encoded, or could not be transliterated, gives one "?" for the
    // whole cluster rather than one per code point.
    out.append(!latin.isEmpty() && Latin9::canEncode(latin) ? latin : QStringLiteral("?"));
}

// Excludes control characters as well as non-ASCII ones, so text that passes needs no replacement
// at all. Empty text passes.
bool isPlainASCII(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

// Combining marks start at U+0300, and surrogates lie above it too, so text wholly below it can
// skip the slower boundary finder.
bool needsGraphemes(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0300) return true;
    return false;
}

// AAAAMMJJ, "00000000" for no day.
void dateDigits(const QDate& day, char* out)
{
    // Writes exactly eight characters with no terminator, here and below; the caller provides the
    // room.
    if (!day.isValid()) {
        std::memset(out, '0', 8);
        return;
    }
    // The year is kept to four digits so that the number fits in eight: 5 March 2024 gives (2024 *
    // 100 + 3) * 100 + 5 = 20240305. Digits are then written from the right, which also pads short
    // years with zeros.
    int value = day.year() < 0 ? 0 : day.year() % 10000;
    value = (value * 100 + day.month()) * 100 + day.day();
    for (int i = 7; i >= 0; --i, value /= 10)
        out[i] = char('0' + value % 10);
}

constexpr qsizetype maxAmountSize = 24; // sign, 18 digits of units, comma, two of cents

// Writes cents as units, a comma and two decimals, and returns the length without adding a
// terminator. For -1205 the reversed digits are "50,21-", copied out backwards as "-12,05". out
// needs maxAmountSize characters.
qsizetype amountDigits(qint64 cents, char* out)
{
    const bool negative = cents < 0;
    // Negating as unsigned also works for the smallest qint64, whose positive value does not fit
    // in a qint64.
    const quint64 absolute = negative ? quint64(0) - quint64(cents) : quint64(cents);
    char reversed[maxAmountSize];
    qsizetype count = 0;
    const auto rest = int(absolute % 100);
    reversed[count++] = char('0' + rest % 10);
    reversed[count++] = char('0' + rest / 10);
    reversed[count++] = ',';
    quint64 units = absolute / 100;
    // Runs at least once so that amounts under one unit keep their zero: 5 cents gives "0,05".
    do {
        reversed[count++] = char('0' + units % 10);
        units /= 10;
    } while (units != 0);
    if (negative) reversed[count++] = '-';
    for (qsizetype i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    return count;
}

// The records written straight as Latin-9 bytes. Labels, accounts and party names repeat all
// through a year, so each distinct text that needs more than plain ASCII is cleaned once per file.
class RecordWriter {
public:
    RecordWriter(const Calendar& calendar, qsizetype expectedSize)
        : m_days(calendar)
    {
        // The buffer is sized ahead from an estimate, and m_size tells how much of it is really
        // written. A low estimate only costs a reallocation in room().
        m_bytes.resize(expectedSize);
    }

    // A span of bytes already written, to copy into the following records of an entry.
    struct Span {
        // An offset rather than a pointer, because room() may move the buffer while the span is
        // still in use.
        qsizetype start = 0;
        qsizetype size = 0;
    };
    qsizetype position() const { return m_size; }
    Span since(qsizetype start) const { return {start, m_size - start}; }
    void repeat(Span span)
    {
        // room() must come before constData(), since it can reallocate. The span lies before the
        // write position, so source and target do not overlap.
        char* out = room(span.size);
        std::memcpy(out, m_bytes.constData() + span.start, size_t(span.size));
        m_size += span.size;
    }

    void put(char c)
    {
        *room(1) = c;
        ++m_size;
    }
    void putASCII(QLatin1StringView text)
    {
        std::memcpy(room(text.size()), text.data(), size_t(text.size()));
        m_size += text.size();
    }
    // Writes one byte per UTF-16 unit without conversion or cleaning. Callers may pass only
    // characters whose code equals their Latin-9 byte, such as the "é" (0xE9) in "Opérations
    // diverses".
    void putASCII(const QString& text)
    {
        char* out = room(text.size());
        for (const QChar c : text)
            *out++ = char(c.unicode());
        m_size += text.size();
    }
    void putNumber(quint64 number)
    {
        // Twenty digits are enough for the largest quint64.
        char reversed[20];
        qsizetype count = 0;
        do {
            reversed[count++] = char('0' + number % 10);
            number /= 10;
        } while (number != 0);
        char* out = room(count);
        for (qsizetype i = 0; i < count; ++i)
            out[i] = reversed[count - 1 - i];
        m_size += count;
    }
    void putDate(const Instant& instant)
    {
        dateDigits(m_days.day(instant), room(8));
        m_size += 8;
    }
    // Reserves the longest possible amount but advances only by the length written.
    void putAmount(qint64 cents) { m_size += amountDigits(cents, room(maxAmountSize)); }

    // What cleaned() makes of the text, in Latin-9.
    void putCleaned(const QString& text)
    {
        // Printable ASCII needs only its spaces collapsed, done here as the bytes are copied.
        char* const start = room(text.size());
        char* out = start;
        bool space = false; // a space waits for the next word
        for (const QChar c : text) {
            const char16_t unit = c.unicode();
            if (unit < 0x20 || unit > 0x7E) {
                // m_size has not moved yet, so the bytes copied so far are simply overwritten by
                // the full cleaning, which starts again from the beginning of the text.
                putCleanedOnce(text);
                return;
            }
            if (unit == u' ') {
                // A space is only noted, and written when a word follows. Leading and trailing
                // spaces thus disappear and runs shrink to one: "  a  b " gives "a b". The output
                // is never longer than the input, so the room taken above is enough.
                space = out != start;
                continue;
            }
            if (space) *out++ = ' ';
            space = false;
            *out++ = char(unit);
        }
        m_size += out - start;
    }

    // Cuts the unused end of the buffer and moves it out. Call it last: m_size is not reset, so
    // the writer cannot be used again.
    QByteArray take()
    {
        m_bytes.resize(m_size);
        return std::move(m_bytes);
    }

private:
    // Returns the write position with at least size bytes available, but does not advance m_size;
    // the caller does that after writing. The pointer holds only until the next call, which may
    // reallocate. Doubling keeps the number of reallocations low.
    char* room(qsizetype size)
    {
        if (m_size + size > m_bytes.size()) m_bytes.resize(std::max(m_bytes.size() * 2, m_size + size));
        return m_bytes.data() + m_size;
    }
    void putCleanedOnce(const QString& text)
    {
        auto found = m_cleaned.constFind(text);
        // Keyed by the raw text and holding the encoded bytes, so a repeated label costs one
        // lookup and one copy.
        if (found == m_cleaned.cend()) found = m_cleaned.insert(text, Latin9::encodeLossy(cleaned(text)));
        std::memcpy(room(found->size()), found->constData(), size_t(found->size()));
        m_size += found->size();
    }

    Accounting::DayCache m_days;
    QHash<QString, QByteArray> m_cleaned;
    QByteArray m_bytes;
    // Bytes written so far; m_bytes.size() is the allocated length and is usually larger until
    // take().
    qsizetype m_size = 0;
};

} // namespace

// The cash basis adds four payment columns after the common 18. The lists are static, so the
// returned reference stays valid.
const QStringList& zoneNames(AccountingBasis basis)
{
    static const QStringList cashZones = accrualZones()
        + QStringList{QStringLiteral("DateRglt"), QStringLiteral("ModeRglt"), QStringLiteral("NatOp"),
            QStringLiteral("IdClient")};
    return basis == AccountingBasis::cash ? cashZones : accrualZones();
}

QString journalTitle(Accounting::Journal journal)
{
    switch (journal) {
    case Accounting::Journal::sales:
        return QStringLiteral("Ventes");
    case Accounting::Journal::purchases:
        return QStringLiteral("Achats");
    case Accounting::Journal::bank:
        return QStringLiteral("Banque");
    case Accounting::Journal::cash:
        return QStringLiteral("Caisse");
    case Accounting::Journal::miscellaneous:
        return QStringLiteral("Opérations diverses");
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new journal is not handled.
    return {};
}

QString settlementCode(PaymentMethod method)
{
    switch (method) {
    case PaymentMethod::transfer:
        return QStringLiteral("VIR");
    case PaymentMethod::directDebit:
        return QStringLiteral("PRLV");
    case PaymentMethod::card:
        return QStringLiteral("CB");
    case PaymentMethod::cheque:
        return QStringLiteral("CHQ");
    case PaymentMethod::cash:
        return QStringLiteral("ESP");
    case PaymentMethod::paypal:
        return QStringLiteral("PAYPAL");
    case PaymentMethod::stripe:
        return QStringLiteral("STRIPE");
    case PaymentMethod::appStore:
        return QStringLiteral("APPSTORE");
    case PaymentMethod::other:
        return QStringLiteral("AUTRE");
    case PaymentMethod::offset:
        return QStringLiteral("IMPUT");
    }
    return {};
}

QString date(const Instant& instant, const Calendar& calendar)
{
    char digits[8];
    dateDigits(calendar.day(instant), digits);
    return QString::fromLatin1(digits, 8);
}

QString amount(qint64 cents)
{
    char digits[maxAmountSize];
    return QString::fromLatin1(digits, amountDigits(cents, digits));
}

// Makes text encodable without touching its spacing, so the result may hold double, leading or
// trailing spaces; cleaned() removes those.
QString sanitize(const QString& text)
{
    if (isPlainASCII(text)) return text;
    QString out;
    out.reserve(text.size());
    if (!needsGraphemes(text)) {
        // Every character is one code point here; only CR LF makes a two-character cluster.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
            appendCluster(QStringView(text).mid(i, length), out);
            // Skips the LF that was already taken together with its CR.
            i += length - 1;
        }
        return out;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // The finder starts at position 0, so the first boundary it returns is the end of the first
    // cluster, and the last one is the end of the text.
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        appendCluster(QStringView(text).mid(start, end - start), out);
        start = end;
    }
    return out;
}

// Collapsing must follow sanitize(), because replacements can create spaces: "5 ‰" first becomes
// "5  pour mille" with two spaces, then "5 pour mille". RecordWriter::putCleaned() has a shortcut
// for plain ASCII that must give the same result.
QString cleaned(const QString& text)
{
    const QString sanitized = sanitize(text);
    if (!sanitized.startsWith(u' ') && !sanitized.endsWith(u' ') && !sanitized.contains(u"  "))
        return sanitized;
    return sanitized.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

bool isLatin9(QStringView text)
{
    return Latin9::canEncode(text);
}

// Keeps only the ASCII digits of the number, so "123 456 789" closing on 31 December 2024 gives
// "123456789FEC20241231.txt".
QString fileName(const QString& siren, const Instant& closing, const Calendar& calendar)
{
    QString digits;
    for (const QChar c : siren)
        if (c >= u'0' && c <= u'9') digits.append(c);
    return digits + u"FEC" + date(closing, calendar) + u".txt";
}

QList<QStringList> rows(
    const QList<Accounting::Entry>& entries, AccountingBasis basis, const Calendar& calendar)
{
    const bool cash = basis == AccountingBasis::cash;
    QList<QStringList> records;
    qsizetype number = 0;
    for (const auto& entry : entries) {
        // One number per entry, shared by all its lines. An entry without lines gives no record
        // but still uses its number, as in bytes().
        ++number;
        const QString code = rawValue(entry.journal);
        const QString title = journalTitle(entry.journal);
        const QString numberText = QString::number(number);
        const QString entryDate = date(entry.date, calendar);
        const QString pieceRef = cleaned(entry.pieceRef);
        const QString pieceDate = date(entry.pieceDate, calendar);
        const QString validDate = date(entry.validatedAt, calendar);
        QStringList cashZones;
        // These four zones belong to the entry, so they are computed once and repeated on each of
        // its lines. A missing payment date or method leaves an empty zone, which keeps the later
        // columns in place.
        if (cash)
            cashZones = {entry.paymentDate ? date(*entry.paymentDate, calendar) : QString(),
                entry.paymentMethod ? settlementCode(*entry.paymentMethod) : QString(), cleaned(entry.nature),
                cleaned(entry.clientID)};
        for (const auto& line : entry.lines) {
            QStringList zones;
            zones.reserve(cash ? 22 : 18);
            // Some zones depend on others: the auxiliary label needs an auxiliary number, the
            // lettering date needs a letter, and the currency code needs a currency amount. A line
            // without its own label takes the entry's.
            zones << code << title << numberText << entryDate << cleaned(line.account.number)
                  << cleaned(line.account.label) << cleaned(line.auxNumber)
                  << (line.auxNumber.isEmpty() ? QString() : cleaned(line.auxLabel)) << pieceRef << pieceDate
                  << cleaned(line.label.isEmpty() ? entry.label : line.label) << amount(line.debitCents)
                  << amount(line.creditCents) << cleaned(line.letter)
                  << (!line.letter.isEmpty() && line.letterDate ? date(*line.letterDate, calendar)
                                                                : QString())
                  << validDate << (line.currencyCents ? amount(*line.currencyCents) : QString())
                  << (line.currencyCents ? cleaned(line.currency) : QString());
            if (cash) zones << cashZones;
            records.append(std::move(zones));
        }
    }
    return records;
}

// Builds the same records as rows(), preceded by the header, but writes them straight into one
// buffer instead of creating a string per zone. Each record, the header included, ends with CR LF.
QByteArray bytes(const QList<Accounting::Entry>& entries, AccountingBasis basis, const Calendar& calendar)
{
    const bool cash = basis == AccountingBasis::cash;
    qsizetype lineCount = 0;
    for (const auto& entry : entries)
        lineCount += entry.lines.size();
    // A rough size per line to avoid most reallocations; the buffer still grows if the texts are
    // longer.
    RecordWriter out(calendar, 256 + lineCount * (cash ? 160 : 130));
    out.putASCII(zoneNames(basis).join(u'\t'));
    out.putASCII(QLatin1StringView("\r\n"));
    quint64 number = 0;
    for (const auto& entry : entries) {
        ++number;
        // The zones an entry's records share are written with its first record, then copied.
        RecordWriter::Span head, piece, valid, cashZones;
        // Spans are filled while the first line is written and read on the following ones, so
        // first may change only at the end of a line. A span must not be repeated before it has
        // been set.
        bool first = true;
        for (const auto& line : entry.lines) {
            if (first) {
                const qsizetype start = out.position();
                out.putASCII(rawValue(entry.journal));
                out.put('\t');
                out.putASCII(journalTitle(entry.journal));
                out.put('\t');
                out.putNumber(number);
                out.put('\t');
                out.putDate(entry.date);
                out.put('\t');
                // The head, piece and valid spans include their closing tab, so no separator is
                // written after repeat().
                head = out.since(start);
            } else {
                out.repeat(head);
            }
            out.putCleaned(line.account.number);
            out.put('\t');
            out.putCleaned(line.account.label);
            out.put('\t');
            out.putCleaned(line.auxNumber);
            out.put('\t');
            if (!line.auxNumber.isEmpty()) out.putCleaned(line.auxLabel);
            out.put('\t');
            if (first) {
                const qsizetype start = out.position();
                out.putCleaned(entry.pieceRef);
                out.put('\t');
                out.putDate(entry.pieceDate);
                out.put('\t');
                piece = out.since(start);
            } else {
                out.repeat(piece);
            }
            out.putCleaned(line.label.isEmpty() ? entry.label : line.label);
            out.put('\t');
            out.putAmount(line.debitCents);
            out.put('\t');
            out.putAmount(line.creditCents);
            out.put('\t');
            out.putCleaned(line.letter);
            out.put('\t');
            if (!line.letter.isEmpty() && line.letterDate) out.putDate(*line.letterDate);
            out.put('\t');
            if (first) {
                const qsizetype start = out.position();
                out.putDate(entry.validatedAt);
                out.put('\t');
                valid = out.since(start);
            } else {
                out.repeat(valid);
            }
            if (line.currencyCents) out.putAmount(*line.currencyCents);
            out.put('\t');
            if (line.currencyCents) out.putCleaned(line.currency);
            if (cash) {
                if (first) {
                    const qsizetype start = out.position();
                    // The common zones end without a tab, so this span starts with one and has
                    // none at its end, where CR LF follows.
                    out.put('\t');
                    if (entry.paymentDate) out.putDate(*entry.paymentDate);
                    out.put('\t');
                    if (entry.paymentMethod) out.putASCII(settlementCode(*entry.paymentMethod));
                    out.put('\t');
                    out.putCleaned(entry.nature);
                    out.put('\t');
                    out.putCleaned(entry.clientID);
                    cashZones = out.since(start);
                } else {
                    out.repeat(cashZones);
                }
            }
            out.putASCII(QLatin1StringView("\r\n"));
            first = false;
        }
    }
    return out.take();
}

// Decodes the finished bytes rather than joining rows(), so the text shows replacements and losses
// exactly as the file has them.
QString text(const QList<Accounting::Entry>& entries, AccountingBasis basis, const Calendar& calendar)
{
    return Latin9::decode(bytes(entries, basis, calendar));
}

} // namespace tavolin::FEC
