#include "App/StoreSearchables.h"

#include "Foundation/DocumentEditability.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/Localization.h"
#include "Foundation/PartySnapshot.h"
#include "Model/Entity.h"
#include "Store/StoredRows.h"

namespace tavolin {

namespace {

const char* const documentsQuery
    = "SELECT d.pk, d.id, d.kindRaw, d.statusRaw, d.number, d.sentAt IS NOT NULL, d.issueDate, d.title, "
      "d.vatEnabled, d.lines, d.clientSnapshot, c.name, d.client IS NOT NULL "
      "FROM \"Document\" AS d LEFT JOIN \"Client\" AS c ON c.pk = d.client ORDER BY d.pk";
const char* const clientsQuery = "SELECT id, name, city, email, isArchived FROM \"Client\" ORDER BY pk";

// The value decoded from a stored text, again only when the text changed since the last reading.
using Kept = StoreSearchables::Kept;

template <typename Decode>
const Kept& decodedOnce(
    QHash<qint64, Kept>& kept, qint64 row, QByteArrayView stored, size_t salt, Decode decode)
{
    const size_t hash = qHash(stored, salt);
    Kept& entry = kept[row];
    if (entry.stored != hash || hash == 0) {
        entry = decode();
        entry.stored = hash;
    }
    return entry;
}

} // namespace

StoreSearchables::StoreSearchables(QString storePath)
    : m_path(std::move(storePath))
{ }

std::expected<SearchableValues, QString> StoreSearchables::read(const Calendar& calendar)
{
    StoreReader reader(m_path);
    if (!reader.isOpen()) return std::unexpected(reader.lastError());
    // The documents and the clients as of the same save.
    reader.begin();
    SearchableValues values;
    QSet<qint64> rows;
    StoredRows documents(reader, documentsQuery);
    while (documents.next()) {
        const qint64 row = documents.integer(0);
        rows.insert(row);
        SearchableDocument document;
        document.id = documents.uuid(1);
        document.kind = DocumentFields::kind(documents.text(2));
        const DocumentStatus status = DocumentFields::status(documents.text(3));
        document.superseded = status == DocumentStatus::superseded;
        const std::optional<QString> number = documents.optionalText(4);
        document.displayNumber = DocumentFields::displayNumber(number);
        document.statusLabel = label(status, document.kind);
        document.issueDate = calendar.day(Instant{documents.real(6)});
        document.title = documents.text(7);
        const bool vatEnabled = documents.integer(8) != 0;
        // Read as the entity reads them: an unreadable list of lines counts as no line.
        document.totalCents = decodedOnce(m_totals, row, documents.bytes(9), vatEnabled ? 1 : 2, [&] {
            const auto lines
                = EntityCoding::decode(ValueType::documentLines, documents.bytes(9).toByteArray());
            const QList<DocumentLine> decoded
                = lines ? lines->value<QList<DocumentLine>>() : QList<DocumentLine>();
            return Kept{0, totalInclVATCents(decoded, vatEnabled).value_or(0), std::nullopt};
        }).value;
        std::optional<QString> frozen;
        if (!documents.isNull(10)) {
            frozen = decodedOnce(m_frozenNames, row, documents.bytes(10), 0, [&] {
                const auto snapshot
                    = EntityCoding::decode(ValueType::partySnapshot, documents.bytes(10).toByteArray());
                if (!snapshot || !snapshot->isValid()) return Kept{};
                return Kept{0, 0, snapshot->value<PartySnapshot>().name};
            }).text;
        }
        const std::optional<QString> live
            = documents.integer(12) != 0 ? documents.optionalText(11) : std::nullopt;
        document.clientName = DocumentFields::clientName(
            DocumentFields::isEditable(number.has_value(), document.kind, status, documents.integer(5) != 0),
            live, frozen);
        values.documents.append(document);
    }
    if (documents.failed()) return std::unexpected(reader.lastError());
    // What went from the store goes from the kept values.
    m_totals.removeIf([&](const auto& entry) { return !rows.contains(entry.key()); });
    m_frozenNames.removeIf([&](const auto& entry) { return !rows.contains(entry.key()); });

    StoredRows clients(reader, clientsQuery);
    while (clients.next())
        values.clients.append(
            {clients.uuid(0), clients.text(1), clients.text(2), clients.text(3), clients.integer(4) != 0});
    if (clients.failed()) return std::unexpected(reader.lastError());
    return values;
}

} // namespace tavolin
