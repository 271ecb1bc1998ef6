// The shell's view of the application's store context.
#pragma once

#include "App/ShellStore.h"

#include <memory>

namespace tavolin {

class Company;
class StoreContext;

class StoreShellStore final : public ShellStore {
    Q_OBJECT

public:
    explicit StoreShellStore(std::unique_ptr<StoreContext> context, QObject* parent = nullptr);
    ~StoreShellStore() override;

    StoreContext& context() const { return *m_context; }
    StoreContext* storeContext() override { return m_context.get(); }
    void companyEdited() override { noticeCompanyForm(); }

    CompanyProfile company() override;
    void setCompany(const CompanyProfile& company) override;
    std::expected<void, QString> save() override;
    int documentCount() override;
    bool otherCompanyIsComplete() override;
    QList<SearchableDocument> searchableDocuments() override;
    QList<SearchableClient> searchableClients() override;
    std::optional<DocumentKind> documentKind(const QUuid& id) override;

private:
    // Company::current: the first company, a new one with default values inserted when none.
    Company& currentCompany();
    void noticeCompanyForm();

    std::unique_ptr<StoreContext> m_context;
    LegalForm m_knownForm = LegalForm::ei;
    AccountingBasis m_knownBasis = AccountingBasis::micro;
};

} // namespace tavolin
