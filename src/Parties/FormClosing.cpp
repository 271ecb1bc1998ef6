/*
 * Picks a closing form's outcome, with blankness tested before the record's origin.
 */
#include "Parties/FormClosing.h"

namespace tavolin {

FormClosing formClosing(bool createdByThisOpening, bool isBlank, bool hasDependants)
{
    if (!isBlank) return FormClosing::keepRecord;
    if (createdByThisOpening && !hasDependants) return FormClosing::deleteRecord;
    return FormClosing::showMissing;
}

QString trimmedOfSpaces(const QString& text)
{
    // A tab is a control character in Unicode, not a space separator, so it needs its own test;
    // line feeds match neither.
    const auto isSpace = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpace(text[start]))
        ++start;
    while (end > start && isSpace(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

} // namespace tavolin
