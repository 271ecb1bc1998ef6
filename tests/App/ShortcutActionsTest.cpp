/*
 * Checks how actions named at launch reach the application. Arguments are parsed into
 * ShortcutCommand values, which can be written as lines to the socket of a running instance, read
 * back there, and performed as navigation requests, timer calls or a signal carrying a shop's
 * answer. Parsing and encoding are checked against tables, effects through in-memory fakes and
 * signal spies. The socket tests keep sender and receiver in one process, with a socket path in a
 * temporary folder, so what was sent shows up only after events have been processed. Two of them
 * settle which folder may hold the socket and which user may be at its other end.
 */
#include "App/ShortcutActions.h"

#include "App/LaunchOptions.h"
#include "App/ShellStore.h"
#include "App/SingleInstance.h"
#include "Foundation/UserDefaults.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "Shop/ShopAuthorization.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tavolin;

// The verbs of a command line, read through QCommandLineParser: in order, with their values given
// after "=" or as the next argument; anything it does not know refused, naming the argument at fault.
TEST(ShortcutCommands, CommandLineVerbsAreReadInOrderAndAnythingElseIsRefused)
{
    using Error = CommandLineError;
    // Holds either the commands in the order given or the error expected; a refused line yields no
    // commands at all, not even the verbs before the fault.
    struct Case {
        QStringList arguments;
        std::expected<QList<ShortcutCommand>, CommandLineError> expected;
    };
    const QString uuid = QStringLiteral("document:0A1B2C3D-0000-4000-8000-000000000001");
    const QString callback = QStringLiteral("tavolin-boutique://connectee?etat=0f&password=ab%20cd");
    // The argument named in an error is the option without its value: "--new-expense=1" is
    // reported as "--new-expense", so the value never shows in the message.
    const auto refused = [](Error::Kind kind, const char* argument) {
        return std::unexpected(Error{kind, QString::fromUtf8(argument)});
    };
    const Case cases[]{
        {{}, QList<ShortcutCommand>{}},
        {{QStringLiteral("--new-invoice")}, QList<ShortcutCommand>{{ShortcutAction::newInvoice, {}}}},
        {{QStringLiteral("--new-quote"), QStringLiteral("--open-forecast")},
            QList<ShortcutCommand>{{ShortcutAction::newQuote, {}}, {ShortcutAction::openForecast, {}}}},
        {{QStringLiteral("--start-timer"), QStringLiteral("Rédaction")},
            QList<ShortcutCommand>{{ShortcutAction::startTimer, QStringLiteral("Rédaction")}}},
        {{QStringLiteral("--start-timer=Site web")},
            QList<ShortcutCommand>{{ShortcutAction::startTimer, QStringLiteral("Site web")}}},
        {{QStringLiteral("--start-timer"), QStringLiteral("--stop-timer"), QStringLiteral("--start-timer")},
            QList<ShortcutCommand>{{ShortcutAction::startTimer, {}}, {ShortcutAction::stopTimer, {}},
                {ShortcutAction::startTimer, {}}}},
        {{QStringLiteral("--open-item=") + uuid}, QList<ShortcutCommand>{{ShortcutAction::openItem, uuid}}},
        // The desktop's "more results": the terms as one argument.
        {{QStringLiteral("--search=atelier dupuis")},
            QList<ShortcutCommand>{{ShortcutAction::search, QStringLiteral("atelier dupuis")}}},
        {{QStringLiteral("--search"), QStringLiteral("F-2026"), QStringLiteral("--search=F-2027")},
            QList<ShortcutCommand>{{ShortcutAction::search, QStringLiteral("F-2026")},
                {ShortcutAction::search, QStringLiteral("F-2027")}}},
        {{QStringLiteral("--search= ")}, QList<ShortcutCommand>{}},
        // The desktop hands a shop's answer over as a bare address, in its place among the verbs.
        {{QStringLiteral("--new-invoice"), callback, QStringLiteral("--new-quote")},
            QList<ShortcutCommand>{{ShortcutAction::newInvoice, {}}, {ShortcutAction::shopCallback, callback},
                {ShortcutAction::newQuote, {}}}},
        // Qt's own options pass, with their values, and are no verb.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style=fusion"),
             QStringLiteral("-session"), QStringLiteral("1a2b"), QStringLiteral("--new-expense")},
            QList<ShortcutCommand>{{ShortcutAction::newExpense, {}}}},
        {{QStringLiteral("--unknown")}, refused(Error::unknownOption, "--unknown")},
        {{QStringLiteral("-demo"), QStringLiteral("-x")}, refused(Error::unknownOption, "-x")},
        {{QStringLiteral("--shop-callback=") + callback}, refused(Error::unknownOption, "--shop-callback")},
        {{QStringLiteral("--new-expense=1")}, refused(Error::unexpectedValue, "--new-expense")},
        {{QStringLiteral("--open-item")}, refused(Error::missingValue, "--open-item")},
        {{QStringLiteral("facture.pdf")}, refused(Error::unexpectedArgument, "facture.pdf")},
    };
    for (const Case& c : cases) {
        // The table leaves out the program name, which read() expects as the first element, as in
        // argv.
        const auto read = LaunchOptions::read(QStringList{QStringLiteral("tavolin")} + c.arguments);
        // read() yields whole launch options, so its result is narrowed to the commands here and
        // the error is carried over unchanged. One comparison then serves both the accepted and
        // the refused rows.
        const std::expected<QList<ShortcutCommand>, CommandLineError> commands = read
            ? std::expected<QList<ShortcutCommand>, CommandLineError>(read->commands)
            : std::unexpected(read.error());
        EXPECT_EQ(commands, c.expected) << c.arguments.join(u' ').toStdString();
    }
}

TEST(ShortcutCommands, TheLineFormRoundTripsAndRefusesAnythingElse)
{
    // The values are chosen to collide with the line form: "Réunion = 2h\nsuite" holds both the
    // sign that separates verb from value and the line break that ends a command on the socket.
    // The empty value of startTimer must come back empty too.
    const QList<ShortcutCommand> commands{{ShortcutAction::newExpense, {}},
        {ShortcutAction::startTimer, QStringLiteral("Réunion = 2h\nsuite")}, {ShortcutAction::startTimer, {}},
        {ShortcutAction::stopTimer, {}}, {ShortcutAction::search, QStringLiteral("Élodie & fils=2")},
        {ShortcutAction::shopCallback,
            QStringLiteral("tavolin-boutique://connectee?etat=1&site_url=https%3A%2F%2Fa.fr")}};
    for (const ShortcutCommand& command : commands)
        EXPECT_EQ(decodeShortcutCommand(encode(command)), command);
    // In turn: an empty line, text that is no verb, two verbs that take no value but are given
    // one, a verb in the wrong case, and a launch option that is not an action.
    for (const char* line : {"", "rm -rf", "--new-expense=x", "--stop-timer=now", "--NEW-INVOICE", "-demo"})
        EXPECT_EQ(decodeShortcutCommand(line), std::nullopt) << line;
}

TEST(LaunchOptions, LaunchArgumentsAreRecognisedInTheirOwnFormAndWrittenSo)
{
    // Dereferencing the result directly requires that the arguments are valid, as they are in this
    // test; an error would leave no options to read.
    const LaunchOptions plain = *LaunchOptions::read({QStringLiteral("tavolin")});
    EXPECT_FALSE(plain.demo);
    EXPECT_EQ(plain.introStep, std::nullopt);
    EXPECT_EQ(plain.mode, LaunchOptions::Mode::window);
    const LaunchOptions all = *LaunchOptions::read(
        {QStringLiteral("tavolin"), QStringLiteral("-demo"), QStringLiteral("-initCloudKitSchema"),
            QStringLiteral("-introStep=2"), QStringLiteral("--new-quote")});
    EXPECT_TRUE(all.demo);
    EXPECT_TRUE(all.initCloudKitSchema);
    EXPECT_EQ(all.introStep, 2);
    EXPECT_EQ(all.commands, (QList<ShortcutCommand>{{ShortcutAction::newQuote, {}}}));
    // Given without a value the step is 0, which differs from the nullopt of an absent option.
    EXPECT_EQ(LaunchOptions::read({QStringLiteral("tavolin"), QStringLiteral("-introStep")})->introStep, 0);
    // The screens look for the single-dash form: a double dash reaches them written so.
    EXPECT_EQ(LaunchOptions::read({QStringLiteral("/usr/bin/tavolin"), QStringLiteral("--introStep"),
                                      QStringLiteral("--demo")})
                  ->arguments,
        (QStringList{
            // The rewritten arguments keep the program path but not the order typed: "--introStep
            // --demo" comes out as "-demo" then "-introStep=0", with the default step spelled out.
            QStringLiteral("/usr/bin/tavolin"), QStringLiteral("-demo"), QStringLiteral("-introStep=0")}));

    // Each of these arguments selects a mode other than the window, the short forms giving the
    // same one as the long.
    const struct {
        const char* argument;
        LaunchOptions::Mode mode;
    } modes[]{{"--help", LaunchOptions::Mode::help}, {"-h", LaunchOptions::Mode::help},
        {"--version", LaunchOptions::Mode::version}, {"-v", LaunchOptions::Mode::version},
        {"--reminders", LaunchOptions::Mode::reminders},
        {"--search-provider", LaunchOptions::Mode::searchProvider}};
    for (const auto& example : modes)
        EXPECT_EQ(
            LaunchOptions::read({QStringLiteral("tavolin"), QString::fromLatin1(example.argument)})->mode,
            example.mode)
            << example.argument;
    // Help wins even when a verb stands before it on the line.
    EXPECT_EQ(LaunchOptions::read(
                  {QStringLiteral("tavolin"), QStringLiteral("--new-quote"), QStringLiteral("--help")})
                  ->mode,
        LaunchOptions::Mode::help);
}

TEST(LaunchOptions, TheShopsAnswerLeavesTheCommandLine)
{
    // These are arrays rather than pointers to literals because the wipe overwrites the arguments
    // in place, and a string literal must not be written to.
    char program[] = "tavolin";
    char answer[] = "tavolin-boutique://connectee?etat=1&password=ab%20cd";
    char verb[] = "--new-quote";
    // Ends with a null pointer as the argv of main does; the count of 3 passed below leaves it
    // out.
    char* argv[] = {program, answer, verb, nullptr};
    // Copied before the wipe, since the array holds nothing afterwards. The copy is needed to
    // check withoutSecrets, which also drops the empty argument, the form a wiped one would have
    // if read again.
    const QString callback = QString::fromLatin1(answer);
    LaunchOptions::wipeSecrets(3, argv);
    EXPECT_STREQ(program, "tavolin");
    EXPECT_STREQ(verb, "--new-quote");
    // Counts zero bytes over the whole array, terminator included. Comparing with an empty string
    // would pass as soon as the first byte was cleared, with the password still behind it.
    EXPECT_EQ(std::count(std::begin(answer), std::end(answer), '\0'), qsizetype(sizeof answer));
    // Nor does it go on the command line of a relaunch.
    EXPECT_EQ(LaunchOptions::withoutSecrets(
                  {QStringLiteral("--new-quote"), callback, QString(), QStringLiteral("-demo")}),
        (QStringList{QStringLiteral("--new-quote"), QStringLiteral("-demo")}));
}

TEST(ShortcutCommands, ActionsRaiseTheSameRequestsAsTheMenus)
{
    MemoryDefaults defaults;
    AppNavigation navigation({}, defaults);
    MemoryShellStore store;
    QStringList timer;
    // The context points at the objects above, and its two timer callbacks only record their
    // calls, so the list shows which one ran, in what order and with what task.
    IntentContext context{&navigation, &store,
        [&](const QString& task) { timer.append(QStringLiteral("start:") + task); },
        [&] { timer.append(QStringLiteral("stop")); }, {}};

    perform({ShortcutAction::newInvoice, {}}, context);
    EXPECT_EQ(navigation.section(), AppSection::invoices);
    EXPECT_EQ(navigation.pendingNewDocument(), DocumentKind::invoice);
    // Already on the invoices: the request is raised all the same.
    navigation.setPendingNewDocument(std::nullopt);
    // The section does not change this time, so the pending document, cleared just before, is the
    // only sign that the request was raised again.
    perform({ShortcutAction::newInvoice, {}}, context);
    EXPECT_EQ(navigation.pendingNewDocument(), DocumentKind::invoice);

    perform({ShortcutAction::newExpense, {}}, context);
    EXPECT_EQ(navigation.section(), AppSection::expenses);
    EXPECT_TRUE(navigation.pendingNewExpense());
    perform({ShortcutAction::newQuote, {}}, context);
    EXPECT_EQ(navigation.pendingNewDocument(), DocumentKind::quote);
    perform({ShortcutAction::openForecast, {}}, context);
    EXPECT_EQ(navigation.section(), AppSection::forecast);
    perform({ShortcutAction::startTimer, {}}, context);
    perform({ShortcutAction::stopTimer, {}}, context);
    EXPECT_EQ(navigation.section(), AppSection::time);
    EXPECT_EQ(timer, (QStringList{QStringLiteral("start:"), QStringLiteral("stop")}));

    // Without a store the timer is left alone; without a navigation nothing happens at all.
    context.store = nullptr;
    perform({ShortcutAction::stopTimer, {}}, context);
    EXPECT_EQ(timer.size(), 2);
    // No expectation follows: the check is that the call returns although the context has neither
    // navigation nor callbacks.
    perform({ShortcutAction::newQuote, {}}, IntentContext{});

    // A shop's answer goes to the connection that waits for it, and nowhere else.
    QSignalSpy answers(&ShopCallbackInbox::shared(), &ShopCallbackInbox::received);
    const QString answer = QStringLiteral("tavolin-boutique://connectee?etat=1");
    // An empty context is enough here, as the answer travels through the shared inbox. The spy has
    // to exist beforehand, because it records only signals emitted after its creation.
    perform({ShortcutAction::shopCallback, answer}, IntentContext{});
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers[0][0].toUrl(), QUrl(answer));
    // An address with another scheme raises no signal, so the count stays at 1.
    perform({ShortcutAction::shopCallback, QStringLiteral("https://evil.example.com")}, IntentContext{});
    EXPECT_EQ(answers.count(), 1);
}

namespace {
// Only builds the path and creates nothing, so each test decides what lies there before an
// instance listens.
QString socketIn(const QTemporaryDir& folder)
{
    return folder.filePath(QStringLiteral("tavolin.socket"));
}

// An instance listening in a folder of its own, with what it hands on.
struct RunningInstance {
    QString socket() const { return socketIn(folder); }

    // The order of the members matters: the folder must exist before the instance is given a path
    // in it, and the spies need the instance. Destruction runs in reverse, so the instance goes
    // before its folder is removed.
    QTemporaryDir folder;
    SingleInstance instance{socketIn(folder)};
    QSignalSpy activations{&instance, &SingleInstance::activationRequested};
    QSignalSpy commands{&instance, &SingleInstance::commandReceived};
};
} // namespace

TEST(SingleInstance, ALaterLaunchHandsItsActionsToTheRunningInstance)
{
    RunningInstance running;
    ASSERT_TRUE(running.instance.listen());
    const QSignalSpy& activations = running.activations;
    const QSignalSpy& commands = running.commands;
    const QTemporaryDir& folder = running.folder;

    const QList<ShortcutCommand> sent{
        {ShortcutAction::newInvoice, {}}, {ShortcutAction::startTimer, QStringLiteral("Étude")}};
    ASSERT_TRUE(SingleInstance::sendToRunningInstance(sent, socketIn(folder)));
    // The receiver lives in this same thread and reads while events are processed, so a successful
    // send does not yet mean that the signals have been emitted.
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return commands.count() == 2; }));
    // Two commands sent together ask for one activation, not one each.
    EXPECT_EQ(activations.count(), 1);
    EXPECT_EQ(commands[0][0].value<ShortcutCommand>(), sent[0]);
    EXPECT_EQ(commands[1][0].value<ShortcutCommand>(), sent[1]);

    // A second instance does not take the socket while the first listens.
    SingleInstance second(socketIn(folder));
    EXPECT_FALSE(second.listen());
}

TEST(SingleInstance, NobodyAnswersWhenNoInstanceRunsAndAStaleSocketIsTakenOver)
{
    QTemporaryDir folder;
    EXPECT_FALSE(SingleInstance::sendToRunningInstance({}, socketIn(folder), 200));
    {
        // What an instance that ended without closing its socket leaves behind.
        QFile stale(socketIn(folder));
        // Opening for writing creates an empty file, which stays after the block closes it. On
        // Unix an address cannot be bound to a path that already exists, so listen() has to clear
        // the leftover first.
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance next(socketIn(folder));
    EXPECT_TRUE(next.listen());
}

TEST(SingleInstance, LinesThatNameNoActionAreIgnored)
{
    QTemporaryDir folder;
    SingleInstance running(socketIn(folder));
    ASSERT_TRUE(running.listen());
    QSignalSpy commands(&running, &SingleInstance::commandReceived);
    // A bare socket is used instead of sendToRunningInstance, which takes only commands and could
    // not send malformed lines.
    QLocalSocket socket;
    socket.connectToServer(socketIn(folder));
    ASSERT_TRUE(socket.waitForConnected(1000));
    // The valid line stands after a refused one, so a bad line must not end the reading of the
    // connection.
    socket.write("sh -c reboot\n--open-forecast\n--stop-timer=now\n");
    socket.waitForBytesWritten(1000);
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return commands.count() == 1; }));
    EXPECT_EQ(commands[0][0].value<ShortcutCommand>().action, ShortcutAction::openForecast);
}

TEST(SingleInstance, TheSocketLiesOnlyInAFolderClosedToOthers)
{
    QTemporaryDir root;
    // The mode is set by chmod after creation because the umask may remove bits from the mode a
    // folder is created with.
    const auto folder = [&](const char* name, mode_t mode) {
        const QString path = root.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(QDir().mkdir(path));
        chmod(QFile::encodeName(path).constData(), mode);
        return path;
    };
    // 0700 admits the owner alone, 0755 lets others read and enter, and 0770 lets in the group.
    const QString runtime = folder("runtime", 0700);
    const QString openRuntime = folder("open-runtime", 0755);
    const QString sharedOwn = folder("shared-own", 0770);
    // The link leads to a folder that is accepted under its own path, so a refusal can only come
    // from its being a link.
    ASSERT_TRUE(QFile::link(runtime, root.filePath(QStringLiteral("link"))));
    const auto socket = [](const QString& in) { return QDir(in).filePath(QStringLiteral("tavolin.socket")); };
    // The runtime folder is tried first, then the application's own; nullopt means neither will do
    // and there is no socket path to use.
    struct Case {
        QString runtime;
        QString own;
        std::optional<QString> expected;
    };
    const Case cases[]{
        {runtime, root.filePath(QStringLiteral("own")), socket(runtime)},
        // Open to others or missing, the runtime folder gives way to one of our own, made closed.
        {openRuntime, root.filePath(QStringLiteral("made")), socket(root.filePath(QStringLiteral("made")))},
        {{}, root.filePath(QStringLiteral("cache/made")),
            socket(root.filePath(QStringLiteral("cache/made")))},
        // A folder others can reach, or a link in a folder's place, is never used.
        {root.filePath(QStringLiteral("link")), sharedOwn, std::nullopt},
        {{}, root.filePath(QStringLiteral("link")), std::nullopt},
        {{}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.runtime + u' ' + c.own).toStdString());
        // The call acts on the disk: it creates the own folder when it falls back to it, missing
        // parents included, as with "cache/made". The mode check after the loop relies on that.
        EXPECT_EQ(SingleInstance::serverNameIn(c.runtime, c.own), c.expected);
    }
    // The struct keyword is required, since the function called on the next line has the same
    // name.
    struct stat made { };
    ASSERT_EQ(stat(QFile::encodeName(root.filePath(QStringLiteral("cache/made"))).constData(), &made), 0);
    // The mask removes the file type from st_mode and leaves the permission bits.
    EXPECT_EQ(made.st_mode & 0777, 0700u);
}

TEST(SingleInstance, NothingPassesBetweenProcessesOfDifferentUsers)
{
    // Both ends run as the same user, so the mismatch is made by shifting the user id that is
    // expected: run as 1000, a side told to accept 1001 meets 1000 and refuses.
    RunningInstance running;
    ASSERT_TRUE(running.instance.listen());
    const QSignalSpy& commands = running.commands;
    const QString socket = running.socket();
    const QList<ShortcutCommand> answer{
        {ShortcutAction::shopCallback, QStringLiteral("tavolin-boutique://connectee?etat=1&password=ab")}};

    // A launch that finds the socket held by another user's process hands nothing over.
    EXPECT_FALSE(SingleInstance::sendToRunningInstance(answer, socket, 1000, getuid() + 1));
    // An instance drops a connection from another user's process unread.
    running.instance.acceptedUser = getuid() + 1;
    // The server inside the instance is reached as its child object, to observe the arrival of a
    // connection that the instance itself will not report.
    auto* server = running.instance.findChild<QLocalServer*>();
    ASSERT_TRUE(server);
    QSignalSpy connected(server, &QLocalServer::newConnection);
    // The result is left unread: the system can complete the connection, and the sender write to
    // it, before the instance drops it.
    SingleInstance::sendToRunningInstance(answer, socket, 1000);
    // Without this wait the zero below would prove nothing, as the connection might simply not
    // have arrived yet.
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return connected.count() > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(running.activations.count() + commands.count(), 0);

    // With the right user restored the same message passes, which ties the earlier silence to the
    // user check.
    running.instance.acceptedUser = getuid();
    ASSERT_TRUE(SingleInstance::sendToRunningInstance(answer, socket));
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return commands.count() == 1; }));
    EXPECT_EQ(commands[0][0].value<ShortcutCommand>(), answer[0]);
}
