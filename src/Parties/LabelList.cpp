/*
 * Edits work on a copy and return it; a refused edit returns the list as given, with no other sign
 * of refusal. Adding and renaming trim the new text before comparing and storing it, while labels
 * already listed are compared as they stand.
 */
#include "Parties/LabelList.h"

#include "Foundation/Trimming.h"

namespace tavolin {

namespace {
// Letter case is ignored; accents and every other mark count. No locale.
bool sameLabel(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

bool isNewUniqueLabel(const QString& text, const QStringList& labels)
{
    const QString trimmed = trimmedWhitespace(text);
    if (trimmed.isEmpty()) return false;
    return std::none_of(
        labels.begin(), labels.end(), [&](const QString& label) { return sameLabel(label, trimmed); });
}

QStringList addingLabel(const QString& text, const QStringList& labels)
{
    if (!isNewUniqueLabel(text, labels)) return labels;
    QStringList result = labels;
    result.append(trimmedWhitespace(text));
    return result;
}

QStringList replacingLabel(qsizetype index, const QString& text, const QStringList& labels)
{
    const QString trimmed = trimmedWhitespace(text);
    if (index < 0 || index >= labels.size() || trimmed.isEmpty()) return labels;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // The label's own place is skipped, so "devis" can be renamed "Devis" while a match
        // elsewhere still refuses.
        if (i != index && sameLabel(labels[i], trimmed)) return labels;
    }
    QStringList result = labels;
    result[index] = trimmed;
    return result;
}

QStringList movingLabel(qsizetype index, qsizetype offset, const QStringList& labels)
{
    const qsizetype target = index + offset;
    if (index < 0 || index >= labels.size() || target < 0 || target >= labels.size()) return labels;
    QStringList result = labels;
    // Exchanges two labels without shifting those between: index 0 with offset 2 turns A, B, C
    // into C, B, A.
    result.swapItemsAt(index, target);
    return result;
}

} // namespace tavolin
