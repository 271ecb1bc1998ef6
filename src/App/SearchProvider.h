// The desktop's own search over the program's search index: a GNOME Shell search provider
// (org.gnome.Shell.SearchProvider2) and a KRunner plug-in (org.kde.krunner1) on the session bus, served
// by a small process the bus starts ("tavolin --search-provider"): no window, no single-instance
// socket, the index only read, and an end after a quiet time. A chosen result and "more results" reach
// the program through its command-line actions.
#pragma once

#include "App/SearchIndex.h"
#include "App/ShortcutActions.h"

#include <QDBusArgument>
#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <functional>

class QDBusConnection;

namespace tavolin {

// KRunner's match: identifier, text, icon name, category relevance, relevance, properties.
struct RunnerMatch {
    QString id;
    QString text;
    QString iconName;
    int categoryRelevance = 0;
    double relevance = 0;
    QVariantMap properties;
};
struct RunnerAction {
    QString id;
    QString text;
    QString iconName;
};
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action);

class SearchProvider final : public QObject {
    Q_OBJECT

public:
    static inline const QString busName = QStringLiteral("fr.norvane.Tavolin.SearchProvider");
    static inline const QString gnomePath = QStringLiteral("/fr/norvane/Tavolin/SearchProvider");
    static inline const QString krunnerPath = QStringLiteral("/fr/norvane/Tavolin/SearchProvider/KRunner");
    // The desktop asks again at each key typed: a minute of silence ends the process.
    static constexpr int standardIdleMs = 60'000;
    // What KRunner shows of one query at most (it draws every match it is given).
    static constexpr int runnerMatchLimit = 20;

    struct Sources {
        // The index as it is now; nothing while the search switch is off or the lock on.
        std::function<QList<SearchItem>()> items;
        // Hands commands to the program (started when it does not run).
        std::function<void(const QList<ShortcutCommand>&)> handOver;
    };

    SearchProvider(Sources sources, int idleMs, QObject* parent = nullptr);

    // Serves both interfaces on the connection and takes the bus name; false when it is taken.
    bool registerOn(QDBusConnection connection);

    // The identifiers of the items found, best first.
    QStringList initialResults(const QStringList& terms);
    // Narrows earlier results to those that also hold the new terms.
    QStringList subsearchResults(const QStringList& previous, const QStringList& terms);
    // For each identifier still in the index: "id", "name" (title), "description" and the app's icon.
    QList<QVariantMap> resultMetas(const QStringList& identifiers);
    // Opens the item in the program; an identifier the index does not hold is left alone.
    void activate(const QString& identifier);
    // Opens the program's lists searching the terms.
    void launchSearch(const QStringList& terms);
    // What KRunner shows for a query, best first.
    QList<RunnerMatch> runnerMatches(const QString& query);

Q_SIGNALS:
    // No call came for the quiet time.
    void idle();

private:
    void touch();

    Sources m_sources;
    QTimer m_idle{this}; // a child, so that what watches the provider sees its quiet time
};

// Where the provider reads and hands over outside tests: the index file (read again when it changed)
// while the settings have the search switch on and the lock off; the running instance's socket, else
// the program started with the commands.
SearchProvider::Sources standardSearchSources();

// The provider's process ("tavolin --search-provider").
int runSearchProvider(int argc, char** argv);

// org.gnome.Shell.SearchProvider2 over a provider.
class GnomeSearchAdaptor final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    explicit GnomeSearchAdaptor(SearchProvider& provider)
        : QObject(&provider)
        , m_provider(provider)
    { }

public Q_SLOTS:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    SearchProvider& m_provider;
};

// org.kde.krunner1 over a provider.
class KRunnerAdaptor final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    explicit KRunnerAdaptor(SearchProvider& provider)
        : QObject(&provider)
        , m_provider(provider)
    { }

public Q_SLOTS:
    QList<tavolin::RunnerAction> Actions();
    QList<tavolin::RunnerMatch> Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);

private:
    SearchProvider& m_provider;
};

} // namespace tavolin

Q_DECLARE_METATYPE(tavolin::RunnerMatch)
Q_DECLARE_METATYPE(tavolin::RunnerAction)
