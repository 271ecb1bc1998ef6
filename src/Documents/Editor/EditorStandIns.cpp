/*
 * Answers the editor's questions about print language, money texts, the company in use and a
 * document's version. The print language is kept on the document as a raw code, and one that
 * cannot be read counts as French. Company and version lookups go through the store context, and
 * the company lookup may add a record to it.
 */
#include "Documents/Editor/EditorStandIns.h"

#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"

#include <QSet>
#include <algorithm>

namespace tavolin {

AppLanguage printLanguage(const Document& document)
{
    return AppLanguage::fromRaw(document.languageCode()).value_or(AppLanguage::french);
}

void setPrintLanguage(Document& document, AppLanguage language)
{
    document.setLanguageCode(language.rawValue());
}

QString moneyText(qint64 cents, const QString& currencyCode, AppLanguage language)
{
    return NumberFormats::currencyText(cents, currencyCode, language.locale());
}

QString currencyMenuLabel(const QString& currencyCode)
{
    QString name = NumberFormats::currencyName(currencyCode, AppLanguage::current().locale());
    // Without a name the code stands on both sides, as in "XYZ — XYZ". An empty code leaves the
    // name empty too, hence the second test before the first letter is touched.
    if (name.isEmpty()) name = currencyCode;
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return currencyCode + QStringLiteral(" — ") + name;
}

// clang-format off
std::optional<QString> consumerLanguageWarning(DocumentKind kind, AppLanguage language, bool isConsumer)
{
    if (language == AppLanguage::french || !isConsumer) return std::nullopt;
    if (kind == DocumentKind::quote)
        return L("Client particulier : le devis doit être rédigé en français (loi n° 94-665 du 4 août 1994, art. 2) ; une traduction peut l'accompagner.");
    return L("Client particulier : la facture doit être rédigée en français (loi n° 94-665 du 4 août 1994, art. 2) ; une traduction peut l'accompagner.");
}
// clang-format on

std::optional<AppLanguage> defaultPrintLanguage(const Client* client, const Document* excluding)
{
    if (!client) return std::nullopt;
    const Document* latest = nullptr;
    for (const Document* document : client->documents()) {
        // The excluded document is matched by id, so a document being edited does not supply its
        // own default.
        if (excluding && document->id() == excluding->id()) continue;
        // The comparison is strict: of two documents created at the same moment, the one listed
        // first stays.
        if (!latest || document->createdAt() > latest->createdAt()) latest = document;
    }
    if (!latest) return std::nullopt;
    return printLanguage(*latest);
}

Company* DocumentWorkflow::currentCompany(StoreContext& context)
{
    const QList<Company*> companies = context.fetch<Company>();
    if (!companies.isEmpty()) return companies.first();
    return context.create<Company>();
}

int DocumentWorkflow::versionNumber(const Document& document, StoreContext& context)
{
    // A version is made from the quote it replaces, which carries the same number.
    int version = 1;
    const Document* current = &document;
    // The bound ends the walk even if source ids form a loop.
    for (int guard = 0; guard < 1000 && current->sourceID(); ++guard) {
        const QUuid source = *current->sourceID();
        const QList<Document*> found
            = context.fetch<Document>([&](const Document& each) { return each.id() == source; });
        // A source with another number is not an earlier version. A quote whose source shares its
        // number, and whose source has no source itself, gets version 2.
        if (found.isEmpty() || found.first()->number() != document.number()) break;
        current = found.first();
        ++version;
    }
    return version;
}

} // namespace tavolin
