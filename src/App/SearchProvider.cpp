/*
 * Answers desktop searches from GNOME Shell and KRunner over the session bus, out of the stored
 * index and without opening a window. Two adaptors turn the bus calls into calls on one provider,
 * which asks its sources for the items, ranks them with SearchIndex::matching and replies with
 * identifiers, descriptions or matches. Choosing a result or launching a search goes the other
 * way, as commands handed to the running program or to a newly started one. Each request restarts
 * an idle countdown, at the end of which the process quits.
 */
#include "App/SearchProvider.h"

#include "App/CommandLine.h"
#include "App/SingleInstance.h"
#include "Foundation/DesktopIdentity.h"
#include "Foundation/FileDefaults.h"
#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Foundation/UserDefaults.h"
#include "Shell/AppLock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace tavolin {

// The order and types of the fields streamed here form the structure's D-Bus signature, so a
// change must be made in the reading operator as well.
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match)
{
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.categoryRelevance << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

// Registering the type with Qt needs both directions, although the slots here return matches and
// take none.
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.categoryRelevance >> match.relevance
        >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

namespace {
QString iconName()
{
    return QString(desktopId);
}

// The command line that asks the program for the same: each command one argument.
QStringList commandArguments(const QList<ShortcutCommand>& commands)
{
    QStringList arguments;
    // A search for "dupont lyon" becomes a single argument, the action's verb followed by "=dupont
    // lyon". The blank needs no quoting, since QProcess takes the arguments as a list.
    for (const ShortcutCommand& command : commands)
        arguments.append(command.argument.isEmpty() ? verb(command.action)
                                                    : verb(command.action) + u'=' + command.argument);
    return arguments;
}
} // namespace

SearchProvider::SearchProvider(Sources sources, int idleMs, QObject* parent)
    : QObject(parent)
    , m_sources(std::move(sources))
{
    // Qt can marshal these types only once they are registered, the lists as well as their
    // elements, so this comes before any object is exported.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<QList<RunnerMatch>>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<QList<RunnerAction>>();
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleMs);
    connect(&m_idle, &QTimer::timeout, this, &SearchProvider::idle);
    // Counting starts at once, so that a process nobody calls ends too.
    m_idle.start();
}

bool SearchProvider::registerOn(QDBusConnection connection)
{
    auto* gnome = new GnomeSearchAdaptor(*this);
    auto* runner = new KRunnerAdaptor(*this);
    // The objects are exported before the name is claimed: a caller that finds the name on the bus
    // finds them in place.
    if (!connection.registerObject(gnomePath, gnome, QDBusConnection::ExportAllSlots)
        || !connection.registerObject(krunnerPath, runner, QDBusConnection::ExportAllSlots))
        return false;
    return connection.registerService(busName);
}

void SearchProvider::touch()
{
    // Starting a running timer begins its interval again.
    m_idle.start();
}

QStringList SearchProvider::initialResults(const QStringList& terms)
{
    touch();
    QStringList identifiers;
    for (const SearchItem& item : SearchIndex::matching(m_sources.items(), terms))
        identifiers.append(item.identifier);
    return identifiers;
}

QStringList SearchProvider::subsearchResults(const QStringList& previous, const QStringList& terms)
{
    touch();
    // Matching runs over the current items cut down to the earlier results, so an entry removed
    // from the index since then drops out. The order is that of the new match, not of the previous
    // list.
    const QSet<QString> earlier(previous.cbegin(), previous.cend());
    QList<SearchItem> items = m_sources.items();
    items.removeIf([&](const SearchItem& item) { return !earlier.contains(item.identifier); });
    QStringList identifiers;
    for (const SearchItem& item : SearchIndex::matching(items, terms))
        identifiers.append(item.identifier);
    return identifiers;
}

QList<QVariantMap> SearchProvider::resultMetas(const QStringList& identifiers)
{
    touch();
    QHash<QString, SearchItem> byIdentifier;
    for (const SearchItem& item : m_sources.items()) {
        if (item.domain == SearchIndex::domain) byIdentifier.insert(item.identifier, item);
    }
    QList<QVariantMap> metas;
    for (const QString& identifier : identifiers) {
        const auto item = byIdentifier.constFind(identifier);
        // An identifier the index no longer holds is left out, so the reply may be shorter than
        // the request; the rest keeps the order asked for.
        if (item == byIdentifier.cend()) continue;
        metas.append({{QStringLiteral("id"), identifier}, {QStringLiteral("name"), item->title},
            {QStringLiteral("description"), item->contentDescription},
            {QStringLiteral("gicon"), iconName()}});
    }
    return metas;
}

void SearchProvider::activate(const QString& identifier)
{
    touch();
    const QList<SearchItem> items = m_sources.items();
    // An identifier is passed on only when the index holds it now. With the standard sources
    // nothing is opened while publication is off or the lock is on, since the list is then empty.
    const bool known = std::any_of(items.cbegin(), items.cend(), [&](const SearchItem& item) {
        return item.domain == SearchIndex::domain && item.identifier == identifier;
    });
    if (known) m_sources.handOver({{ShortcutAction::openItem, identifier}});
}

void SearchProvider::launchSearch(const QStringList& terms)
{
    touch();
    const QString joined = simplifiedWhitespace(terms.join(u' '));
    // Without words, or with no items to search, the command list is empty and the terms are not
    // passed on.
    if (joined.isEmpty() || m_sources.items().isEmpty()) {
        m_sources.handOver({});
        return;
    }
    m_sources.handOver({{ShortcutAction::search, joined}});
}

QList<RunnerMatch> SearchProvider::runnerMatches(const QString& query)
{
    touch();
    // The whole query goes in as one term; matching counts its words separately, so "dupont lyon"
    // needs both, in any order.
    const QList<SearchItem> found = SearchIndex::matching(m_sources.items(), {query});
    QList<RunnerMatch> matches;
    for (const SearchItem& item : found.first(std::min<qsizetype>(found.size(), runnerMatchLimit))) {
        // Best first: KRunner sorts by relevance.
        const double relevance = 1.0 - 0.01 * double(matches.size());
        // The size is read before the match is added: the first gets relevance 1.0, the second
        // 0.99, the third 0.98.
        matches.append({item.identifier, item.title, iconName(), 50, relevance,
            {{QStringLiteral("subtext"), item.contentDescription}}});
    }
    return matches;
}

QStringList GnomeSearchAdaptor::GetInitialResultSet(const QStringList& terms)
{
    return m_provider.initialResults(terms);
}

QStringList GnomeSearchAdaptor::GetSubsearchResultSet(
    const QStringList& previousResults, const QStringList& terms)
{
    return m_provider.subsearchResults(previousResults, terms);
}

QList<QVariantMap> GnomeSearchAdaptor::GetResultMetas(const QStringList& identifiers)
{
    return m_provider.resultMetas(identifiers);
}

void GnomeSearchAdaptor::ActivateResult(const QString& identifier, const QStringList&, uint)
{
    m_provider.activate(identifier);
}

void GnomeSearchAdaptor::LaunchSearch(const QStringList& terms, uint)
{
    m_provider.launchSearch(terms);
}

// No actions are offered, which is why Run ignores the action it is given.
QList<RunnerAction> KRunnerAdaptor::Actions()
{
    return {};
}

QList<RunnerMatch> KRunnerAdaptor::Match(const QString& query)
{
    return m_provider.runnerMatches(query);
}

void KRunnerAdaptor::Run(const QString& matchId, const QString&)
{
    m_provider.activate(matchId);
}

SearchProvider::Sources standardSearchSources()
{
    struct Kept {
        QDateTime modified;
        qint64 size = -1;
        QList<SearchItem> items;
    };
    // Shared, because copies of the std::function copy the lambda: they all keep one cache.
    auto kept = std::make_shared<Kept>();
    SearchProvider::Sources sources;
    sources.items = [kept] {
        // The settings as the program last wrote them (the standard defaults keep what they read).
        const FileDefaults defaults(FileDefaults::standardPath());
        // Checked at each call, ahead of the cache, so that turning the lock on hides items
        // already read.
        if (!SearchIndex::isEnabled(defaults) || AppLock::isEnabledIn(defaults)) return QList<SearchItem>();
        const QString path = FileSearchIndex::standardPath();
        const QFileInfo file(path);
        if (!file.exists()) return QList<SearchItem>();
        // The initial size of -1 matches no file, so the first call always reads. Time and size
        // are noted before the reading: if the file is replaced in between, the next call sees a
        // difference and reads again.
        if (file.lastModified() != kept->modified || file.size() != kept->size) {
            kept->modified = file.lastModified();
            kept->size = file.size();
            kept->items = FileSearchIndex(path).items();
        }
        return kept->items;
    };
    sources.handOver = [](const QList<ShortcutCommand>& commands) {
        const std::optional<QString> socket = SingleInstance::defaultServerName();
        if (socket && SingleInstance::sendToRunningInstance(commands, *socket)) return;
        // Reached when there is no socket name or no instance took the commands. The same
        // executable is started detached, so it outlives this process.
        QProcess::startDetached(QCoreApplication::applicationFilePath(), commandArguments(commands));
    };
    return sources;
}

int runSearchProvider(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavolin"));
    SearchProvider provider(standardSearchSources(), SearchProvider::standardIdleMs);
    QObject::connect(&provider, &SearchProvider::idle, &application, &QCoreApplication::quit);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Started by hand or from a session without a bus, it says why it ends at once.
    if (!bus.isConnected()) {
        // Bound before the message is built, since L() looks its text up in the current language.
        const AppLanguage::Override language(
            CommandLine::language(UserDefaults::standard(), QLocale::system().uiLanguages()));
        // clang-format off
        std::fprintf(stderr, "tavolin: %s\n", qPrintable(L("aucun bus de session n'est joignable (%1) : la recherche du bureau appelle ce fournisseur par le bus de session, qui le démarre lui-même.").arg(bus.lastError().message())));
        // clang-format on
        return 1;
    }
    // Another provider already answers (the bus started two): this one has nothing to do.
    if (!provider.registerOn(bus)) return 1;
    // The session's bus gone (a logout), nobody can call any more.
    QTimer busWatch;
    // The connection is captured by reference; it outlives the calls because exec() returns before
    // this function's locals go.
    QObject::connect(&busWatch, &QTimer::timeout, &application, [&bus] {
        if (!bus.isConnected()) QCoreApplication::quit();
    });
    busWatch.start(1000);
    return application.exec();
}

} // namespace tavolin
