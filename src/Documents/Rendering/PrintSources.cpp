/*
 * Answers the questions about a document that need its linked records: the quote it came from, its
 * client, the company and the brand. Versions are found by following source IDs through the store
 * context, one lookup per step. For buyer and seller, whether the document is editable decides if
 * live or frozen data wins. Only setPrintLanguage changes anything.
 */
#include "Documents/Rendering/PrintSources.h"

#include "Documents/Rendering/PrintModel.h"
#include "Documents/Rendering/PrintedTexts.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/DocumentRules.h"
#include "Store/StoreContext.h"

#include <QRegularExpression>

namespace tavolin::PrintSources {

bool isProject(const Document& document)
{
    return kind(document) == DocumentKind::invoice && !document.number();
}

AppLanguage printLanguage(const Document& document)
{
    // Only the part before the first dash or underscore counts, in lower case: "EN-gb" and "en_US"
    // both give "en".
    const QString first = document.languageCode().split(QRegularExpression(QStringLiteral("[-_]"))).value(0);
    return AppLanguage::fromRaw(first.toLower()).value_or(AppLanguage::french);
}

void setPrintLanguage(Document& document, AppLanguage language)
{
    document.setLanguageCode(language.rawValue());
}

const Document* previousVersion(const Document& document)
{
    StoreContext* context = document.context();
    const std::optional<QUuid> source = document.sourceID();
    if (!context || !source || kind(document) != DocumentKind::quote) return nullptr;
    // The candidate must be a quote as well, so a source ID that points to another kind of
    // document yields no earlier version.
    const QList<Document*> found = context->fetch<Document>([&](const Document& candidate) {
        return candidate.id() == *source && kind(candidate) == DocumentKind::quote;
    });
    return found.isEmpty() ? nullptr : found.first();
}

int versionNumber(const Document& document)
{
    if (kind(document) != DocumentKind::quote || !document.number() || !document.context()) return 1;
    // For a quote C made from B, itself made from A, the count starts at 1 for C, reaches 2 at B
    // and 3 at A, whose missing source ends the walk. If A and B name each other, starting from A
    // stops at 2.
    int version = 1;
    QList<const Document*> seen{&document};
    for (const Document* earlier = previousVersion(document); earlier; earlier = previousVersion(*earlier)) {
        // A chain that loops back on itself is broken data; count each quote once.
        if (seen.contains(earlier)) break;
        seen.append(earlier);
        ++version;
    }
    return version;
}

std::optional<PartySnapshot> buyerSnapshot(const Document& document)
{
    const Client* client = document.client();
    const std::optional<PartySnapshot> live = client ? std::optional(snapshot(*client)) : std::nullopt;
    // An editable document follows changes to the client and uses the stored copy only when the
    // client is gone; an issued one does the reverse. With neither, the result is empty.
    if (isEditable(document)) return live ? live : document.clientSnapshot();
    return document.clientSnapshot() ? document.clientSnapshot() : live;
}

PartySnapshot sellerSnapshot(const Document& document, const Company& company, const Brand* brand)
{
    // An issued document without a stored seller falls through to the live company.
    if (!isEditable(document)) {
        if (const auto frozen = document.companySnapshot()) return *frozen;
    }
    return snapshot(company, brand);
}

Brand* brandWithID(const std::optional<QUuid>& id, const QList<Brand*>& brands)
{
    if (!id) return nullptr;
    for (Brand* brand : brands) {
        if (brand->id() == *id) return brand;
    }
    return nullptr;
}

std::optional<QString> companyDocumentText(const Company& company, CompanyText text, AppLanguage language)
{
    if (language == AppLanguage::french) return std::nullopt;
    for (const CompanyLanguageTexts& texts : company.languageTexts()) {
        if (texts.languageCode != language.rawValue()) continue;
        const QString& stored = text == CompanyText::latePenalty ? texts.latePenalty
            : text == CompanyText::discount                      ? texts.discount
                                                                 : texts.footer;
        // A blank entry does not end the search: the loop goes on, and the standard translation is
        // tried only after the last entry.
        if (!stored.trimmed().isEmpty()) return stored;
    }
    switch (text) {
    case CompanyText::latePenalty:
        return standardMentionTranslation(company.latePenaltyText(), language);
    case CompanyText::discount:
        // The old wording is replaced before the lookup, so the translation belongs to the same
        // French sentence that the page prints.
        return standardMentionTranslation(
            PrintModelRules::currentDiscountWording(company.discountText()), language);
    // A footer is free text with no standard translation, so without a stored one there is none.
    case CompanyText::footer:
        break;
    }
    return std::nullopt;
}

} // namespace tavolin::PrintSources
