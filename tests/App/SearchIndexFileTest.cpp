// The search index as stored: read and rewritten in pieces, never held whole between operations.
#include "App/SearchIndex.h"
#include "App/SearchIndexKeeper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

SearchItem item(const QString& identifier, const QString& title, const QString& domain = SearchIndex::domain)
{
    return {identifier, domain, QStringLiteral("text"), title, QStringLiteral("Description de ") + title,
        {QStringLiteral("Tavolin"), title}};
}

// The index as the program wrote it before it read in pieces: QJsonDocument's compact array.
QByteArray jsonDocumentText(const QList<SearchItem>& items)
{
    QJsonArray array;
    for (const SearchItem& item : items) {
        array.append(QJsonObject{{QStringLiteral("identifier"), item.identifier},
            {QStringLiteral("domain"), item.domain}, {QStringLiteral("contentType"), item.contentType},
            {QStringLiteral("title"), item.title},
            {QStringLiteral("contentDescription"), item.contentDescription},
            {QStringLiteral("keywords"), QJsonArray::fromStringList(item.keywords)}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Titles that the text escapes or writes over several bytes, and whose bytes fall on the borders of
// the pieces read when there are enough of them.
QList<SearchItem> unusualItems(int count)
{
    const QStringList titles{QStringLiteral("Élodie « Atelier » — Noël"),
        QStringLiteral("Guillemets \" et \\ barre"), QStringLiteral("Tab\tet\nligne"),
        QStringLiteral("Ærø 🌻 ﬁn"), QStringLiteral("/chemin/à/part"), QString()};
    QList<SearchItem> items;
    for (int index = 0; index < count; ++index) {
        SearchItem made = item(QStringLiteral("document:%1").arg(index), titles[index % titles.size()]);
        if (index % 7 == 3) made.keywords.clear();
        items.append(made);
    }
    return items;
}

struct IndexFile {
    QString path() const { return folder.filePath(QStringLiteral("Index/recherche.json")); }
    void write(const QByteArray& text) const
    {
        QDir().mkpath(folder.filePath(QStringLiteral("Index")));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }
    QByteArray text() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

} // namespace

// The text is the one QJsonDocument wrote, so that an index of an earlier version, or of the same
// items, is read and not written again; a thousand unusual items run over several pieces.
TEST(SearchIndexFile, ReadsAndWritesTheTextQJsonDocumentWrites)
{
    for (const int count : {0, 1, 6, 3000}) {
        SCOPED_TRACE(count);
        IndexFile file;
        const QList<SearchItem> items = unusualItems(count);
        FileSearchIndex written(file.path());
        written.replaceDomain(SearchIndex::domain, items);
        // No item and no file: nothing to write.
        EXPECT_EQ(file.text(), count > 0 ? jsonDocumentText(items) : QByteArray());
        EXPECT_EQ(FileSearchIndex(file.path()).items(), items);

        IndexFile earlier;
        earlier.write(jsonDocumentText(items));
        FileSearchIndex index(earlier.path());
        EXPECT_EQ(index.items(), items);
        index.replaceDomain(SearchIndex::domain, items);
        index.update(items.mid(0, 2), {});
        EXPECT_EQ(index.writes(), 0) << "the same items: nothing written";
        index.update({item(QStringLiteral("document:new"), QStringLiteral("Nouveau"))}, {});
        EXPECT_EQ(index.writes(), 1);
        EXPECT_EQ(index.items().size(), count + 1);
    }
}

// Other domains' items stay, first; each item replaced in place, new ones at the end, removed ones gone.
TEST(SearchIndexFile, ChangesKeepOtherDomainsAndTheOrder)
{
    IndexFile file;
    FileSearchIndex index(file.path());
    const SearchItem other
        = item(QStringLiteral("other:1"), QStringLiteral("Autre"), QStringLiteral("other.domain"));
    const SearchItem a = item(QStringLiteral("document:a"), QStringLiteral("A"));
    const SearchItem b = item(QStringLiteral("document:b"), QStringLiteral("B"));
    const SearchItem c = item(QStringLiteral("document:c"), QStringLiteral("C"));
    index.index({a, other});
    index.replaceDomain(SearchIndex::domain, {b, a});
    EXPECT_EQ(index.items(), (QList<SearchItem>{other, b, a}));
    EXPECT_EQ(index.writes(), 2);
    index.replaceDomain(SearchIndex::domain, {b, a});
    EXPECT_EQ(index.writes(), 2);

    SearchItem renamed = a;
    renamed.title = QStringLiteral("A renommé");
    index.update({c, renamed, c}, {b.identifier, QStringLiteral("document:absent")});
    EXPECT_EQ(index.items(), (QList<SearchItem>{other, renamed, c}));
    index.update({}, {QStringLiteral("document:absent")});
    EXPECT_EQ(index.writes(), 3) << "removing what is not there writes nothing";
    index.update({b}, {b.identifier});
    EXPECT_EQ(index.items(), (QList<SearchItem>{other, renamed, c})) << "removed wins over added";

    index.deleteDomain(SearchIndex::domain);
    EXPECT_EQ(index.items(), QList<SearchItem>{other});
    index.deleteDomain(other.domain);
    EXPECT_TRUE(index.items().isEmpty());
    EXPECT_FALSE(QFile::exists(file.path())) << "the last domain goes with the file";
    index.index({other});
    index.update({}, {other.identifier});
    EXPECT_EQ(file.text(), QByteArray("[]"));
}

// Removing a domain that the file holds alone, as this index last read or wrote it, removes the file
// (the window waits for it when the lock is turned on); a file it does not know so, or that another
// wrote since, is read and keeps the other domains' items.
TEST(SearchIndexFile, ADomainHeldAloneGoesWithItsFileUnlessAnotherDomainMayBeThere)
{
    const SearchItem other
        = item(QStringLiteral("other:1"), QStringLiteral("Autre"), QStringLiteral("other.domain"));
    const QList<SearchItem> ours = unusualItems(40);
    enum class Before { writtenHere, readHere, writtenElsewhere, changedElsewhere, othersKnown };
    const struct {
        Before before;
        bool othersThere;
    } cases[] = {{Before::writtenHere, false}, {Before::readHere, false}, {Before::writtenElsewhere, true},
        {Before::changedElsewhere, true}, {Before::othersKnown, true}, {Before::writtenElsewhere, false}};
    for (const auto& [before, othersThere] : cases) {
        SCOPED_TRACE(int(before));
        SCOPED_TRACE(othersThere);
        IndexFile file;
        FileSearchIndex index(file.path());
        switch (before) {
        case Before::writtenHere:
            index.replaceDomain(SearchIndex::domain, ours);
            break;
        case Before::readHere:
            file.write(jsonDocumentText(ours));
            index.replaceDomain(SearchIndex::domain, ours);
            ASSERT_EQ(index.writes(), 0);
            break;
        case Before::writtenElsewhere:
            file.write(jsonDocumentText(othersThere ? QList<SearchItem>{other} + ours : ours));
            break;
        case Before::changedElsewhere:
            index.replaceDomain(SearchIndex::domain, ours);
            // Another program (an earlier version, say) adds its own domain's item.
            FileSearchIndex(file.path()).index({other});
            break;
        case Before::othersKnown:
            index.replaceDomain(SearchIndex::domain, QList<SearchItem>{other} + ours);
            break;
        }
        const int writes = index.writes();
        index.deleteDomain(SearchIndex::domain);
        EXPECT_EQ(index.writes(), writes + 1);
        const QList<SearchItem> left = othersThere ? QList<SearchItem>{other} : QList<SearchItem>();
        EXPECT_EQ(index.items(), left);
        // What another reader finds: the desktop's search, the program's next start.
        EXPECT_EQ(FileSearchIndex(file.path()).items(), left);
        EXPECT_EQ(QFile::exists(file.path()), othersThere || before == Before::writtenElsewhere);
        index.deleteDomain(SearchIndex::domain);
        EXPECT_EQ(index.writes(), writes + 1) << "nothing of the domain left: nothing written";
        // Once removed, the domain comes back whole.
        index.replaceDomain(SearchIndex::domain, ours);
        EXPECT_EQ(index.items(), left + ours);
    }
}

// A text that is not an index holds nothing, as QJsonDocument read it: a change writes the new items
// alone over it.
TEST(SearchIndexFile, AnUnreadableTextHoldsNothing)
{
    const QByteArray valid = jsonDocumentText(unusualItems(3));
    const QList<QByteArray> texts{QByteArray(), QByteArray("   "), QByteArray("{}"), valid.chopped(1),
        valid.chopped(40), valid + "x", QByteArray("[1,2]"), QByteArray("[{\"identifier\":\"a\"},]"),
        valid.left(20) + "\xff" + valid.mid(21)};
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.left(60).toStdString());
        IndexFile file;
        file.write(text);
        FileSearchIndex index(file.path());
        EXPECT_TRUE(index.items().isEmpty());
        const SearchItem other
            = item(QStringLiteral("other:1"), QStringLiteral("Autre"), QStringLiteral("other.domain"));
        index.update({other}, {});
        EXPECT_EQ(index.items(), QList<SearchItem>{other});
    }
}

// Values not of the types written read as QJsonValue reads them: empty.
TEST(SearchIndexFile, ValuesOfOtherTypesReadAsEmpty)
{
    IndexFile file;
    file.write(
        R"([{"identifier":"client:1","domain":"d","title":12,"keywords":["a",3,null],"extra":{"x":[1]}},)"
        R"({"identifier":"client:2","domain":"d","keywords":"no","contentType":"contact"}])");
    const QList<SearchItem> items = FileSearchIndex(file.path()).items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].title, QString());
    EXPECT_EQ(items[0].keywords, (QStringList{QStringLiteral("a"), QString(), QString()}));
    EXPECT_TRUE(items[1].keywords.isEmpty());
    EXPECT_EQ(items[1].contentType, QStringLiteral("contact"));
}

// The pass keeps a digest of each entry's values, not the values: a change of any value shown is seen.
TEST(SearchIndexFile, EveryShownValueMovesItsDigest)
{
    SearchableDocument document{QUuid::createUuid(), DocumentKind::invoice, false, QStringLiteral("F-1"),
        QStringLiteral("Dupuis"), 1200, QStringLiteral("Payée"), QDate(2026, 2, 3), QStringLiteral("Site")};
    const auto digest = SearchIndexKeeper::digest(document);
    const QList<std::function<void(SearchableDocument&)>> changes{
        [](SearchableDocument& d) { d.kind = DocumentKind::quote; },
        [](SearchableDocument& d) { d.superseded = true; },
        [](SearchableDocument& d) { d.displayNumber = QStringLiteral("F-2"); },
        [](SearchableDocument& d) { d.clientName = QStringLiteral("Dupui"); },
        [](SearchableDocument& d) { d.totalCents = 1201; },
        [](SearchableDocument& d) { d.statusLabel = QStringLiteral("Émise"); },
        [](SearchableDocument& d) { d.issueDate = QDate(); },
        [](SearchableDocument& d) { d.title = QString(); },
        // The same letters, another field: never the same bytes.
        [](SearchableDocument& d) {
            d.clientName = QStringLiteral("DupuisF-1");
            d.displayNumber.clear();
        },
    };
    for (qsizetype index = 0; index < changes.size(); ++index) {
        SearchableDocument changed = document;
        changes[index](changed);
        EXPECT_FALSE(SearchIndexKeeper::digest(changed) == digest) << index;
    }
    EXPECT_TRUE(SearchIndexKeeper::digest(SearchableDocument(document)) == digest);

    const SearchableClient client{
        QUuid::createUuid(), QStringLiteral("Dupuis"), QStringLiteral("Lyon"), {}, false};
    SearchableClient moved = client;
    moved.city.clear();
    moved.email = QStringLiteral("Lyon");
    EXPECT_FALSE(SearchIndexKeeper::digest(moved) == SearchIndexKeeper::digest(client));
}
