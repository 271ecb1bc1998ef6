// The contacts directory's logic: the category pills, the search, the order (favourites first) and the
// texts of a row. Contacts are anything with the Contact getters, by pointer or by value; their notes
// are read through notes() and each note's text().
#pragma once

#include "Foundation/AppLanguage.h"
#include "Parties/EntityAccess.h"

#include <QCollator>
#include <QList>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace tavolin::ContactDirectory {

// The distinct non-empty categories (exact text, nothing trimmed), in the current language's order.
template <typename Contact> QStringList categories(const QList<Contact>& contacts)
{
    QStringList result;
    QSet<QString> seen;
    for (const Contact& item : contacts) {
        const QString category = entityOf(item).category();
        if (!category.isEmpty() && !seen.contains(category)) {
            seen.insert(category);
            result.append(category);
        }
    }
    QCollator collator(AppLanguage::current().locale());
    std::stable_sort(result.begin(), result.end(),
        [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return result;
}

// Case is ignored, accents count; the search text is used as typed.
bool containsSearch(const QString& field, const QString& search);

template <typename Contact> bool matchesSearch(const Contact& item, const QString& search)
{
    if (search.isEmpty()) return true;
    const auto& c = entityOf(item);
    for (const QString& field :
        {c.name(), c.organization(), c.role(), c.category(), c.phone(), c.mobile(), c.email(), c.summary()}) {
        if (containsSearch(field, search)) return true;
    }
    for (const auto* note : c.notes()) {
        if (containsSearch(note->text(), search)) return true;
    }
    return false;
}

// Favourites first, then by display name in the current language's order; a stable sort keeps the
// query order of equal names.
template <typename Contact>
QList<Contact> visibleContacts(
    const QList<Contact>& contacts, const std::optional<QString>& category, const QString& search)
{
    QList<Contact> result;
    for (const Contact& item : contacts) {
        if (category && entityOf(item).category() != *category) continue;
        if (matchesSearch(item, search)) result.append(item);
    }
    QCollator collator(AppLanguage::current().locale());
    std::vector<std::pair<QCollatorSortKey, Contact>> keyed;
    keyed.reserve(size_t(result.size()));
    for (const Contact& item : result)
        keyed.emplace_back(collator.sortKey(entityOf(item).displayName()), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const bool aFavourite = entityOf(a.second).isFavorite();
        if (aFavourite != entityOf(b.second).isFavorite()) return aFavourite;
        return a.first.compare(b.first) < 0;
    });
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = keyed[size_t(i)].second;
    return result;
}

// The organisation (only when a name is stored, else the title already shows it), the role and the
// category, the non-empty ones joined with " · ".
QString rowSubtitle(
    const QString& name, const QString& organization, const QString& role, const QString& category);
// "%1 contact(s)" for the header.
QString contactCountText(qint64 count);

} // namespace tavolin::ContactDirectory
