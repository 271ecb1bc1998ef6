#include "App/StoreSearchables.h"

#include "Foundation/DocumentEditability.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/DocumentLineText.h"
#include "Foundation/Localization.h"
#include "Foundation/PartySnapshot.h"
#include "Foundation/PartySnapshotText.h"
#include "Model/Entity.h"
#include "Store/StoredRows.h"

namespace tavolin {

namespace {

const char* const documentsQuery
    = "SELECT d.pk, d.id, d.kindRaw, d.statusRaw, d.number, d.sentAt IS NOT NULL, d.issueDate, d.title, "
      "d.vatEnabled, d.lines, d.clientSnapshot, c.name, d.client IS NOT NULL "
      "FROM \"Document\" AS d LEFT JOIN \"Client\" AS c ON c.pk = d.client ORDER BY d.pk";
const char* const clientsQuery = "SELECT id, name, city, email, isArchived FROM \"Client\" ORDER BY pk";

using Kept = StoreSearchables::Kept;

// What is kept of a stored text, when its hash says it is the one decoded last time.
const Kept* keptFor(const QHash<qint64, Kept>& kept, qint64 row, size_t hash)
{
    const auto found = kept.constFind(row);
    return found != kept.cend() && found->stored == hash && hash != 0 ? &*found : nullptr;
}

// Read as the entity reads them: an unreadable list of lines counts as no line, a frozen copy that
// does not decode as none.
qint64 decodedTotal(QByteArrayView lines, bool vatEnabled)
{
    const auto read = DocumentLineText::readAmounts(lines);
    return totalInclVATCents(read ? *read : QList<DocumentLine>(), vatEnabled).value_or(0);
}

std::optional<QString> decodedFrozenName(QByteArrayView snapshot)
{
    // Only the name is shown: a copy written plainly is not made whole.
    if (auto name = PartySnapshotText::plainName(snapshot)) return name;
    const auto decoded = EntityCoding::decode(ValueType::partySnapshot, snapshot.toByteArray());
    if (decoded && decoded->isValid()) return decoded->value<PartySnapshot>().name;
    return std::nullopt;
}

std::unexpected<StoreError> unreadable(const StoreReader& reader)
{
    qWarning("search index: the store could not be read: %s", qUtf8Printable(reader.lastError()));
    return std::unexpected(StoreError::readFailed);
}

} // namespace

StoreSearchables::StoreSearchables(QString storePath)
    : m_path(std::move(storePath))
{ }

std::expected<SearchableValues, StoreError> StoreSearchables::read(const Calendar& calendar)
{
    StoreReader reader(m_path);
    if (!reader.isOpen()) return unreadable(reader);
    // The documents and the clients as of the same save.
    reader.begin();
    SearchableValues values;
    QSet<qint64> rows;
    // A document's lines and frozen client are decoded here, on the reading's own thread: the reading
    // runs in the background, and only the texts that changed since the last one are decoded again.
    StoredRows documents(reader, documentsQuery);
    while (documents.next()) {
        const qint64 row = documents.integer(0);
        rows.insert(row);
        SearchableDocument& document = values.documents.emplace_back();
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
        const size_t linesHash = qHash(documents.bytes(9), vatEnabled ? 1 : 2);
        if (const Kept* total = keptFor(m_totals, row, linesHash)) {
            document.totalCents = total->value;
        } else {
            document.totalCents = decodedTotal(documents.bytes(9), vatEnabled);
            m_totals[row] = Kept{linesHash, document.totalCents, std::nullopt};
        }
        std::optional<QString> frozen;
        if (!documents.isNull(10)) {
            // Never 0 for a frozen copy: 0 says there is none.
            const size_t snapshotHash = qHash(documents.bytes(10), 0) | 1;
            if (const Kept* kept = keptFor(m_frozenNames, row, snapshotHash)) {
                frozen = kept->text;
            } else {
                frozen = decodedFrozenName(documents.bytes(10));
                m_frozenNames[row] = Kept{snapshotHash, 0, frozen};
            }
        }
        const std::optional<QString> live
            = documents.integer(12) != 0 ? documents.optionalText(11) : std::nullopt;
        const bool editable = DocumentFields::isEditable(
            number.has_value(), document.kind, status, documents.integer(5) != 0);
        document.clientName = DocumentFields::clientName(editable, live, frozen);
    }
    if (documents.failed()) return unreadable(reader);
    // What went from the store goes from the kept values.
    m_totals.removeIf([&](const auto& entry) { return !rows.contains(entry.key()); });
    m_frozenNames.removeIf([&](const auto& entry) { return !rows.contains(entry.key()); });

    StoredRows clients(reader, clientsQuery);
    while (clients.next())
        values.clients.append(
            {clients.uuid(0), clients.text(1), clients.text(2), clients.text(3), clients.integer(4) != 0});
    if (clients.failed()) return unreadable(reader);
    return values;
}

} // namespace tavolin
