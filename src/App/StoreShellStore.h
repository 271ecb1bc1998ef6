// The shell's view of the application's store context.
#pragma once

#include "App/ShellStore.h"
#include "Store/SyncService.h"

#include <memory>

namespace tavolin {

class Company;
class StoreContext;
class StoreSearchables;
class UserDefaults;

class StoreShellStore final : public ShellStore {
    Q_OBJECT

public:
    explicit StoreShellStore(
        std::unique_ptr<StoreContext> context, SyncStatus syncStatus = {}, QObject* parent = nullptr);
    ~StoreShellStore() override;

    // The program's own store: its clean close is noted in these settings, for the next start's checks.
    void noteCleanCloseIn(UserDefaults& defaults) { m_closeNotes = &defaults; }

    StoreContext& context() const { return *m_context; }
    StoreContext* storeContext() override { return m_context.get(); }
    void companyEdited() override { noticeCompanyForm(); }
    bool syncStarted() const override { return m_syncStatus.state == SyncStatus::active; }

    CompanyProfile company() override;
    void setCompany(const CompanyProfile& company) override;
    std::expected<void, StoreError> save() override;
    bool hasUnsavedChanges() override;
    int documentCount() override;
    bool otherCompanyIsComplete() override;
    QList<SearchableDocument> searchableDocuments() override;
    QList<SearchableClient> searchableClients() override;
    // A store on disk is read from its file, so that the reading need not wait for the main thread.
    std::function<std::optional<SearchableValues>()> searchableReader() override;
    std::optional<DocumentKind> documentKind(const QUuid& id) override;
    std::optional<QString> clientName(const QUuid& id) override;

private:
    // Company::current: the first company, a new one with default values inserted when none.
    Company& currentCompany();
    void noticeCompanyForm();

    std::unique_ptr<StoreContext> m_context;
    SyncStatus m_syncStatus;
    std::shared_ptr<StoreSearchables> m_searchables;
    UserDefaults* m_closeNotes = nullptr;
    LegalForm m_knownForm = LegalForm::ei;
    AccountingBasis m_knownBasis = AccountingBasis::micro;
};

} // namespace tavolin
