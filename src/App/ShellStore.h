// What the shell reads and writes of the store: the company profile, the document count, and the
// documents and clients it publishes to the search index.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/LegalForm.h"
#include "Store/StoreError.h"
#include "Store/StoreOpenError.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

namespace tavolin {

class StoreContext;

// The company fields that the shell and the onboarding wizard touch.
struct CompanyProfile {
    QString name;
    QString tradeName;
    qint64 shareCapitalCents = 0;
    QString siren;
    QString siret;
    QString addressLine1;
    QString postalCode;
    QString city;
    QString country = QStringLiteral("France");
    QString legalFormRaw = QStringLiteral("ei");
    QString activityCategoryRaw = QStringLiteral("bncSSI");
    QString declarationPeriodRaw = QStringLiteral("quarterly");
    QDateTime activityStart;
    bool vatFranchise = true;
    QString vatNumber;
    QString discountText;

    LegalForm legalForm() const;
    ActivityCategory activityCategory() const;
    AccountingBasis accountingBasis() const;
    // The mandatory identity items still missing, as localised names; empty when complete.
    QStringList missingIdentification() const;

    bool operator==(const CompanyProfile&) const = default;
};

// A document as the search index shows it: texts already worked out by the document engine.
struct SearchableDocument {
    QUuid id;
    DocumentKind kind = DocumentKind::invoice;
    bool superseded = false;
    QString displayNumber;
    QString clientName;
    qint64 totalCents = 0;
    QString statusLabel;
    QDate issueDate;
    QString title;

    bool operator==(const SearchableDocument&) const = default;
};

struct SearchableClient {
    QUuid id;
    QString name;
    QString city;
    QString email;
    bool isArchived = false;

    bool operator==(const SearchableClient&) const = default;
};

struct SearchableValues {
    QList<SearchableDocument> documents;
    QList<SearchableClient> clients;
};

class ShellStore : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The first company of the store; a new one with default values is inserted (unsaved) when none.
    virtual CompanyProfile company() = 0;
    virtual void setCompany(const CompanyProfile& company) = 0;
    // Writes every pending change in one transaction.
    virtual std::expected<void, StoreError> save() = 0;
    virtual bool hasUnsavedChanges() = 0;
    // Number of documents; a failed count is zero.
    virtual int documentCount() = 0;
    // Another company record than the first has a complete identification.
    virtual bool otherCompanyIsComplete() = 0;
    virtual QList<SearchableDocument> searchableDocuments() = 0;
    virtual QList<SearchableClient> searchableClients() = 0;
    // The same, by a reading that may run on another thread while the program goes on (nothing when
    // the store could not be read): here a copy of the values taken now.
    virtual std::function<std::optional<SearchableValues>()> searchableReader();
    virtual std::optional<DocumentKind> documentKind(const QUuid& id) = 0;
    // The name of the client with that id; none when there is no such client.
    virtual std::optional<QString> clientName(const QUuid& id) = 0;
    // The store's unit of work for the section screens; none for a store of plain values.
    virtual StoreContext* storeContext() { return nullptr; }
    // A screen changed the company's form or activity in place (not saved yet): `companyChanged`
    // follows when that changes what the window shows.
    virtual void companyEdited() { }
    // Whether the store was opened mirrored to a cloud account (its first import may still run).
    virtual bool syncStarted() const { return false; }

Q_SIGNALS:
    // The company's form or activity changed (watched to copy them into the navigation model).
    void companyChanged();
    // Another device changed the store.
    void remoteChange();
    // A read of the store failed or found a value it cannot read; the message is for the user.
    void readFailed(const QString& message);
    // The store was read again from its file (a restore): records handed out before belong to it no
    // more, so screens made before are made again.
    void reloaded();
};

// A store of plain values held by the object, without a store file or context: tests and benchmarks.
class MemoryShellStore final : public ShellStore {
    Q_OBJECT

public:
    using ShellStore::ShellStore;

    CompanyProfile company() override;
    void setCompany(const CompanyProfile& company) override;
    std::expected<void, StoreError> save() override;
    bool hasUnsavedChanges() override { return companies != savedCompanies; }
    int documentCount() override { return int(documents.size()); }
    bool otherCompanyIsComplete() override;
    QList<SearchableDocument> searchableDocuments() override { return documents; }
    QList<SearchableClient> searchableClients() override { return clients; }
    std::optional<DocumentKind> documentKind(const QUuid& id) override;
    std::optional<QString> clientName(const QUuid& id) override;

    QList<CompanyProfile> companies;
    QList<SearchableDocument> documents;
    QList<SearchableClient> clients;
    int saveCount = 0;
    std::optional<StoreError> failSavesWith;
    QList<CompanyProfile> savedCompanies;
};

// Opens the application's store: on disk under the application's folder.
// The error is what the window shows (its message(), and the good copy it offers for a damaged file).
std::expected<std::unique_ptr<ShellStore>, StoreOpenFailure> openShellStore();

} // namespace tavolin
