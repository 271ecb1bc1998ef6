/*
 * Builds the keys under which bank texts are compared, and trims them. Folding comes first and
 * both reduced keys filter its result, so a change to the folding also changes those keys. The
 * functions share no state and leave their argument untouched.
 */
#include "Accounting/Bank/BankText.h"

#include "Foundation/Trimming.h"

namespace tavolin::BankText {

namespace {

bool isBlank(QChar character)
{
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

// Filters after folding, so an accented letter arrives here as its plain letter and is kept:
// "Prélèvement 12" gives "prelevement" for letters only.
template <typename Keep> QString foldedKeeping(const QString& text, Keep keep)
{
    const QString source = folded(text);
    QString result;
    result.reserve(source.size());
    for (const QChar character : source)
        if (keep(character)) result.append(character);
    return result;
}

} // namespace

QString folded(const QString& text)
{
    bool ascii = true;
    for (const QChar character : text) {
        if (character.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    // Plain ASCII has no accents to strip, so the costly normalization is skipped.
    if (ascii) return text.toLower();
    // Accents are the combining marks of the canonical decomposition.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar character : decomposed)
        if (character.category() != QChar::Mark_NonSpacing) kept.append(character);
    // Recomposes what the decomposition split without being an accent, such as Korean syllables.
    return kept.normalized(QString::NormalizationForm_C).toCaseFolded().toLower();
}

QString letters(const QString& text)
{
    return foldedKeeping(text, [](QChar character) { return character.isLetter(); });
}

QString lettersAndDigits(const QString& text)
{
    return foldedKeeping(text, [](QChar character) { return character.isLetterOrNumber(); });
}

QString trimmedBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    // A text of blanks only ends with start equal to end and gives an empty string.
    return start == 0 && end == text.size() ? text : text.mid(start, end - start);
}

QString trimmedWhitespace(const QString& text)
{
    return tavolin::trimmedWhitespace(text);
}

} // namespace tavolin::BankText
