// Temporary: the few document-engine, rules and catalogue operations the editor calls, under the names
// they carry in those subsystems, until they are shared on the main line. Removing this file and
// including theirs is the whole switch.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/Money.h"
#include "Foundation/RawValue.h"
#include "Model/DocumentRules.h"

#include <QStringList>
#include <optional>

namespace tavolin {

class Client;
class Company;
class Document;
class StoreContext;

AppLanguage printLanguage(const Document& document);
void setPrintLanguage(Document& document, AppLanguage language);
QString moneyText(qint64 cents, const QString& currencyCode, AppLanguage language);
QString currencyMenuLabel(const QString& currencyCode);
std::optional<QString> consumerLanguageWarning(DocumentKind kind, AppLanguage language, bool isConsumer);
std::optional<AppLanguage> defaultPrintLanguage(const Client* client, const Document* excluding = nullptr);
namespace DocumentWorkflow {
Company* currentCompany(StoreContext& context);
int versionNumber(const Document& document, StoreContext& context);
} // namespace DocumentWorkflow

enum class CatalogCategory { it, consulting, creative, services, sales, uncategorized };
QString rawValue(CatalogCategory category);
QString label(CatalogCategory category);
QString icon(CatalogCategory category);
template <> QList<CatalogCategory> allCases<CatalogCategory>();
CatalogCategory catalogCategoryOf(const QString& stored);
QStringList togglingHidden(CatalogCategory category, bool visible, const QStringList& hidden);
QString catalogItemCountText(qint64 count);

bool isNewUniqueLabel(const QString& text, const QStringList& labels);
QStringList addingLabel(const QString& text, const QStringList& labels);
QStringList replacingLabel(qsizetype index, const QString& text, const QStringList& labels);
QStringList movingLabel(qsizetype index, qsizetype offset, const QStringList& labels);

} // namespace tavolin
