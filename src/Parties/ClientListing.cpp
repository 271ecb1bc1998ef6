#include "Parties/ClientListing.h"

#include "Foundation/Localization.h"
#include "Foundation/Money.h"

namespace tavolin::ClientListing {

bool containsSearch(const QString& field, const QString& search)
{
    return field.contains(search, Qt::CaseInsensitive);
}

QString rowTitle(const QString& name)
{
    return name.isEmpty() ? L("Sans nom") : name;
}

QString detailLine(const QString& contactName, const QString& email, const QString& city)
{
    QStringList parts;
    for (const QString& part : {contactName, email, city}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(" · "));
}

bool countsInDocumentTotal(const std::optional<QString>& number, const QString& statusRaw)
{
    return number.has_value() && statusRaw != u"superseded";
}

std::optional<QString> documentCountText(qint64 count)
{
    if (count < 1)
        return std::nullopt;
    return L("%1 document(s)").arg(countText(count));
}

QString clientCountText(qint64 count)
{
    return L("%1 client(s)").arg(countText(count));
}

} // namespace tavolin::ClientListing
