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
        if (excluding && document->id() == excluding->id()) continue;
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
    for (int guard = 0; guard < 1000 && current->sourceID(); ++guard) {
        const QUuid source = *current->sourceID();
        const QList<Document*> found
            = context.fetch<Document>([&](const Document& each) { return each.id() == source; });
        if (found.isEmpty() || found.first()->number() != document.number()) break;
        current = found.first();
        ++version;
    }
    return version;
}

QString rawValue(CatalogCategory category)
{
    switch (category) {
    case CatalogCategory::it:
        return QStringLiteral("it");
    case CatalogCategory::consulting:
        return QStringLiteral("consulting");
    case CatalogCategory::creative:
        return QStringLiteral("creative");
    case CatalogCategory::services:
        return QStringLiteral("services");
    case CatalogCategory::sales:
        return QStringLiteral("sales");
    case CatalogCategory::uncategorized:
        break;
    }
    return {};
}

QString label(CatalogCategory category)
{
    switch (category) {
    case CatalogCategory::it:
        return L("Informatique et web");
    case CatalogCategory::consulting:
        return L("Conseil et formation");
    case CatalogCategory::creative:
        return L("Création et contenus");
    case CatalogCategory::services:
        return L("Services et déplacements");
    case CatalogCategory::sales:
        return L("Ventes");
    case CatalogCategory::uncategorized:
        break;
    }
    return L("Sans catégorie");
}

QString icon(CatalogCategory category)
{
    switch (category) {
    case CatalogCategory::it:
        return QStringLiteral("laptopcomputer");
    case CatalogCategory::consulting:
        return QStringLiteral("person.2.wave.2.fill");
    case CatalogCategory::creative:
        return QStringLiteral("paintbrush.pointed.fill");
    case CatalogCategory::services:
        return QStringLiteral("car.fill");
    case CatalogCategory::sales:
        return QStringLiteral("bag.fill");
    case CatalogCategory::uncategorized:
        break;
    }
    return QStringLiteral("tray.fill");
}

template <> QList<CatalogCategory> allCases<CatalogCategory>()
{
    return {CatalogCategory::it, CatalogCategory::consulting, CatalogCategory::creative,
        CatalogCategory::services, CatalogCategory::sales, CatalogCategory::uncategorized};
}

CatalogCategory catalogCategoryOf(const QString& stored)
{
    for (CatalogCategory category : allCases<CatalogCategory>()) {
        if (rawValue(category) == stored) return category;
    }
    return CatalogCategory::uncategorized;
}

QStringList togglingHidden(CatalogCategory category, bool visible, const QStringList& hidden)
{
    QSet<QString> set(hidden.begin(), hidden.end());
    if (visible)
        set.remove(rawValue(category));
    else
        set.insert(rawValue(category));
    QStringList result;
    QSet<QString> known;
    for (CatalogCategory each : allCases<CatalogCategory>()) {
        known.insert(rawValue(each));
        if (set.contains(rawValue(each))) result.append(rawValue(each));
    }
    for (const QString& text : hidden) {
        if (!known.contains(text) && !result.contains(text)) result.append(text);
    }
    return result;
}

QString catalogItemCountText(qint64 count)
{
    if (count == 0) return L("0 prestation");
    if (count == 1) return L("1 prestation");
    return L("%1 prestations").arg(count);
}

namespace {
// Letter case is ignored after canonical composition; accents count.
bool sameLabel(const QString& a, const QString& b)
{
    return a.normalized(QString::NormalizationForm_C)
               .compare(b.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive)
        == 0;
}
} // namespace

bool isNewUniqueLabel(const QString& text, const QStringList& labels)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && std::none_of(labels.begin(), labels.end(), [&](const QString& label) {
        return sameLabel(label, trimmed);
    });
}

QStringList addingLabel(const QString& text, const QStringList& labels)
{
    if (!isNewUniqueLabel(text, labels)) return labels;
    return labels + QStringList{text.trimmed()};
}

QStringList replacingLabel(qsizetype index, const QString& text, const QStringList& labels)
{
    const QString trimmed = text.trimmed();
    if (index < 0 || index >= labels.size() || trimmed.isEmpty()) return labels;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (i != index && sameLabel(labels[i], trimmed)) return labels;
    }
    QStringList result = labels;
    result[index] = trimmed;
    return result;
}

QStringList movingLabel(qsizetype index, qsizetype offset, const QStringList& labels)
{
    const qsizetype target = index + offset;
    if (index < 0 || index >= labels.size() || target < 0 || target >= labels.size()) return labels;
    QStringList result = labels;
    result.swapItemsAt(index, target);
    return result;
}

} // namespace tavolin
