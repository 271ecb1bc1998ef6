/*
 * Turns party names into keys for comparison and into unique codes for auxiliary accounts. Folding
 * keeps all the words of a name, while stemming writes it in Latin capitals, drops legal forms and
 * cuts the rest to 8 characters. partyCodes then keeps one party per key, orders them by age and
 * numbers the stems that collide. The ICU transforms are shared by the whole process, so each one
 * guards its own creation and use; pure ASCII names bypass them.
 */
#include "Accounting/Books/PartyCodes.h"

#include <QSet>
#include <algorithm>
#include <memory>
#include <mutex>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

namespace tavolin::Accounting {

namespace {

// One ICU transform, made on first use and shared; ICU transforms are not safe to run concurrently.
class Transform {
public:
    explicit Transform(const char* id)
        : m_id(id)
    { }

    // The transformed text; the text itself when the transform is unavailable.
    QString apply(const QString& text)
    {
        // Creation is tried once: after a failure the pointer stays empty, and later calls return
        // their text unchanged instead of trying again.
        std::call_once(m_once, [this] {
            UErrorCode status = U_ZERO_ERROR;
            m_transliterator.reset(icu::Transliterator::createInstance(
                icu::UnicodeString::fromUTF8(m_id), UTRANS_FORWARD, status));
            if (U_FAILURE(status)) m_transliterator.reset();
        });
        if (!m_transliterator) return text;
        icu::UnicodeString unicode(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
        {
            // The lock covers the transform alone, since the string it works on is local to the
            // call.
            const std::lock_guard guard(m_lock);
            m_transliterator->transliterate(unicode);
        }
        return QString(reinterpret_cast<const QChar*>(unicode.getBuffer()), unicode.length());
    }

private:
    const char* m_id;
    std::once_flag m_once;
    std::mutex m_lock;
    std::unique_ptr<icu::Transliterator> m_transliterator;
};

// Full-width and half-width forms made ordinary ("Ａ" is "A").
Transform& widths()
{
    // The filter limits NFKC to wide and narrow forms, so other compatibility characters such as
    // "²" are not rewritten.
    static Transform transform("[[:dt=Wide:][:dt=Narrow:]] NFKC");
    return transform;
}

Transform& anyLatin()
{
    static Transform transform("Any-Latin");
    return transform;
}

Transform& latinASCII()
{
    static Transform transform("Latin-ASCII");
    return transform;
}

bool isASCII(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Whether some letter is written in another script than the Latin one.
bool needsLatin(const QString& text)
{
    for (const char32_t codePoint : text.toUcs4()) {
        // The blocks below U+0250 hold Latin letters and common signs, so they need no script
        // lookup.
        if (codePoint < 0x250) continue;
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(UChar32(codePoint), &status);
        // Punctuation and combining marks count as common or inherited, so they do not call for a
        // transliteration by themselves.
        if (U_SUCCESS(status) && script != USCRIPT_LATIN && script != USCRIPT_COMMON
            && script != USCRIPT_INHERITED)
            return true;
    }
    return false;
}

// Decomposed, the combining marks dropped, composed again: "é" is "e".
QString withoutAccents(const QString& text)
{
    QString decomposed = text.normalized(QString::NormalizationForm_D);
    // Composing again afterwards also restores what decomposition split without any accent, such
    // as Korean syllables.
    decomposed.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return decomposed.normalized(QString::NormalizationForm_C);
}

const QSet<QString>& legalFormWords()
{
    // Words are looked up once accents are gone and the text is in capitals, so "Société" matches
    // SOCIETE; a new entry must be written the same way.
    static const QSet<QString> words{QStringLiteral("SARL"), QStringLiteral("SAS"), QStringLiteral("SASU"),
        QStringLiteral("EURL"), QStringLiteral("SA"), QStringLiteral("EI"), QStringLiteral("SCI"),
        QStringLiteral("SNC"), QStringLiteral("SELARL"), QStringLiteral("SELAS"), QStringLiteral("SCP"),
        QStringLiteral("EIRL"), QStringLiteral("STE"), QStringLiteral("SOCIETE")};
    return words;
}

} // namespace

QString foldedPartyName(const QString& name)
{
    QString folded;
    // On ASCII text lower case and case folding agree, so this shortcut gives the same result as
    // the long path.
    if (isASCII(name)) {
        folded = name.toLower();
    } else {
        const QString plain = withoutAccents(widths().apply(name));
        icu::UnicodeString unicode(reinterpret_cast<const char16_t*>(plain.utf16()), int32_t(plain.size()));
        // Folding can lengthen the text: "Straße" becomes "strasse", the same as the fold of
        // "STRASSE".
        unicode.foldCase();
        folded = QString(reinterpret_cast<const QChar*>(unicode.getBuffer()), unicode.length());
    }
    QString joined;
    joined.reserve(folded.size());
    bool space = false;
    for (const QChar c : std::as_const(folded)) {
        if (c.isSpace()) {
            space = true;
            continue;
        }
        // A run of white space is written as one space, and only once a character follows it. This
        // drops leading and trailing space, and a name of white space alone gives an empty text.
        if (space && !joined.isEmpty()) joined.append(u' ');
        space = false;
        joined.append(c);
    }
    return joined;
}

QString partyCodeStem(const QString& name)
{
    QString text = name;
    if (!isASCII(text)) {
        if (needsLatin(text)) {
            // Transliteration comes before the removal of accents because its Latin result can
            // carry some. An empty result is ignored and the name goes on as it was.
            const QString latin = anyLatin().apply(text);
            if (!latin.isEmpty()) text = latin;
        }
        const QString plain = withoutAccents(text);
        if (!plain.isEmpty()) text = plain;
        // These ligatures have no decomposition, so removing the accents leaves them whole.
        text.replace(u'œ', QStringLiteral("oe")).replace(u'Œ', QStringLiteral("OE"));
        text.replace(u'æ', QStringLiteral("ae")).replace(u'Æ', QStringLiteral("AE"));
        // The codes go into a Latin-9 file: "Ø" and "Ł" become "O" and "L".
        if (!isASCII(text)) text = latinASCII().apply(text);
    }
    text = text.toUpper();

    QStringList words;
    QString word;
    for (const char32_t codePoint : text.toUcs4()) {
        // Any other character ends the word: "Dupont-Durand" gives DUPONT and DURAND, joined again
        // without a separator and cut to "DUPONTDU".
        if (QChar::isLetterOrNumber(codePoint)) {
            word.append(QString::fromUcs4(&codePoint, 1));
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty()) words.append(word);
    QStringList kept;
    for (const QString& candidate : std::as_const(words)) {
        if (!legalFormWords().contains(candidate)) kept.append(candidate);
    }
    // A name made only of legal forms, such as "SAS", keeps its words rather than falling back to
    // "DIVERS".
    const QString joined = (kept.isEmpty() ? words : kept).join(QString());
    if (joined.isEmpty()) return QStringLiteral("DIVERS");
    // The cut counts code points, so a character stored as a surrogate pair is not split.
    const QList<uint> codePoints = joined.toUcs4();
    return codePoints.size() <= 8
        ? joined
        : QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), 8);
}

QHash<QString, QString> partyCodes(const QList<Party>& parties, const QString& prefix)
{
    // One party per key: the first met, unless a later one appeared strictly earlier.
    QHash<QString, qsizetype> indexByKey;
    // These point into the caller's list, which must stay unchanged until the codes are built;
    // sorting moves only the pointers.
    QList<const Party*> kept;
    for (const Party& party : parties) {
        const auto found = indexByKey.constFind(party.key);
        if (found == indexByKey.cend()) {
            indexByKey.insert(party.key, kept.size());
            kept.append(&party);
        } else if (party.since < kept.at(*found)->since) {
            kept[*found] = &party;
        }
    }
    // The kept parties have distinct keys, so the tie-break leaves a single possible order and the
    // same codes on each run.
    std::sort(kept.begin(), kept.end(), [](const Party* a, const Party* b) {
        if (a->since != b->since) return a->since < b->since;
        return a->key < b->key;
    });

    QHash<QString, QString> codes;
    codes.reserve(kept.size());
    QSet<QString> taken;
    // A taken code stays taken: each stem goes on from the suffix it last gave.
    QHash<QString, qint64> nextSuffix;
    for (const Party* party : std::as_const(kept)) {
        const QString base = prefix + partyCodeStem(party->name);
        QString code = base;
        // With prefix "F", three parties of stem EDF get FEDF, FEDF2 and FEDF3. The loop also
        // steps over a code that another stem took plain: if a party named EDF2 already holds
        // FEDF2, the second EDF gets FEDF3.
        if (taken.contains(code)) {
            qint64& suffix = nextSuffix[base];
            suffix = std::max<qint64>(suffix, 2);
            do {
                code = base + QString::number(suffix++);
            } while (taken.contains(code));
        }
        taken.insert(code);
        codes.insert(party->key, code);
    }
    return codes;
}

} // namespace tavolin::Accounting
