#include "App/SearchIndex.h"

#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Shell/AppNavigation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace tavolin {

const QList<SearchItem>& SearchIndexBackend::cached() const
{
    if (!m_items) m_items = load();
    return *m_items;
}

void SearchIndexBackend::replaceAll(QList<SearchItem> items)
{
    if (items == cached()) return;
    store(items);
    ++m_writes;
    m_items = std::move(items);
}

void SearchIndexBackend::replaceDomain(const QString& domain, const QList<SearchItem>& items)
{
    QMutexLocker locker(&m_lock);
    QList<SearchItem> kept = cached();
    kept.removeIf([&](const SearchItem& item) { return item.domain == domain; });
    replaceAll(kept + items);
}

void SearchIndexBackend::update(const QList<SearchItem>& upserts, const QStringList& removed)
{
    if (upserts.isEmpty() && removed.isEmpty()) return;
    QMutexLocker locker(&m_lock);
    QList<SearchItem> items = cached();
    QHash<QString, qsizetype> places;
    for (qsizetype index = 0; index < items.size(); ++index)
        places.insert(items[index].identifier, index);
    for (const SearchItem& item : upserts) {
        const auto place = places.constFind(item.identifier);
        if (place != places.cend()) {
            items[*place] = item;
        } else {
            places.insert(item.identifier, items.size());
            items.append(item);
        }
    }
    if (!removed.isEmpty()) {
        const QSet<QString> gone(removed.cbegin(), removed.cend());
        items.removeIf([&](const SearchItem& item) { return gone.contains(item.identifier); });
    }
    replaceAll(std::move(items));
}

QList<SearchItem> SearchIndexBackend::items() const
{
    QMutexLocker locker(&m_lock);
    return cached();
}

int SearchIndexBackend::writes() const
{
    QMutexLocker locker(&m_lock);
    return m_writes;
}

FileSearchIndex::FileSearchIndex(QString path)
    : m_path(std::move(path))
{ }

QString FileSearchIndex::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/Index/recherche.json");
}

QList<SearchItem> FileSearchIndex::load() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<SearchItem> items;
    const QJsonArray array = QJsonDocument::fromJson(file.readAll()).array();
    items.reserve(array.size());
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        SearchItem item;
        item.identifier = object.value(u"identifier").toString();
        item.domain = object.value(u"domain").toString();
        item.contentType = object.value(u"contentType").toString();
        item.title = object.value(u"title").toString();
        item.contentDescription = object.value(u"contentDescription").toString();
        for (const QJsonValue& keyword : object.value(u"keywords").toArray())
            item.keywords.append(keyword.toString());
        items.append(item);
    }
    return items;
}

void FileSearchIndex::store(const QList<SearchItem>& items)
{
    QJsonArray array;
    for (const SearchItem& item : items) {
        array.append(QJsonObject{{QStringLiteral("identifier"), item.identifier},
            {QStringLiteral("domain"), item.domain}, {QStringLiteral("contentType"), item.contentType},
            {QStringLiteral("title"), item.title},
            {QStringLiteral("contentDescription"), item.contentDescription},
            {QStringLiteral("keywords"), QJsonArray::fromStringList(item.keywords)}});
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // The index repeats the books' names and amounts: readable by the user alone.
    if (!file.open(QIODevice::WriteOnly)) return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
    file.commit();
}

namespace SearchIndex {

bool isEnabled(const UserDefaults& defaults)
{
    return Preferences::searchIndexOn(defaults);
}

namespace {
QString joinedNonEmpty(const QStringList& texts)
{
    QStringList kept;
    for (const QString& text : texts) {
        if (!text.isEmpty()) kept.append(text);
    }
    return kept.join(QStringLiteral(" · "));
}

QString numericDate(const QDate& date)
{
    return date.isValid() ? AppLanguage::current().locale().toString(date, QStringLiteral("dd/MM/yyyy"))
                          : QString();
}
} // namespace

QString documentIdentifier(const QUuid& id)
{
    return QStringLiteral("document:") + id.toString(QUuid::WithoutBraces).toUpper();
}

QString clientIdentifier(const QUuid& id)
{
    return QStringLiteral("client:") + id.toString(QUuid::WithoutBraces).toUpper();
}

SearchItem documentItem(const SearchableDocument& document)
{
    const QString kindLabel = label(document.kind);
    SearchItem item;
    item.identifier = documentIdentifier(document.id);
    item.domain = domain;
    item.contentType = QStringLiteral("text");
    item.title = kindLabel + u' ' + document.displayNumber + QStringLiteral(" — ") + document.clientName;
    item.contentDescription
        = joinedNonEmpty({formattedEuros(document.totalCents, AppLanguage::current().locale()),
            document.statusLabel, numericDate(document.issueDate), document.title});
    item.keywords = {QStringLiteral("Tavolin"), kindLabel, document.displayNumber};
    return item;
}

SearchItem clientItem(const SearchableClient& client)
{
    SearchItem item;
    item.identifier = clientIdentifier(client.id);
    item.domain = domain;
    item.contentType = QStringLiteral("contact");
    item.title = client.name;
    item.contentDescription = joinedNonEmpty({L("Client Tavolin"), client.city, client.email});
    return item;
}

bool isPublished(const SearchableDocument& document)
{
    return !document.superseded;
}

bool isPublished(const SearchableClient& client)
{
    return !client.isArchived;
}

void reindex(ShellStore& store, SearchIndexBackend& index, const UserDefaults& defaults, bool lockEnabled)
{
    QList<SearchItem> items;
    if (isEnabled(defaults) && !lockEnabled) {
        for (const SearchableDocument& document : store.searchableDocuments()) {
            if (isPublished(document)) items.append(documentItem(document));
        }
        for (const SearchableClient& client : store.searchableClients()) {
            if (isPublished(client)) items.append(clientItem(client));
        }
    }
    index.replaceDomain(domain, items);
}

namespace {
QString folded(const QString& text)
{
    QString decomposed = text.normalized(QString::NormalizationForm_D).toCaseFolded();
    decomposed.removeIf([](QChar character) { return character.category() == QChar::Mark_NonSpacing; });
    return decomposed;
}
} // namespace

QList<SearchItem> matching(const QList<SearchItem>& items, const QStringList& terms)
{
    QStringList words;
    for (const QString& term : terms)
        words += folded(term).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    const auto holdsAll = [&](const QString& text) {
        return std::all_of(
            words.cbegin(), words.cend(), [&](const QString& word) { return text.contains(word); });
    };
    // Ranked: every term in the title, then whether it is a client; kept in order within a rank.
    QList<SearchItem> ranked[4];
    for (const SearchItem& item : items) {
        if (item.domain != domain) continue;
        const QString title = folded(item.title);
        const bool inTitle = holdsAll(title);
        if (!inTitle
            && !holdsAll(
                title + u' ' + folded(item.contentDescription) + u' ' + folded(item.keywords.join(u' '))))
            continue;
        ranked[(inTitle ? 0 : 2) + (item.contentType == u"contact" ? 0 : 1)].append(item);
    }
    return ranked[0] + ranked[1] + ranked[2] + ranked[3];
}

QList<SearchItem> search(const SearchIndexBackend& index, const QString& query)
{
    return matching(index.items(), {query});
}

AppSection sectionForSearch(const QList<SearchItem>& found, ShellStore& store)
{
    for (const SearchItem& item : found) {
        if (item.identifier.startsWith(u"client:")) return AppSection::clients;
        const QUuid id = QUuid::fromString(item.identifier.mid(item.identifier.indexOf(u':') + 1));
        if (const std::optional<DocumentKind> kind = id.isNull() ? std::nullopt : store.documentKind(id))
            return *kind == DocumentKind::quote ? AppSection::quotes : AppSection::invoices;
    }
    return AppSection::invoices;
}

void showSearch(
    const QString& terms, const SearchIndexBackend& index, AppNavigation& navigation, ShellStore& store)
{
    // The section first: the list shown takes the search only when it is the section's.
    navigation.setSection(sectionForSearch(search(index, terms), store));
    navigation.setPendingSearch(terms.simplified());
}

void open(const QString& identifier, AppNavigation& navigation, ShellStore& store)
{
    const QStringList pieces = [&] {
        const qsizetype colon = identifier.indexOf(u':');
        QStringList parts = colon < 0 ? QStringList{identifier}
                                      : QStringList{identifier.left(colon), identifier.mid(colon + 1)};
        parts.removeAll(QString());
        return parts;
    }();
    if (pieces.size() != 2) return;
    const QUuid id = QUuid::fromString(pieces[1]);
    if (id.isNull()) return;
    if (pieces[0] == u"document") {
        const std::optional<DocumentKind> kind = store.documentKind(id);
        if (!kind) return;
        navigation.setSection(*kind == DocumentKind::quote ? AppSection::quotes : AppSection::invoices);
        navigation.setSelectedDocumentID(id);
    } else if (pieces[0] == u"client") {
        navigation.setSection(AppSection::clients);
        if (const std::optional<QString> name = store.clientName(id)) navigation.setPendingSearch(*name);
    }
}

} // namespace SearchIndex

} // namespace tavolin
