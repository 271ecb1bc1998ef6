// The header fields of the document being edited: client, service period, operation category,
// currency, print language, and the notes and warnings the header shows.
#pragma once

#include "Documents/Editor/EditorServices.h"
#include "Foundation/Instant.h"
#include "Parties/ClientDirectory.h"
#include "Store/StoreError.h"

#include <QDate>
#include <QList>
#include <QString>
#include <expected>
#include <optional>

namespace tavolin {

class Brand;
class Client;
class Company;
class Document;
class StoreContext;

namespace EditorHeader {

// The clients the picker offers: the active ones, plus the document's own even when archived, by name.
QList<NamedClient> clientOptions(
    const QList<NamedClient>& clientsByName, const std::optional<QUuid>& current);

// A client chosen in the picker: the language of its latest other document, the client, and the brand
// of its latest other branded document while that brand is still active. None changes only the client.
void selectClient(Document& document, Client* client, const QList<Brand*>& brands);

// A client made from the header's new-client button, once its editor closed: attached only when it
// still lives in the store with a name.
void attachNewClient(Document& document, Client* client);

// On: the start becomes the issue date unless one is set, and the end the start unless one is set, so
// that the days shown are the days printed. Off: both dates are cleared.
void setServicePeriod(Document& document, bool on);
// A day chosen for one end of the period; the other end follows when it would leave the period reversed
// (or is not stored yet).
void setServicePeriodStart(Document& document, Instant day);
void setServicePeriodEnd(Document& document, Instant day);
// The days the two pickers show while the period is on.
Instant servicePeriodStartShown(const Document& document);
Instant servicePeriodEndShown(const Document& document);

// The latest day the issue date picker offers: today, as issuing refuses a later one.
QDate latestIssueDay(const Calendar& calendar = Calendar::current());

// "Valable jusqu'au" for a quote, "Échéance" otherwise.
QString dueDateLabel(const Document& document);
bool showsInvoiceFields(const Document& document);

// The category that applies while none is chosen, and its label with "(d'après l'activité)".
OperationCategory defaultOperationCategory(const Company* company);
QString defaultOperationCategoryLabel(const Company* company);
std::optional<OperationCategory> storedOperationCategory(const Document& document);
QString operationCategoryLabel(const Document& document, const Company* company);

const QStringList& currencyCodes();
bool isForeignCurrency(const Document& document);
bool showsVATInEuros(const Document& document);
QString foreignCurrencyNote(const Company* company);

std::optional<QString> consumerWarning(const Document& document);

// The sentence of the banner of a numbered quote.
QString versionBannerText(const Document& document, int versionNumber);

// The save when the editor is left; its failure comes back to be shown.
std::expected<void, StoreError> saveOnLeave(StoreContext& context);

} // namespace EditorHeader
} // namespace tavolin
