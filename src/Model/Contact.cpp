/*
 * Gives a contact its journal and turns its free texts into what a screen can show or open: a
 * display name, initials, and telephone or mail links. The notes are read from the inverse side of
 * the relation and sorted in a separate list. The static functions work on the text they are given
 * and touch no contact; the two link builders return nothing when the text does not qualify.
 */
#include "Model/Contact.h"

#include "Foundation/Localization.h"
#include "Model/ContactNote.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace tavolin {

Contact::Contact(const QString& name, const QString& organization, const QString& category)
    : Entity(staticKind)
{
    setName(name);
    setOrganization(organization);
    setCategory(category);
}

Contact::Contact(Materializing tag)
    : Entity(staticKind, tag)
{ }

QList<ContactNote*> Contact::notes() const
{
    return downcast<ContactNote>(inverseAt(int(Property::notes)));
}

namespace {

// Spaces, tabs and the other Unicode space separators; line breaks stay.
bool isSpace(QChar character)
{
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

QString trimmedSpaces(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Both loops stop when the ends meet, so a text made only of spaces gives an empty string.
    while (start < end && isSpace(text.at(start)))
        ++start;
    while (end > start && isSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

bool startsWithCapitalOrDigit(const QString& word)
{
    // Decoding to full code points keeps a capital stored as a surrogate pair whole; an empty word
    // reads as 0.
    const char32_t first = QStringView(word).toUcs4().value(0);
    if (QChar::isNumber(first) || QChar::isUpper(first)) return true;
    // Also accepts characters outside the uppercase category that have a lowercase form, such as
    // Ⓐ. Scripts without case fail the second test.
    return QChar::toUpper(first) == first && QChar::toLower(first) != first;
}

QString firstGrapheme(const QString& word)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    // An "É" stored as E plus a combining accent is one grapheme, so the accent stays with its
    // letter.
    const qsizetype end = finder.toNextBoundary();
    return word.left(end > 0 ? end : word.size());
}

} // namespace

QString Contact::displayName() const
{
    const QString trimmed = trimmedSpaces(name());
    if (!trimmed.isEmpty()) return trimmed;
    const QString organizationName = organization();
    if (!organizationName.isEmpty()) return organizationName;
    return L("Sans nom");
}

QList<ContactNote*> Contact::sortedNotes() const
{
    QList<ContactNote*> journal = notes();
    // Swapping the operands puts the latest date first while keeping the strict comparison that
    // sorting requires.
    std::stable_sort(journal.begin(), journal.end(),
        [](const ContactNote* a, const ContactNote* b) { return b->date() < a->date(); });
    return journal;
}

QString Contact::initials(const QString& name)
{
    static const QRegularExpression separators(QStringLiteral("[ \\-']"));
    QString result;
    int taken = 0;
    for (const QString& word : name.split(separators, Qt::SkipEmptyParts)) {
        if (taken == 2) break;
        // Skipped words do not use up one of the two places: "Marie de l'Isle" splits into Marie,
        // de, l and Isle, and gives "MI".
        if (!startsWithCapitalOrDigit(word)) continue;
        result += firstGrapheme(word);
        ++taken;
    }
    return result.toUpper();
}

std::optional<QUrl> Contact::phoneURL(const QString& number)
{
    QList<char32_t> kept;
    for (char32_t character : QStringView(number).toUcs4()) {
        if (character == U'+' || QChar::isNumber(character)) kept.append(character);
    }
    // The plus signs count towards the three. This test also guarantees that begin() + 1 below is
    // a valid position.
    if (kept.size() < 3) return std::nullopt;
    // After a leading plus the others are dropped, so "+33+12" becomes "+3312".
    if (kept.first() == U'+') kept.erase(std::remove(kept.begin() + 1, kept.end(), U'+'), kept.end());
    const QUrl url(QStringLiteral("tel:") + QString::fromUcs4(kept.constData(), kept.size()));
    if (!url.isValid()) return std::nullopt;
    return url;
}

std::optional<QUrl> Contact::emailURL(const QString& address)
{
    static const QRegularExpression shape(
        QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"), QRegularExpression::UseUnicodePropertiesOption);
    const QString trimmed = trimmedSpaces(address);
    if (!shape.match(trimmed).hasMatch()) return std::nullopt;
    // Everything but unreserved characters and "@" is percent-encoded, so "?subject=", "&cc=" or "#"
    // stored in the address stay part of the address instead of adding mailto parameters.
    const QByteArray encoded = QUrl::toPercentEncoding(trimmed, "@!$'*+/=^_`{|}~");
    // Strict mode makes a malformed address invalid instead of repairing it.
    const QUrl url = QUrl::fromEncoded("mailto:" + encoded, QUrl::StrictMode);
    if (!url.isValid() || url.hasQuery() || url.hasFragment()) return std::nullopt;
    return url;
}

} // namespace tavolin
