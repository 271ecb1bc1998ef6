// The data file of the readable export, "donnees.json": every business record of the store as plain
// JSON, for people and other programs (never read back by this program).
#pragma once

#include "Foundation/Instant.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tavolin {

class BankAccountProfile;
class Client;
class Company;
class Document;
class Expense;
class StoreContext;

namespace ExportService {

inline constexpr auto photosFolderName = "Photos des clients";
inline constexpr auto logosFolderName = "Logos des banques";
inline constexpr auto documentsFolderName = "Documents";
inline constexpr auto receiptsFolderName = "Justificatifs";
inline constexpr auto dataFileName = "donnees.json";

// The collections the folder writer walks for its files, read once with the data file's records.
struct ExportCollections {
    Company* company = nullptr; // the first company, if any
    QList<Document*> documents; // by issue date
    QList<Expense*> expenses; // by date
    QList<BankAccountProfile*> bankAccounts; // by creation
    QList<Client*> clients; // by name, as a file browser sorts
    // A receipt's stored name and the name of its file in the export's receipts folder, for each
    // receipt the export writes (none until ExportService::writeExport finds them).
    QHash<QString, QString> receiptFiles;
};
ExportCollections readCollections(StoreContext& context);

// "Photos des clients/<ID>.png" when the client has a photo; "Logos des banques/<ID>.png" for a logo.
std::optional<QString> clientPhotoPath(const Client& client, const QString& folder);
std::optional<QString> bankLogoPath(const BankAccountProfile& profile, const QString& folder);

// The archive object: the export's moment, the company and one list per kind of record. `afterEach` runs
// after every record, so that the caller keeps other work going while a large store is read.
QJsonObject archive(StoreContext& context, const ExportCollections& collections, Instant exportedAt,
    const std::function<void()>& afterEach = {});
// Pretty-printed UTF-8 with sorted keys, dates "2026-12-15T09:30:00Z", upper-case UUIDs, "/" as "\/".
QByteArray encodeArchive(const QJsonObject& archive);

// A date as the data file writes it: UTC, whole seconds, "Z".
QString isoDateTime(Instant instant);

} // namespace ExportService

} // namespace tavolin
