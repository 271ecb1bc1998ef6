#include "App/SearchIndex.h"
#include "App/ShellStore.h"
#include "Foundation/UserDefaults.h"
#include "Shell/AppNavigation.h"
#include "Shell/UpdateDriver.h"
#include "ShellFakes.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// A backend whose answers are plain fields, set by the test. Changing a field is silent: the
// driver hears of it only when the test emits changed() as well.
class ScriptedBackend final : public UpdateBackend {
public:
    bool canCheck() const override { return can; }
    std::optional<QDateTime> lastCheck() const override { return last; }
    bool automaticChecks() const override { return automatic; }
    // Counts every call, even one that repeats the current value, so that the test can see whether
    // the driver lets repeats through.
    void setAutomaticChecks(bool on) override
    {
        automatic = on;
        ++writes;
    }
    // No value means there is no message to show; the counter is the only trace of the call.
    std::optional<QString> checkNow() override
    {
        ++checks;
        return std::nullopt;
    }
    bool can = true;
    std::optional<QDateTime> last;
    bool automatic = true;
    int writes = 0;
    int checks = 0;
};

} // namespace

// Two separate reasons not to start: no backend at all, or the -demo argument even though a
// backend is given.
TEST(UpdateDriver, NotStartedInDemoOrWithoutABackend)
{
    EXPECT_FALSE(UpdateDriver({QStringLiteral("tavolin")}, nullptr).isStarted());
    UpdateDriver demo(
        {QStringLiteral("tavolin"), QStringLiteral("-demo")}, std::make_unique<ScriptedBackend>());
    EXPECT_FALSE(demo.isStarted());
    // The scripted backend would answer true here, so the false comes from the driver not having
    // started.
    EXPECT_FALSE(demo.canCheck());
    EXPECT_TRUE(demo.automaticChecks());
    EXPECT_EQ(demo.lastCheckText(), QStringLiteral("Jamais vérifié"));
    EXPECT_EQ(demo.checkNow(), std::nullopt);
    EXPECT_EQ(demo.statusText(), std::nullopt);
}

TEST(UpdateDriver, MirrorsTheBackendAndWritesTheChoiceThroughOnce)
{
    auto backend = std::make_unique<ScriptedBackend>();
    // The driver takes ownership on the move below. This pointer is kept to steer the backend and
    // is valid as long as the driver lives.
    ScriptedBackend* scripted = backend.get();
    scripted->last = QDateTime(QDate(2026, 3, 4), QTime(9, 30));
    UpdateDriver driver({QStringLiteral("tavolin")}, std::move(backend));
    ASSERT_TRUE(driver.isStarted());
    EXPECT_TRUE(driver.canCheck());
    EXPECT_EQ(driver.lastCheck(), scripted->last);
    EXPECT_NE(driver.lastCheckText(), QStringLiteral("Jamais vérifié"));

    driver.setAutomaticChecks(false);
    EXPECT_FALSE(scripted->automatic);
    EXPECT_EQ(scripted->writes, 1);
    // The same choice a second time stops in the driver: the backend still counts a single write.
    driver.setAutomaticChecks(false);
    EXPECT_EQ(scripted->writes, 1);

    // The backend changes by itself: the driver follows once the event loop runs.
    scripted->automatic = true;
    // Attached after the earlier choice was made, so the one signal waited for is the one caused
    // by the backend.
    QSignalSpy changed(&driver, &UpdateDriver::changed);
    Q_EMIT scripted->changed();
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return changed.count() == 1; }));
    EXPECT_TRUE(driver.automaticChecks());
    // Following the backend must not write its own value back to it, so the count stays where the
    // user's choice left it.
    EXPECT_EQ(scripted->writes, 1);
    driver.checkNow();
    EXPECT_EQ(scripted->checks, 1);
}

// dpkg-query is asked off the window's thread: the text shows once it answers, and is asked again
// each time it is read.
TEST(UpdateDriver, PackageManagerBackendSaysWhereTheRunningCopyComesFrom)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A dpkg-query that knows no "tavolin", and counts its calls.
    const QString dpkgQuery = folder.filePath(QStringLiteral("dpkg-query"));
    QFile script(dpkgQuery);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each run adds one line to the "calls" file, then fails as dpkg-query does for an unknown
    // package: the message on the error stream and exit code 1. The quotes round the path keep it
    // in one piece if the temporary folder has a space in its name.
    script.write("#!/bin/sh\necho x >> '" + folder.filePath(QStringLiteral("calls")).toUtf8()
        + "'\necho 'dpkg-query: no packages found matching tavolin' >&2\nexit 1\n");
    // Closing flushes the text and matters for running it too: Linux refuses to execute a file
    // that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // One line for each run; a file that does not exist yet counts as zero runs.
    const auto calls = [&] {
        QFile file(folder.filePath(QStringLiteral("calls")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    };

    UpdateDriver driver({QStringLiteral("tavolin")},
        std::make_unique<PackageManagerUpdateBackend>(dpkgQuery, QStringLiteral("/usr/bin/tavolin")));
    QSignalSpy changed(&driver, &UpdateDriver::changed);
    // The text depends on a process being started and read, hence the long limit.
    // knownStatusText() has no value until that answer is in.
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return driver.knownStatusText().has_value(); }, 10000));
    EXPECT_GE(changed.count(), 1);
    const QString status = *driver.knownStatusText();
    EXPECT_TRUE(status.contains(QStringLiteral("ne vient pas d'un paquet"))) << status.toStdString();
    // Counted before statusText(), which returns the known text at once and has the query run
    // again. Counted afterwards, the new run might already be included and the wait below would
    // never end well.
    const qsizetype asked = calls();
    EXPECT_EQ(driver.statusText(), status);
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return calls() > asked; }, 10000))
        << "read again when asked";

    // The message is a fixed sentence followed by the same status text, so it is checked at both
    // ends.
    const std::optional<QString> message = driver.checkNow();
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->startsWith(QStringLiteral("Tavolin est mis à jour par le gestionnaire de paquets")));
    EXPECT_TRUE(message->endsWith(status));
}

namespace {

// Client, amount, status and date are the same for each document, so rows differ only by what the
// caller passes. Without a subject the title stays empty.
SearchableDocument document(
    DocumentKind kind, const QString& number, bool superseded = false, QString subject = {})
{
    SearchableDocument document;
    document.id = QUuid::createUuid();
    document.kind = kind;
    document.superseded = superseded;
    document.displayNumber = number;
    document.clientName = QStringLiteral("Atelier Dupuis");
    document.totalCents = 123456;
    document.statusLabel = QStringLiteral("Envoyée");
    document.issueDate = QDate(2026, 2, 3);
    document.title = std::move(subject);
    return document;
}

} // namespace

TEST(SearchIndex, PublishesDocumentsAndActiveClientsUnlessDisabledOrLocked)
{
    MemoryShellStore store;
    store.documents
        = {document(DocumentKind::invoice, QStringLiteral("F-2026-0001"), false, QStringLiteral("Site web")),
            document(DocumentKind::quote, QStringLiteral("D-2026-0003"), true),
            document(DocumentKind::quote, QStringLiteral("Brouillon"))};
    // The last field marks the second client as inactive. Of three documents and two clients, the
    // superseded quote and this client must be left out, which leaves three items.
    store.clients
        = {{QUuid::createUuid(), QStringLiteral("Atelier Dupuis"), QStringLiteral("Lyon"), {}, false},
            {QUuid::createUuid(), QStringLiteral("Ancien client"), {}, {}, true}};
    MemorySearchIndex index;
    // An item of another domain stands in the index from the start. It must survive each rebuild,
    // which is why an emptied index still counts 1 below and not 0.
    index.index({{QStringLiteral("other"), QStringLiteral("other.domain"), {}, {}, {}, {}}});
    MemoryDefaults defaults;

    SearchIndex::reindex(store, index, defaults, false);
    // A copy of the list, so the reference taken into it stays valid when the index is rebuilt
    // later on.
    QList<SearchItem> items = index.items();
    ASSERT_EQ(items.size(), 4); // the other domain, two documents, one client
    const SearchItem& invoice = items[1];
    EXPECT_EQ(invoice.identifier,
        QStringLiteral("document:") + store.documents[0].id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(invoice.title, QStringLiteral("Facture F-2026-0001 — Atelier Dupuis"));
    // Four parts with a subject, three for the draft quote without one: a missing subject leaves
    // no empty part or trailing separator. The date is written day first, 3 February.
    EXPECT_EQ(invoice.contentDescription.split(QStringLiteral(" · ")).size(), 4);
    EXPECT_TRUE(invoice.contentDescription.endsWith(QStringLiteral(" · 03/02/2026 · Site web")));
    EXPECT_EQ(invoice.keywords,
        (QStringList{QStringLiteral("Tavolin"), QStringLiteral("Facture"), QStringLiteral("F-2026-0001")}));
    EXPECT_EQ(items[2].contentDescription.split(QStringLiteral(" · ")).size(), 3);
    EXPECT_EQ(items[3].contentDescription, QStringLiteral("Client Tavolin · Lyon"));
    // All the words have to match: the draft quote and the client also carry "Dupuis", but only
    // the invoice carries "Facture" as well. The next search shows that case does not count.
    EXPECT_EQ(SearchIndex::search(index, QStringLiteral("dupuis facture")).size(), 1);
    EXPECT_EQ(SearchIndex::search(index, QStringLiteral("LYON")).size(), 1);

    // Rebuilding replaces instead of adding.
    SearchIndex::reindex(store, index, defaults, false);
    EXPECT_EQ(index.items().size(), 4);

    // The last argument says the program is locked: the items already published are withdrawn, not
    // merely left as they were.
    SearchIndex::reindex(store, index, defaults, true);
    EXPECT_EQ(index.items().size(), 1);
    // Filled again first, so that the next drop to 1 is due to the switch and not left over from
    // the lock.
    SearchIndex::reindex(store, index, defaults, false);
    defaults.setValue(QStringLiteral("spotlightEnabled"), false);
    SearchIndex::reindex(store, index, defaults, false);
    EXPECT_EQ(index.items().size(), 1);
    // A text that is neither true nor false counts as no choice, and the switch goes back to its
    // default, on.
    defaults.setValue(QStringLiteral("spotlightEnabled"), QStringLiteral("non"));
    EXPECT_TRUE(SearchIndex::isEnabled(defaults));
}

TEST(SearchIndex, TheFileIndexKeepsItsItemsPrivate)
{
    QTemporaryDir folder;
    // The Index folder does not exist yet, so the index has to create it before it can write.
    FileSearchIndex index(folder.filePath(QStringLiteral("Index/recherche.json")));
    const SearchItem item{QStringLiteral("client:X"), SearchIndex::domain, QStringLiteral("contact"),
        QStringLiteral("Élodie"), {}, {}};
    index.index({item});
    // A second object on the same path has only the file to read, which shows that index() wrote
    // the item without a separate save.
    EXPECT_EQ(FileSearchIndex(folder.filePath(QStringLiteral("Index/recherche.json"))).items(),
        QList<SearchItem>{item});
    // The mask keeps the read rights of the group and of others, and both must be off: the items
    // hold client names.
    EXPECT_EQ(QFile(folder.filePath(QStringLiteral("Index/recherche.json"))).permissions()
            & (QFile::ReadGroup | QFile::ReadOther),
        0);
    index.deleteDomain(SearchIndex::domain);
    EXPECT_TRUE(index.items().isEmpty());
}

TEST(SearchIndex, OpeningAnItemSelectsItsSection)
{
    MemoryShellStore store;
    // A credit note has no section of its own and must open among the invoices, while the quote
    // opens among the quotes.
    store.documents = {document(DocumentKind::creditNote, QStringLiteral("A-2026-0001")),
        document(DocumentKind::quote, QStringLiteral("D-2026-0001"))};
    MemoryDefaults defaults;
    AppNavigation navigation({}, defaults);
    // Upper case, as in the identifiers the index publishes. The quote below is opened with its
    // lower-case form, so both spellings have to work.
    const QString creditNote = store.documents[0].id.toString(QUuid::WithoutBraces).toUpper();

    SearchIndex::open(QStringLiteral("document:") + creditNote, navigation, store);
    EXPECT_EQ(navigation.section(), AppSection::invoices);
    EXPECT_EQ(navigation.selectedDocumentID(), store.documents[0].id);
    SearchIndex::open(QStringLiteral("document:") + store.documents[1].id.toString(QUuid::WithoutBraces),
        navigation, store);
    EXPECT_EQ(navigation.section(), AppSection::quotes);

    // This client is not in the store, yet its section opens: the prefix is enough. A document has
    // to be found first, because its kind decides the section.
    SearchIndex::open(
        QStringLiteral("client:") + QUuid::createUuid().toString(QUuid::WithoutBraces), navigation, store);
    EXPECT_EQ(navigation.section(), AppSection::clients);

    // The section is still clients from the step before, so a wrong move would show. The four
    // cases are an empty id, a text that is no UUID, an unknown prefix before a real id, and a
    // well-formed id that no document has.
    for (const QString& malformed : QStringList{QStringLiteral("document:"),
             QStringLiteral("document:pas-un-uuid"), QString(QStringLiteral("invoice:") + creditNote),
             QString(QStringLiteral("document:") + QUuid::createUuid().toString(QUuid::WithoutBraces))}) {
        SearchIndex::open(malformed, navigation, store);
        EXPECT_EQ(navigation.section(), AppSection::clients) << malformed.toStdString();
    }
}
