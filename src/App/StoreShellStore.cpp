/*
 * Serves the program's shell from one store context, turning its entities into plain values and
 * writing an edited company profile back. Edits to the company go field by field into the first
 * company record and wait in the context for a save. The last legal form and accounting basis seen
 * are remembered, and edits, saves and reloads all pass through one comparison with them before a
 * change is announced. Search has two paths: lists built from the context's entities, and a
 * function that reads the store's file without them.
 */
#include "App/StoreShellStore.h"

#include "App/StoreSearchables.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/Instant.h"
#include "Foundation/Localization.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Store/PendingStoreCheck.h"
#include "Store/StoreContainer.h"
#include "Store/StoreContext.h"

#include <QDir>
#include <QStandardPaths>

namespace tavolin {

StoreShellStore::StoreShellStore(
    std::unique_ptr<StoreContext> context, SyncStatus syncStatus, QObject* parent)
    : ShellStore(parent)
    , m_context(std::move(context))
    , m_syncStatus(std::move(syncStatus))
{
    connect(m_context.get(), &StoreContext::readFailed, this, &ShellStore::readFailed);
    // Fetched directly instead of through currentCompany(), which would insert a company into an
    // empty store just by opening it. With none found, the known form and basis keep their
    // defaults from the header.
    const QList<Company*> companies = m_context->fetch<Company>();
    if (!companies.isEmpty()) {
        m_knownForm = fromRawOr(companies.first()->legalFormRaw(), LegalForm::ei);
        m_knownBasis = accountingBasis(
            m_knownForm, fromRawOr(companies.first()->activityCategoryRaw(), ActivityCategory::bncSSI));
    }
    // Other screens edit the company too: the sidebar and the menus follow its form.
    connect(m_context.get(), &StoreContext::saved, this, [this](const QStringList& names) {
        // A save that touched only other entities, such as documents, skips the comparison.
        if (names.contains(QStringLiteral("Company"))) noticeCompanyForm();
    });
    // The company is compared first, so companyChanged, if due, goes out before reloaded.
    connect(m_context.get(), &StoreContext::reloaded, this, [this] {
        noticeCompanyForm();
        Q_EMIT reloaded();
    });
}

StoreShellStore::~StoreShellStore()
{
    // The day's copy ends first; a store found damaged during the run is checked again at the next start.
    const QString path = m_context->path();
    const bool damaged = PendingStoreCheck::finish(path).has_value();
    // No clean close is noted when no settings were given, when the finished check reports damage,
    // or when the context itself is marked damaged.
    if (!m_closeNotes || damaged || m_context->isDamaged()) return;
    // The context is destroyed before the note is written, so the note cannot precede the end of
    // its work. The path was copied earlier because the context can no longer be asked for it.
    m_context.reset();
    noteCleanClose(*m_closeNotes, path);
}

// Even a caller that only reads, such as company(), can insert a record through this. The new
// company is not saved here.
Company& StoreShellStore::currentCompany()
{
    const QList<Company*> companies = m_context->fetch<Company>();
    if (!companies.isEmpty()) return *companies.first();
    return *m_context->create<Company>();
}

CompanyProfile StoreShellStore::company()
{
    const Company& company = currentCompany();
    CompanyProfile profile;
    profile.name = company.name();
    profile.tradeName = company.tradeName();
    profile.shareCapitalCents = company.shareCapitalCents();
    profile.siren = company.siren();
    profile.siret = company.siret();
    profile.addressLine1 = company.addressLine1();
    profile.postalCode = company.postalCode();
    profile.city = company.city();
    profile.country = company.country();
    profile.legalFormRaw = company.legalFormRaw();
    profile.activityCategoryRaw = company.activityCategoryRaw();
    profile.declarationPeriodRaw = company.declarationPeriodRaw();
    profile.activityStart = company.activityStart().toDateTime();
    profile.vatFranchise = company.vatFranchise();
    profile.vatNumber = company.vatNumber();
    profile.discountText = company.discountText();
    return profile;
}

namespace {
// Value is deduced from all three arguments, so it fits only a getter returning by value and a
// setter taking a const reference to that same type.
template <typename Value>
void update(Company& company, Value (Company::*getter)() const, void (Company::*setter)(const Value&),
    const Value& value)
{
    // Writing only real changes keeps the context free of edits that change nothing.
    if ((company.*getter)() != value) (company.*setter)(value);
}
} // namespace

// Changes the entity in the context without saving it; the caller has to call save().
void StoreShellStore::setCompany(const CompanyProfile& profile)
{
    Company& company = currentCompany();
    update(company, &Company::name, &Company::setName, profile.name);
    update(company, &Company::tradeName, &Company::setTradeName, profile.tradeName);
    update(company, &Company::siren, &Company::setSiren, profile.siren);
    update(company, &Company::siret, &Company::setSiret, profile.siret);
    update(company, &Company::addressLine1, &Company::setAddressLine1, profile.addressLine1);
    update(company, &Company::postalCode, &Company::setPostalCode, profile.postalCode);
    update(company, &Company::city, &Company::setCity, profile.city);
    update(company, &Company::legalFormRaw, &Company::setLegalFormRaw, profile.legalFormRaw);
    update(company, &Company::activityCategoryRaw, &Company::setActivityCategoryRaw,
        profile.activityCategoryRaw);
    update(company, &Company::declarationPeriodRaw, &Company::setDeclarationPeriodRaw,
        profile.declarationPeriodRaw);
    update(company, &Company::discountText, &Company::setDiscountText, profile.discountText);
    update(company, &Company::vatNumber, &Company::setVatNumber, profile.vatNumber);
    if (company.shareCapitalCents() != profile.shareCapitalCents)
        company.setShareCapitalCents(profile.shareCapitalCents);
    if (company.vatFranchise() != profile.vatFranchise) company.setVatFranchise(profile.vatFranchise);
    // An invalid date leaves the stored start of activity as it was instead of erasing it.
    if (profile.activityStart.isValid() && company.activityStart().toDateTime() != profile.activityStart)
        company.setActivityStart(Instant::fromDateTime(profile.activityStart));
    // Announces a new form at once, before any save. The saved signal that follows finds the known
    // values already updated and stays silent.
    noticeCompanyForm();
}

// With ei and micro known, renaming the company returns early, while a new legal form emits once
// even if the basis stays micro.
void StoreShellStore::noticeCompanyForm()
{
    const CompanyProfile profile = company();
    if (profile.legalForm() == m_knownForm && profile.accountingBasis() == m_knownBasis) return;
    // Both values are stored before the signal, so a listener that leads back here finds nothing
    // new and the signal does not repeat.
    m_knownForm = profile.legalForm();
    m_knownBasis = profile.accountingBasis();
    Q_EMIT companyChanged();
}

std::expected<void, StoreError> StoreShellStore::save()
{
    return m_context->save();
}

bool StoreShellStore::hasUnsavedChanges()
{
    return m_context->hasChanges();
}

int StoreShellStore::documentCount()
{
    return int(m_context->count<Document>());
}

bool StoreShellStore::otherCompanyIsComplete()
{
    const QList<Company*> companies = m_context->fetch<Company>();
    // Starts at 1 because index 0 is the company currentCompany() uses. With no company or a
    // single one the loop never runs and the answer is false.
    for (qsizetype index = 1; index < companies.size(); ++index) {
        if (missingIdentification(*companies[index]).isEmpty()) return true;
    }
    return false;
}

QList<SearchableDocument> StoreShellStore::searchableDocuments()
{
    QList<SearchableDocument> documents;
    // One calendar serves the whole list, so every issue date is turned into a day by the same
    // rules.
    const Calendar calendar = Calendar::current();
    for (const Document* document : m_context->fetch<Document>()) {
        SearchableDocument item;
        item.id = document->id();
        item.kind = kind(*document);
        item.superseded = status(*document) == DocumentStatus::superseded;
        item.displayNumber = displayNumber(*document);
        // The namespace is needed: inside this class the plain name finds the member that takes a
        // QUuid, which hides the free function.
        item.clientName = tavolin::clientName(*document);
        // A total that cannot be given is listed as 0, and the document stays in the results.
        item.totalCents = totalCents(*document).value_or(0);
        item.statusLabel = label(status(*document), item.kind);
        item.issueDate = calendar.day(document->issueDate());
        item.title = document->title();
        documents.append(item);
    }
    return documents;
}

QList<SearchableClient> StoreShellStore::searchableClients()
{
    QList<SearchableClient> clients;
    // Archived clients are listed too, with their flag. The values are matched by position, so
    // their order must follow the fields of SearchableClient.
    for (const Client* client : m_context->fetch<Client>())
        clients.append({client->id(), client->name(), client->city(), client->email(), client->isArchived()});
    return clients;
}

// The returned function shares ownership of the reader, so it can outlive this store. Every
// function returned shares the same reader, which keeps its decoded values between calls and
// allows one reading at a time: two of them must not run together.
std::function<std::optional<SearchableValues>()> StoreShellStore::searchableReader()
{
    if (!m_searchables) m_searchables = std::make_shared<StoreSearchables>(m_context->path());
    // Texts in the language of the moment, days in the user's calendar.
    return [searchables = m_searchables, language = AppLanguage::current(), calendar = Calendar::current()] {
        // Binds the captured language while this call runs, because the current language may have
        // changed since the function was made.
        const AppLanguage::Override bound(language);
        auto values = searchables->read(calendar);
        // The error is dropped here; the caller only learns that there are no values.
        return values ? std::optional(std::move(*values)) : std::nullopt;
    };
}

std::optional<DocumentKind> StoreShellStore::documentKind(const QUuid& id)
{
    const QList<Document*> found
        = m_context->fetch<Document>([&](const Document& document) { return document.id() == id; });
    // An id that matches no document gives no value, as when a search result outlives its
    // document.
    if (found.isEmpty()) return std::nullopt;
    return kind(*found.first());
}

std::optional<QString> StoreShellStore::clientName(const QUuid& id)
{
    const QList<Client*> found
        = m_context->fetch<Client>([&](const Client& client) { return client.id() == id; });
    if (found.isEmpty()) return std::nullopt;
    return found.first()->name();
}

std::expected<std::unique_ptr<ShellStore>, StoreOpenFailure> openShellStore()
{
    // The container checks the store's version, copies it before a schema change and migrates it.
    auto container = StoreContainer::make();
    // The failure is handed on whole, for the caller to show or act on.
    if (!container) return std::unexpected(container.error());
    // The status is copied out before the container gives up its context, since the container ends
    // with this function while the store lives on.
    const SyncStatus status = (*container)->syncStatus();
    auto store = std::make_unique<StoreShellStore>((*container)->releaseContext(), status);
    // Only a store opened here is told to note its close; one constructed directly notes nothing
    // unless its owner asks.
    store->noteCleanCloseIn(UserDefaults::standard());
    return store;
}

} // namespace tavolin
