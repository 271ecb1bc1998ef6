// Temporary: the few document-engine operations the editor calls, under the names
// they carry in those subsystems, until the engine is shared on the main line. Removing this file
// and including the engine's headers is the whole switch.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/Money.h"
#include "Foundation/RawValue.h"
#include "Model/DocumentRules.h"
#include "Parties/CatalogCategory.h"
#include "Parties/LabelList.h"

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

} // namespace tavolin
