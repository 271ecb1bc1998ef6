#include "App/SearchIndex.h"

#include "App/AppNavigation.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavolin {

void MemorySearchIndex::deleteDomain(const QString& domain)
{
    m_items.removeIf([&](const SearchItem& item) { return item.domain == domain; });
}

FileSearchIndex::FileSearchIndex(QString path)
    : m_path(std::move(path))
{ }

QString FileSearchIndex::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/Index/recherche.json");
}

QList<SearchItem> FileSearchIndex::items() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<SearchItem> items;
    const QJsonArray array = QJsonDocument::fromJson(file.readAll()).array();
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

void FileSearchIndex::write(const QList<SearchItem>& items)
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

void FileSearchIndex::deleteDomain(const QString& domain)
{
    QList<SearchItem> kept = items();
    kept.removeIf([&](const SearchItem& item) { return item.domain == domain; });
    write(kept);
}

void FileSearchIndex::index(const QList<SearchItem>& added)
{
    write(items() + added);
}

namespace SearchIndex {

bool isEnabled(const UserDefaults& defaults)
{
    const QVariant value = defaults.value(QStringLiteral("spotlightEnabled"));
    return value.typeId() == QMetaType::Bool ? value.toBool() : true;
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

SearchItem documentItem(const SearchableDocument& document)
{
    const QString kindLabel = label(document.kind);
    SearchItem item;
    item.identifier = QStringLiteral("document:") + document.id.toString(QUuid::WithoutBraces).toUpper();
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
    item.identifier = QStringLiteral("client:") + client.id.toString(QUuid::WithoutBraces).toUpper();
    item.domain = domain;
    item.contentType = QStringLiteral("contact");
    item.title = client.name;
    item.contentDescription = joinedNonEmpty({L("Client Tavolin"), client.city, client.email});
    return item;
}

void reindex(ShellStore& store, SearchIndexBackend& index, const UserDefaults& defaults, bool lockEnabled)
{
    if (!isEnabled(defaults) || lockEnabled) {
        index.deleteDomain(domain);
        return;
    }
    QList<SearchItem> items;
    for (const SearchableDocument& document : store.searchableDocuments()) {
        if (!document.superseded) items.append(documentItem(document));
    }
    for (const SearchableClient& client : store.searchableClients()) {
        if (!client.isArchived) items.append(clientItem(client));
    }
    index.deleteDomain(domain);
    index.index(items);
}

namespace {
QString folded(const QString& text)
{
    QString decomposed = text.normalized(QString::NormalizationForm_D).toCaseFolded();
    decomposed.removeIf([](QChar character) { return character.category() == QChar::Mark_NonSpacing; });
    return decomposed;
}
} // namespace

QList<SearchItem> search(const SearchIndexBackend& index, const QString& query)
{
    const QStringList words = folded(query).split(u' ', Qt::SkipEmptyParts);
    QList<SearchItem> found;
    for (const SearchItem& item : index.items()) {
        const QString haystack
            = folded(item.title + u' ' + item.contentDescription + u' ' + item.keywords.join(u' '));
        if (std::all_of(
                words.begin(), words.end(), [&](const QString& word) { return haystack.contains(word); }))
            found.append(item);
    }
    return found;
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
    }
}

} // namespace SearchIndex

} // namespace tavolin
