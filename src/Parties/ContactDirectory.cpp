/*
 * Holds the directory's parts that work on bare strings; the header's search template calls the
 * field test here for each text it tries.
 */
#include "Parties/ContactDirectory.h"

#include "Foundation/Localization.h"
#include "Foundation/Money.h"

namespace tavolin::ContactDirectory {

bool containsSearch(const QString& field, const QString& search)
{
    return field.contains(search, Qt::CaseInsensitive);
}

QString rowSubtitle(
    const QString& name, const QString& organization, const QString& role, const QString& category)
{
    QStringList parts;
    // An empty name blanks the organisation, which the filter then drops: role "Notaire" and
    // category "Droit" alone give "Notaire · Droit".
    for (const QString& part : {name.isEmpty() ? QString() : organization, role, category}) {
        if (!part.isEmpty()) parts.append(part);
    }
    return parts.join(QStringLiteral(" · "));
}

QString contactCountText(qint64 count)
{
    return L("%1 contact(s)").arg(countText(count));
}

} // namespace tavolin::ContactDirectory
