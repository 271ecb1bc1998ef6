/*
 * Builds the texts of the client list and decides which documents enter a client's total. The
 * functions keep no state, and the header's templates call the search test for each field they
 * compare.
 */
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
    // Joined in place: the list reads thousands of clients at once.
    static constexpr QStringView separator = u" · ";
    QString line;
    if (contactName.isEmpty() && email.isEmpty() && city.isEmpty()) return line;
    // Room for both separators is the upper bound, so the appends need no second allocation:
    // "Anne", no e-mail and "Lyon" reserve 14 and use 11.
    line.reserve(contactName.size() + email.size() + city.size() + 2 * separator.size());
    for (const QString* part : {&contactName, &email, &city}) {
        if (part->isEmpty()) continue;
        if (!line.isEmpty()) line += separator;
        line += *part;
    }
    return line;
}

bool countsInDocumentTotal(const std::optional<QString>& number, const QString& statusRaw)
{
    // Presence is what counts: a number that is set but empty still passes.
    return number.has_value() && statusRaw != u"superseded";
}

std::optional<QString> documentCountText(qint64 count)
{
    if (count < 1) return std::nullopt;
    return L("%1 document(s)").arg(countText(count));
}

QString clientCountText(qint64 count)
{
    return L("%1 client(s)").arg(countText(count));
}

} // namespace tavolin::ClientListing
