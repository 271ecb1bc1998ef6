/*
 * Checks how a search over the index is matched and ordered, first by calling the matching
 * directly, then through a provider served on a private D-Bus session. The fixture gives the
 * provider two callbacks, one supplying the items and one recording the commands handed over, and
 * sends it calls from a second connection as GNOME Shell and KRunner would. A search thus travels
 * over the bus to the provider, reads the items and comes back as a reply, while opening a result
 * shows up in the recorded commands. The last test needs no bus and watches the timer that ends an
 * unused provider.
 */
#include "App/SearchProvider.h"

#include "../UI/PrivateSessionBus.h"
#include "App/SearchIndex.h"
#include "Foundation/DesktopIdentity.h"

#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

SearchItem item(const QString& identifier, const QString& contentType, const QString& title,
    const QString& description, const QString& domain = SearchIndex::domain)
{
    return {identifier, domain, contentType, title, description, {}};
}

const QString dupuis = QStringLiteral("client:0A1B2C3D-0000-4000-8000-000000000001");
const QString elodie = QStringLiteral("client:0A1B2C3D-0000-4000-8000-000000000002");
const QString invoice = QStringLiteral("document:0A1B2C3D-0000-4000-8000-000000000003");
const QString quote = QStringLiteral("document:0A1B2C3D-0000-4000-8000-000000000004");

// In the order the index keeps them: documents, then clients; one item of another domain.
QList<SearchItem> indexItems()
{
    // Each client's name stands in its own title and in one document's title, and the documents
    // are listed first. A search for a name therefore has two hits whose expected order, client
    // first, cannot come from the index order alone.
    return {item(invoice, QStringLiteral("text"), QStringLiteral("Facture F-2026-0001 — Atelier Dupuis"),
                QStringLiteral("1 200,00 € · Payée · 03/02/2026 · Site vitrine")),
        item(quote, QStringLiteral("text"), QStringLiteral("Devis D-2026-0003 — Élodie Crémieux"),
            QStringLiteral("480,00 € · Envoyé · 12/03/2026")),
        item(dupuis, QStringLiteral("contact"), QStringLiteral("Atelier Dupuis"),
            QStringLiteral("Client Tavolin · Lyon")),
        item(elodie, QStringLiteral("contact"), QStringLiteral("Élodie Crémieux"),
            QStringLiteral("Client Tavolin · Nantes · elodie@cremieux.fr")),
        item(QStringLiteral("client:other"), QStringLiteral("contact"), QStringLiteral("Dupuis ailleurs"), {},
            QStringLiteral("other.domain"))};
}

// Keeps the order of the items, so comparing the result checks the ranking as well as which items
// were found.
QStringList identifiers(const QList<SearchItem>& items)
{
    QStringList found;
    for (const SearchItem& item : items)
        found.append(item.identifier);
    return found;
}

} // namespace

TEST(SearchMatching, EveryTermMustMatchFoldedAndTitlesComeFirst)
{
    struct Case {
        QStringList terms;
        QStringList expected;
    };
    // "0003" also ends the invoice's identifier, yet only the quote, titled D-2026-0003, is
    // expected: identifiers are not searched. "lyon" with "dupuis" leaves out the invoice, which
    // holds the name but not the town. No terms, or a blank one, must find nothing rather than
    // everything.
    const Case cases[]{
        // A name found in a client's title and a document's: the client first.
        {{QStringLiteral("dupuis")}, {dupuis, invoice}},
        {{QStringLiteral("DUPUIS")}, {dupuis, invoice}},
        // Accents and case folded both ways.
        {{QStringLiteral("elodie")}, {elodie, quote}},
        {{QStringLiteral("CRÉMIEUX"), QStringLiteral("devis")}, {quote}},
        {{QStringLiteral("F-2026-0001")}, {invoice}},
        {{QStringLiteral("0003")}, {quote}},
        // Terms found in the description only come after those found in titles.
        {{QStringLiteral("payee")}, {invoice}},
        {{QStringLiteral("lyon"), QStringLiteral("dupuis")}, {dupuis}},
        {{QStringLiteral("crémieux"), QStringLiteral("nantes")}, {elodie}},
        {{QStringLiteral("crémieux")}, {elodie, quote}},
        {{QStringLiteral("atelier dupuis")}, {dupuis, invoice}},
        // Every term must match.
        {{QStringLiteral("dupuis"), QStringLiteral("nantes")}, {}},
        {{}, {}},
        {{QStringLiteral("  ")}, {}},
        // The other domain's items are never found.
        {{QStringLiteral("ailleurs")}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(identifiers(SearchIndex::matching(indexItems(), c.terms)), c.expected)
            << c.terms.join(u'|').toStdString();
    }
}

namespace {

// The provider served on a bus of the test's own, called as the desktop calls it.
struct SearchProviderOnBus : ::testing::Test {
    // The provider is built even when the bus did not start, but registered stays false and
    // desktop unconnected. That is why each bus test asserts isUp() and registered before its
    // first call.
    SearchProviderOnBus()
    {
        SearchProvider::Sources sources;
        // The flag is read when the provider asks for items, not when the callback is made, so a
        // test can turn the switch off after registration.
        sources.items = [this] { return enabled ? indexItems() : QList<SearchItem>(); };
        // One entry is added per hand-over, so a hand-over with no commands can be told from none
        // at all.
        sources.handOver = [this](const QList<ShortcutCommand>& commands) { handedOver.append(commands); };
        // A quiet time of a minute keeps the provider from going idle in the middle of a bus test.
        provider = std::make_unique<SearchProvider>(sources, 60'000);
        if (!bus.isUp()) return;
        registered = provider->registerOn(bus.connect(QStringLiteral("provider")));
        desktop = bus.connect(QStringLiteral("desktop"));
    }

    // A call that lets the provider, on this thread, answer: sent without waiting, its answer
    // awaited in an event loop.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
        const QList<QVariant>& arguments)
    {
        QDBusMessage message
            = QDBusMessage::createMethodCall(SearchProvider::busName, path, interface, method);
        message.setArguments(arguments);
        // A blocking call would hold the thread the provider needs to answer, and could only end
        // in the 5000 ms timeout. After a timeout or a failure the returned message is an error,
        // so callers that read its arguments check its type first.
        QDBusPendingCall pending = desktop.asyncCall(message, 5000);
        QDBusPendingCallWatcher watcher(pending);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        if (!watcher.isFinished()) loop.exec();
        return pending.reply();
    }
    QDBusMessage gnome(const QString& method, const QList<QVariant>& arguments)
    {
        return call(
            SearchProvider::gnomePath, QStringLiteral("org.gnome.Shell.SearchProvider2"), method, arguments);
    }
    QDBusMessage runner(const QString& method, const QList<QVariant>& arguments)
    {
        return call(SearchProvider::krunnerPath, QStringLiteral("org.kde.krunner1"), method, arguments);
    }

    // Declared first and so destroyed last, after the provider and the desktop connection that use
    // it.
    tavolin::testing::PrivateSessionBus bus;
    // QDBusConnection has no default constructor, so it holds a placeholder until the fixture's
    // constructor assigns the real connection.
    QDBusConnection desktop{QString()};
    std::unique_ptr<SearchProvider> provider;
    bool registered = false;
    bool enabled = true;
    QList<QList<ShortcutCommand>> handedOver;
};

} // namespace

TEST_F(SearchProviderOnBus, GnomeShellFindsDescribesAndOpensRecords)
{
    ASSERT_TRUE(bus.isUp()) << "dbus-daemon is missing: install the Debian package dbus-daemon";
    ASSERT_TRUE(registered);

    QDBusReply<QStringList> initial
        = gnome(QStringLiteral("GetInitialResultSet"), {QStringList{QStringLiteral("dupuis")}});
    ASSERT_TRUE(initial.isValid()) << initial.error().message().toStdString();
    EXPECT_EQ(initial.value(), (QStringList{dupuis, invoice}));
    // Both earlier results hold "dupuis", but "site" is found only in the invoice's description,
    // "Site vitrine", so the client drops out.
    QDBusReply<QStringList> narrowed = gnome(QStringLiteral("GetSubsearchResultSet"),
        {QStringList{dupuis, invoice}, QStringList{QStringLiteral("dupuis"), QStringLiteral("site")}});
    EXPECT_EQ(narrowed.value(), QStringList{invoice});
    // Earlier results only: the quote also holds "2026" but was not among them.
    narrowed = gnome(
        QStringLiteral("GetSubsearchResultSet"), {QStringList{invoice}, QStringList{QStringLiteral("2026")}});
    EXPECT_EQ(narrowed.value(), QStringList{invoice});

    // Three identifiers are asked for and two descriptions come back: the unknown one is skipped
    // without an error, and the others keep the order asked.
    const QDBusMessage metas = gnome(
        QStringLiteral("GetResultMetas"), {QStringList{invoice, QStringLiteral("document:gone"), dupuis}});
    ASSERT_EQ(metas.type(), QDBusMessage::ReplyMessage) << metas.errorMessage().toStdString();
    EXPECT_EQ(metas.signature(), QStringLiteral("aa{sv}"));
    // Qt delivers a nested container like this one still packed in a QDBusArgument; the stream
    // operator below unpacks it into maps.
    const QDBusArgument array = metas.arguments().value(0).value<QDBusArgument>();
    QList<QVariantMap> read;
    array >> read;
    // An assertion rather than an expectation, since the lines below index into the list.
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].value(QStringLiteral("id")).toString(), invoice);
    EXPECT_EQ(read[0].value(QStringLiteral("name")).toString(),
        QStringLiteral("Facture F-2026-0001 — Atelier Dupuis"));
    EXPECT_EQ(read[0].value(QStringLiteral("description")).toString(),
        QStringLiteral("1 200,00 € · Payée · 03/02/2026 · Site vitrine"));
    EXPECT_EQ(read[0].value(QStringLiteral("gicon")).toString(), QString(desktopId));
    EXPECT_EQ(read[1].value(QStringLiteral("name")).toString(), QStringLiteral("Atelier Dupuis"));

    // Choosing a result opens it in the program; an identifier the index does not hold is dropped.
    gnome(QStringLiteral("ActivateResult"), {invoice, QStringList{QStringLiteral("dupuis")}, 0u});
    // The identifier looks like a command-line option; it must not reach the program as a command.
    // The 0u here is unsigned because the interface declares the timestamp as a 32-bit unsigned
    // integer, and D-Bus tells methods apart by argument types.
    gnome(QStringLiteral("ActivateResult"), {QStringLiteral("--new-invoice"), QStringList{}, 0u});
    // The second term starts with a space, yet the search handed over is "atelier dupuis" with a
    // single one, so the terms are tidied and not merely joined.
    gnome(QStringLiteral("LaunchSearch"),
        {QStringList{QStringLiteral("atelier"), QStringLiteral(" dupuis")}, 0u});
    // Three calls, two hand-overs: comparing the whole list also proves that the unknown
    // identifier left no entry.
    EXPECT_EQ(handedOver,
        (QList<QList<ShortcutCommand>>{{{ShortcutAction::openItem, invoice}},
            {{ShortcutAction::search, QStringLiteral("atelier dupuis")}}}));
}

TEST_F(SearchProviderOnBus, KRunnerSharesTheMatching)
{
    ASSERT_TRUE(bus.isUp()) << "dbus-daemon is missing: install the Debian package dbus-daemon";
    ASSERT_TRUE(registered);

    // KRunner sends the query as one string, where GNOME Shell sends a list of terms.
    const QDBusMessage matches = runner(QStringLiteral("Match"), {QStringLiteral("Élodie")});
    ASSERT_EQ(matches.type(), QDBusMessage::ReplyMessage) << matches.errorMessage().toStdString();
    EXPECT_EQ(matches.signature(), QStringLiteral("a(sssida{sv})"));
    QList<RunnerMatch> read;
    matches.arguments().value(0).value<QDBusArgument>() >> read;
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].id, elodie);
    EXPECT_EQ(read[0].text, QStringLiteral("Élodie Crémieux"));
    EXPECT_EQ(read[0].iconName, QString(desktopId));
    EXPECT_EQ(read[0].properties.value(QStringLiteral("subtext")).toString(),
        QStringLiteral("Client Tavolin · Nantes · elodie@cremieux.fr"));
    EXPECT_EQ(read[1].id, quote);
    // KRunner ranks by relevance, so the client-before-document order has to be carried in this
    // number and not just in the position in the list.
    EXPECT_GT(read[0].relevance, read[1].relevance);

    const QDBusMessage actions = runner(QStringLiteral("Actions"), {});
    EXPECT_EQ(actions.signature(), QStringLiteral("a(sss)"));
    runner(QStringLiteral("Run"), {quote, QString()});
    EXPECT_EQ(handedOver, (QList<QList<ShortcutCommand>>{{{ShortcutAction::openItem, quote}}}));
}

TEST_F(SearchProviderOnBus, WithTheSwitchOffNothingIsFoundOrOpened)
{
    ASSERT_TRUE(bus.isUp()) << "dbus-daemon is missing: install the Debian package dbus-daemon";
    ASSERT_TRUE(registered);
    // Switched off only after registration: the provider stays on the bus and goes on answering,
    // with no items behind it.
    enabled = false;
    EXPECT_TRUE(QDBusReply<QStringList>(
        gnome(QStringLiteral("GetInitialResultSet"), {QStringList{QStringLiteral("dupuis")}}))
                    .value()
                    .isEmpty());
    QList<RunnerMatch> read;
    runner(QStringLiteral("Match"), {QStringLiteral("dupuis")}).arguments().value(0).value<QDBusArgument>()
        >> read;
    EXPECT_TRUE(read.isEmpty());
    // Both identifiers exist in the full index, so what stops them from opening is that the items
    // are now withheld.
    gnome(QStringLiteral("ActivateResult"), {invoice, QStringList{}, 0u});
    runner(QStringLiteral("Run"), {dupuis, QString()});
    // "More results" still brings the program forward, searching nothing.
    gnome(QStringLiteral("LaunchSearch"), {QStringList{QStringLiteral("dupuis")}, 0u});
    // One hand-over holding no commands, from LaunchSearch alone; ActivateResult and Run added
    // nothing.
    EXPECT_EQ(handedOver, QList<QList<ShortcutCommand>>{QList<ShortcutCommand>{}});
}

TEST(SearchProvider, EndsAfterAQuietTimeThatEachCallStartsAgain)
{
    SearchProvider::Sources sources;
    sources.items = [] { return indexItems(); };
    sources.handOver = [](const QList<ShortcutCommand>&) {};
    const int quietMs = 1000;
    SearchProvider provider(sources, quietMs);
    QSignalSpy idle(&provider, &SearchProvider::idle);
    // Found as a child object of the provider, and already running before any call has been made.
    const QTimer* quiet = provider.findChild<QTimer*>();
    ASSERT_TRUE(quiet && quiet->isActive());
    // Three calls, each once half the quiet time has gone: each starts it again whole, so that none
    // ends before the last call's.
    for (int call = 0; call < 3; ++call) {
        // Waiting on the timer's own remaining time, rather than for a fixed delay, keeps the test
        // steady on a slow machine. Three waits of over 500 ms each add up to more than the 1000
        // ms quiet time, so without the restarts idle would have come before the loop ended.
        ASSERT_TRUE(QTest::qWaitFor([&] { return quiet->remainingTime() < quietMs / 2; }, 10000));
        const int left = quiet->remainingTime();
        provider.initialResults({QStringLiteral("dupuis")});
        // With under 500 ms left before the call, a larger value after it can only mean the
        // countdown was started again.
        EXPECT_GT(quiet->remainingTime(), left) << "call " << call;
    }
    EXPECT_EQ(idle.count(), 0);
    // Left alone, the provider does report idle; the 10 seconds are an upper limit, not the
    // expected wait.
    EXPECT_TRUE(idle.wait(10000));
}
