/*
 * Applies the header's choices to the document being edited and works out what the header shows.
 * The setters change only the document in memory; saveOnLeave hands the store's result back to the
 * caller. Choosing a client also carries over settings from that client's other documents, and the
 * service period setters move the opposite end when needed. The remaining functions derive labels,
 * defaults and notes from the document and the company, and accept a missing company.
 */
#include "Documents/Editor/EditorHeader.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"

namespace tavolin::EditorHeader {

QList<NamedClient> clientOptions(const QList<NamedClient>& clientsByName, const std::optional<QUuid>& current)
{
    QList<NamedClient> result;
    for (const NamedClient& client : clientsByName) {
        // With no current client the comparison is false for every entry, so only active clients
        // remain.
        if (!client.archived || client.id == current) result.append(client);
    }
    return result;
}

namespace {

// Scans all the client's documents by creation time, skipping the edited one, which may itself
// belong to this client. On equal times the first one met wins; null means no candidate.
const Document* latestOther(const Client& client, const Document& document, bool needsBrand)
{
    const Document* latest = nullptr;
    for (const Document* other : client.documents()) {
        if (other->id() == document.id() || (needsBrand && !other->brandID())) continue;
        if (!latest || other->createdAt() > latest->createdAt()) latest = other;
    }
    return latest;
}

} // namespace

void selectClient(Document& document, Client* client, const QList<Brand*>& brands)
{
    if (const auto language = defaultPrintLanguage(client, &document)) setPrintLanguage(document, *language);
    document.setClient(client);
    if (!client) return;
    // This search is limited to documents with a brand, so the brand may come from an older
    // document than the most recent one.
    const Document* branded = latestOther(*client, document, true);
    if (!branded) return;
    // Only that one brand is considered: when it is archived or not in the list, the document
    // keeps the brand it had, and no older document is tried.
    for (const Brand* brand : brands) {
        if (!brand->isArchived() && brand->id() == *branded->brandID()) {
            document.setBrandID(brand->id());
            return;
        }
    }
}

void attachNewClient(Document& document, Client* client)
{
    // The client may have been deleted or detached by the time its editor closes, so its state is
    // checked before its name is read.
    if (!client || client->isDeleted() || client->state() == Entity::State::detached) return;
    if (trimmedWhitespace(client->name()).isEmpty()) return;
    document.setClient(client);
}

void setServicePeriod(Document& document, bool on)
{
    if (on) {
        if (!document.serviceStart()) document.setServiceStart(document.issueDate());
        // Runs after the start is set, because it copies it: with neither date stored and an issue
        // date of 5 March, both ends become 5 March.
        if (!document.serviceEnd()) document.setServiceEnd(document.serviceStart());
        return;
    }
    document.setServiceStart(std::nullopt);
    document.setServiceEnd(std::nullopt);
}

void setServicePeriodStart(Document& document, Instant day)
{
    document.setServiceStart(day);
    // For a period from the 3rd to the 5th, choosing the 8th as start gives the 8th to the 8th;
    // choosing the 4th leaves the end alone.
    if (!document.serviceEnd() || *document.serviceEnd() < day) document.setServiceEnd(day);
}

void setServicePeriodEnd(Document& document, Instant day)
{
    document.setServiceEnd(day);
    // The mirror case: for the 3rd to the 5th, choosing the 1st as end moves the start to the 1st
    // too.
    if (!document.serviceStart() || *document.serviceStart() > day) document.setServiceStart(day);
}

Instant servicePeriodStartShown(const Document& document)
{
    return document.serviceStart().value_or(document.issueDate());
}

Instant servicePeriodEndShown(const Document& document)
{
    // Falls back to the start as shown, hence to the issue date when neither end is stored.
    return document.serviceEnd().value_or(servicePeriodStartShown(document));
}

QDate latestIssueDay(const Calendar& calendar)
{
    return calendar.day(Instant::now());
}

QString dueDateLabel(const Document& document)
{
    return kind(document) == DocumentKind::quote ? L("Valable jusqu'au") : L("Échéance");
}

bool showsInvoiceFields(const Document& document)
{
    return kind(document) == DocumentKind::invoice;
}

OperationCategory defaultOperationCategory(const Company* company)
{
    // Without a company, or with any other activity, the default is services.
    return company && company->activityCategoryRaw() == QLatin1String("bicSales")
        ? OperationCategory::goods
        : OperationCategory::services;
}

QString defaultOperationCategoryLabel(const Company* company)
{
    return L("%1 (d'après l'activité)").arg(label(defaultOperationCategory(company)));
}

std::optional<OperationCategory> storedOperationCategory(const Document& document)
{
    return fromRaw<OperationCategory>(document.operationCategoryRaw());
}

QString operationCategoryLabel(const Document& document, const Company* company)
{
    if (const auto stored = storedOperationCategory(document)) return label(*stored);
    return defaultOperationCategoryLabel(company);
}

const QStringList& currencyCodes()
{
    static const QStringList codes{QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("GBP"),
        QStringLiteral("CHF"), QStringLiteral("CAD"), QStringLiteral("AUD"), QStringLiteral("SEK"),
        QStringLiteral("NOK"), QStringLiteral("DKK")};
    return codes;
}

bool isForeignCurrency(const Document& document)
{
    return document.currencyCode() != QLatin1String("EUR");
}

bool showsVATInEuros(const Document& document)
{
    return isForeignCurrency(document) && document.vatEnabled();
}

QString foreignCurrencyNote(const Company* company)
{
    const QString form = company ? company->legalFormRaw() : QString();
    // An unknown or empty legal form gets the longer note below, the same as "ei".
    if (company && !form.isEmpty() && form != QLatin1String("ei"))
        return L("Les encaissements se saisissent aussi en euros. Pas de QR code de virement hors euros.");
    // clang-format off
    return L("Les encaissements se saisissent aussi en euros (livre des recettes, URSSAF). Pas de QR code de virement hors euros.");
    // clang-format on
}

std::optional<QString> consumerWarning(const Document& document)
{
    const Client* client = document.client();
    // A document without a client does not count as addressed to a consumer.
    return consumerLanguageWarning(kind(document), printLanguage(document), client && !client->isCompany());
}

QString versionBannerText(const Document& document, int versionNumber)
{
    if (versionNumber < 2)
        // clang-format off
        return L("Devis %1 émis, pas encore envoyé : il se modifie encore. Une fois envoyé, une modification créera une nouvelle version.").arg(displayNumber(document));
    // clang-format on
    return L("Version %1 : modifiez-la puis renvoyez-la au client").arg(versionNumber);
}

std::expected<void, StoreError> saveOnLeave(StoreContext& context)
{
    return context.save();
}

} // namespace tavolin::EditorHeader
