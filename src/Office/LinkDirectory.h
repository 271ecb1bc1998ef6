// What the links and information page shows: the search over links, information fields and the
// company, the order of the link categories and information groups, and the choices of the editors'
// category and group menus.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tavolin {

class Company;
class InfoField;
class ServiceLink;

namespace LinkDirectory {

// The category that always comes first.
inline constexpr const char* firstCategory = "Administration";

// Case-insensitive containment of the search as typed (accents count); an empty search keeps all.
bool matches(const QString& text, const QString& search);
// The links whose name, description, address or category contain the search, in the given order.
QList<ServiceLink*> filteredLinks(const QList<ServiceLink*>& links, const QString& search);
// The fields whose label, value or group contain the search, in the given order.
QList<InfoField*> filteredInfos(const QList<InfoField*>& infos, const QString& search);
// The company card stays for a search in its name, numbers, IBAN, town, or the word "entreprise".
bool companyMatches(const Company& company, const QString& search);

// "Administration" first, then the others in the language's alphabetical order, the empty category last.
bool categoryOrder(const QString& a, const QString& b);
// Alphabetical, the empty group last.
bool groupOrder(const QString& a, const QString& b);
// The distinct categories of the links, in category order.
QStringList categories(const QList<ServiceLink*>& links);
// The distinct groups of the fields, in group order.
QStringList groups(const QList<InfoField*>& infos);

// The editors' menu: the distinct non-empty texts in plain code-point order.
QStringList menuChoices(const QStringList& texts);

// One more than the largest order in use, or 1 for the first record.
qint64 nextOrder(const QList<qint64>& orders);

} // namespace LinkDirectory

} // namespace tavolin
