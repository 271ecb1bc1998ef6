#include "App/StoreSearchables.h"

#include "Foundation/DecodingPool.h"
#include "Foundation/DocumentEditability.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/DocumentLineText.h"
#include "Foundation/Localization.h"
#include "Foundation/PartySnapshot.h"
#include "Foundation/PartySnapshotText.h"
#include "Model/Entity.h"
#include "Store/StoredRows.h"

#include <QtConcurrent/QtConcurrentMap>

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

// A document whose lines or frozen client changed since the last reading (all of them at the first):
// decoded with the others of its batch by several threads at once.
struct Undecoded {
    qsizetype index = 0; // in the values read
    qint64 row = 0;
    bool vatEnabled = false;
    std::optional<QByteArray> lines; // none: the total kept holds
    size_t linesHash = 0;
    std::optional<QByteArray> snapshot; // none: no frozen client, or the name kept holds
    size_t snapshotHash = 0;
    std::optional<QString> live;
    bool editable = false;
};

struct DecodedTexts {
    qint64 totalCents = 0;
    std::optional<QString> frozenName;
};

// Read as the entity reads them: an unreadable list of lines counts as no line, a frozen copy that
// does not decode as none.
DecodedTexts decodeTexts(const Undecoded& document)
{
    DecodedTexts decoded;
    if (document.lines) {
        const auto lines = DocumentLineText::readAmounts(*document.lines);
        decoded.totalCents
            = totalInclVATCents(lines ? *lines : QList<DocumentLine>(), document.vatEnabled).value_or(0);
    }
    if (document.snapshot) {
        // Only the name is shown: a copy written plainly is not made whole.
        if (auto name = PartySnapshotText::plainName(*document.snapshot)) {
            decoded.frozenName = std::move(name);
            return decoded;
        }
        const auto snapshot = EntityCoding::decode(ValueType::partySnapshot, *document.snapshot);
        if (snapshot && snapshot->isValid()) decoded.frozenName = snapshot->value<PartySnapshot>().name;
    }
    return decoded;
}

constexpr qsizetype decodingBatch = 512;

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
    QList<Undecoded> undecoded;
    const auto decodeBatch = [&] {
        const QList<DecodedTexts> decoded
            = QtConcurrent::blockingMapped(decodingPool(), undecoded, decodeTexts);
        for (qsizetype index = 0; index < undecoded.size(); ++index) {
            const Undecoded& stored = undecoded[index];
            SearchableDocument& document = values.documents[stored.index];
            if (stored.lines) {
                m_totals[stored.row] = Kept{stored.linesHash, decoded[index].totalCents, std::nullopt};
                document.totalCents = decoded[index].totalCents;
            } else {
                document.totalCents = m_totals.value(stored.row).value;
            }
            std::optional<QString> frozen;
            if (stored.snapshot) {
                m_frozenNames[stored.row] = Kept{stored.snapshotHash, 0, decoded[index].frozenName};
                frozen = decoded[index].frozenName;
            } else if (stored.snapshotHash != 0) {
                frozen = m_frozenNames.value(stored.row).text;
            }
            document.clientName = DocumentFields::clientName(stored.editable, stored.live, frozen);
        }
        undecoded.clear();
    };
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
        Undecoded stored;
        stored.index = values.documents.size() - 1;
        stored.row = row;
        stored.vatEnabled = documents.integer(8) != 0;
        stored.linesHash = qHash(documents.bytes(9), stored.vatEnabled ? 1 : 2);
        const Kept* total = keptFor(m_totals, row, stored.linesHash);
        if (!total) stored.lines = documents.bytes(9).toByteArray();
        const Kept* frozen = nullptr;
        if (!documents.isNull(10)) {
            // Never 0 for a frozen copy: 0 says there is none.
            stored.snapshotHash = qHash(documents.bytes(10), 0) | 1;
            frozen = keptFor(m_frozenNames, row, stored.snapshotHash);
            if (!frozen) stored.snapshot = documents.bytes(10).toByteArray();
        }
        stored.live = documents.integer(12) != 0 ? documents.optionalText(11) : std::nullopt;
        stored.editable = DocumentFields::isEditable(
            number.has_value(), document.kind, status, documents.integer(5) != 0);
        if (stored.lines || stored.snapshot) {
            undecoded.append(std::move(stored));
            if (undecoded.size() == decodingBatch) decodeBatch();
            continue;
        }
        document.totalCents = total->value;
        document.clientName
            = DocumentFields::clientName(stored.editable, stored.live, frozen ? frozen->text : std::nullopt);
    }
    decodeBatch();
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
