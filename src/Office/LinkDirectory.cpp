/*
 * Searches and orders what the links page lists. The filters share one containment test and return
 * the caller's own pointers in the order received. Category and group headings are collected from
 * the records, stripped of duplicates and sorted by a comparator, the category one falling back on
 * the group one.
 */
#include "Office/LinkDirectory.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/InfoField.h"
#include "Model/ServiceLink.h"

#include <QCollator>
#include <algorithm>

namespace tavolin::LinkDirectory {

namespace {
bool alphabetical(const QString& a, const QString& b)
{
    // The collator follows the interface language, so accented letters sort where its readers
    // expect them.
    QCollator collator(AppLanguage::current().locale());
    return collator.compare(a, b) < 0;
}

// The distinct texts in the order given by `before`.
QStringList distinctSorted(QStringList texts, bool (*before)(const QString&, const QString&))
{
    // Duplicates are exact matches, so "Outils" and "outils" remain two headings.
    texts.removeDuplicates();
    std::stable_sort(texts.begin(), texts.end(), before);
    return texts;
}
} // namespace

bool matches(const QString& text, const QString& search)
{
    return search.isEmpty() || text.contains(search, Qt::CaseInsensitive);
}

QList<ServiceLink*> filteredLinks(const QList<ServiceLink*>& links, const QString& search)
{
    QList<ServiceLink*> kept;
    for (ServiceLink* link : links) {
        // The search must occur whole within one field; words spread over the name and the
        // category do not match.
        if (matches(link->name(), search) || matches(link->details(), search) || matches(link->url(), search)
            || matches(link->category(), search))
            kept.append(link);
    }
    return kept;
}

QList<InfoField*> filteredInfos(const QList<InfoField*>& infos, const QString& search)
{
    QList<InfoField*> kept;
    for (InfoField* info : infos) {
        if (matches(info->label(), search) || matches(info->value(), search)
            || matches(info->group(), search))
            kept.append(info);
    }
    return kept;
}

bool companyMatches(const Company& company, const QString& search)
{
    // The last text is the translated word, so the term that finds the card changes with the
    // language.
    const QStringList texts{legalName(company), company.siren(), company.siret(), company.iban(),
        company.city(), L("entreprise")};
    return std::any_of(
        texts.begin(), texts.end(), [&](const QString& text) { return matches(text, search); });
}

bool categoryOrder(const QString& a, const QString& b)
{
    const QString first = QString::fromLatin1(firstCategory);
    // Two equal first categories must give false, as a sort needs a strict order.
    if (a == first) return b != first;
    if (b == first) return false;
    return groupOrder(a, b);
}

bool groupOrder(const QString& a, const QString& b)
{
    // When just one is empty, the other goes first: for "" and "Outils" this returns false.
    if (a.isEmpty() != b.isEmpty()) return b.isEmpty();
    return alphabetical(a, b);
}

QStringList categories(const QList<ServiceLink*>& links)
{
    QStringList texts;
    for (const ServiceLink* link : links)
        texts.append(link->category());
    return distinctSorted(texts, categoryOrder);
}

QStringList groups(const QList<InfoField*>& infos)
{
    QStringList texts;
    for (const InfoField* info : infos)
        texts.append(info->group());
    return distinctSorted(texts, groupOrder);
}

QStringList menuChoices(const QStringList& texts)
{
    QStringList choices;
    for (const QString& text : texts) {
        if (!text.isEmpty()) choices.append(text);
    }
    choices.removeDuplicates();
    // Unlike the headings, this ignores the language: "Z" comes before "a", and "É" after both.
    std::sort(choices.begin(), choices.end());
    return choices;
}

qint64 nextOrder(const QList<qint64>& orders)
{
    // Without this check an empty list would dereference its end. Otherwise gaps stay unused: 1
    // and 4 give 5.
    if (orders.isEmpty()) return 1;
    return *std::max_element(orders.begin(), orders.end()) + 1;
}

} // namespace tavolin::LinkDirectory
