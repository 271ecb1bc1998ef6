// The client list's logic: which clients show for a search and the archive toggle, and the texts of a row.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Parties/EntityAccess.h"

#include <QCollator>
#include <QList>
#include <QString>
#include <algorithm>
#include <optional>

namespace tavolin::ClientListing {

// Case is ignored, accents and spaces count; an empty search keeps everything.
bool containsSearch(const QString& field, const QString& search);

// Clients are anything with name(), contactName(), email() and isArchived(); the order is kept.
template <typename Client>
QList<Client> visibleClients(const QList<Client>& clients, bool showArchived, const QString& search)
{
    QList<Client> result;
    result.reserve(clients.size());
    for (const Client& item : clients) {
        const auto& client = entityOf(item);
        if (!showArchived && client.isArchived()) continue;
        if (!search.isEmpty() && !containsSearch(client.name(), search)
            && !containsSearch(client.contactName(), search) && !containsSearch(client.email(), search))
            continue;
        result.append(item);
    }
    return result;
}

// The list's order: by name in the current language's collation.
template <typename Client> void sortByName(QList<Client>& clients)
{
    QCollator collator(AppLanguage::current().locale());
    collator.setNumericMode(true);
    std::vector<std::pair<QCollatorSortKey, Client>> keyed;
    keyed.reserve(clients.size());
    for (const Client& item : clients)
        keyed.emplace_back(collator.sortKey(entityOf(item).name()), item);
    std::stable_sort(keyed.begin(), keyed.end(),
        [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    for (qsizetype i = 0; i < clients.size(); ++i)
        clients[i] = keyed[size_t(i)].second;
}

// The row's title: the name as stored, or "Sans nom" when it is empty.
QString rowTitle(const QString& name);
// Contact name, e-mail and town, the non-empty ones joined with " · ".
QString detailLine(const QString& contactName, const QString& email, const QString& city);
// A document counts once it has its number, unless it is a replaced quote version.
bool countsInDocumentTotal(const std::optional<QString>& number, const QString& statusRaw);
// "3 document(s)", or nothing for 0.
std::optional<QString> documentCountText(qint64 count);
// "%1 client(s)" for the header.
QString clientCountText(qint64 count);

} // namespace tavolin::ClientListing
