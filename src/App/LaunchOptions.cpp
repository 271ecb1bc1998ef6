#include "App/LaunchOptions.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Shop/ShopAuthorization.h"

#include <QCommandLineParser>
#include <QHash>
#include <QUrl>
#include <cstring>

namespace tavolin {

namespace {

// The options QGuiApplication and QApplication read themselves (some only on X11): they reach the
// application object untouched. A session manager restarts the program with "-session".
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption qtOptions[]{{"platform", true}, {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true}, {"qmljsdebugger", true}, {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true}, {"reverse", false}, {"session", true}, {"style", true}, {"stylesheet", true},
    {"widgetcount", false}, {"display", true}, {"geometry", true}, {"name", true}, {"title", true},
    {"visual", true}, {"dialogs", true}, {"fontengine", true}, {"nograb", false}, {"dograb", false},
    {"sync", false}, {"testability", false}};

QString name(const char* text)
{
    return QString::fromLatin1(text);
}

// The verbs whose value may follow as the next argument or be left out ("--start-timer [task]"):
// QCommandLineParser wants a value, so a left-out one is written as an empty "=".
QStringList withOptionalValues(const QStringList& arguments)
{
    QStringList normalised;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const bool last = index + 1 == arguments.size();
        if (index > 0 && (argument == u"-introStep" || argument == u"--introStep"))
            normalised.append(argument + QStringLiteral("=0"));
        else if (index > 0 && argument == verb(ShortcutAction::startTimer)
            && (last || arguments[index + 1].startsWith(u'-')))
            normalised.append(argument + u'=');
        else
            normalised.append(argument);
    }
    return normalised;
}

const QList<QCommandLineOption>& optionTable()
{
    static const QList<QCommandLineOption> all = [] {
        QList<QCommandLineOption> list{
            QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}),
            QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}),
            QCommandLineOption(QStringLiteral("reminders")),
            QCommandLineOption(QStringLiteral("search-provider")),
            QCommandLineOption(QStringLiteral("demo")),
            QCommandLineOption(QStringLiteral("initCloudKitSchema")),
            QCommandLineOption(QStringLiteral("introStep"), QString(), QStringLiteral("N")),
        };
        for (const ShortcutAction action : commandLineActions()) {
            const QString longName = verb(action).mid(2);
            list.append(takesArgument(action)
                    ? QCommandLineOption(longName, QString(), QStringLiteral("value"))
                    : QCommandLineOption(longName));
        }
        for (const QtOption& qt : qtOptions) {
            QCommandLineOption option = qt.takesValue
                ? QCommandLineOption(name(qt.name), QString(), QStringLiteral("value"))
                : QCommandLineOption(name(qt.name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            list.append(option);
        }
        return list;
    }();
    return all;
}

bool takesValue(const QString& optionName)
{
    for (const QCommandLineOption& option : optionTable())
        if (option.names().contains(optionName)) return !option.valueName().isEmpty();
    return false;
}

std::optional<ShortcutAction> commandLineAction(const QString& optionName)
{
    for (const ShortcutAction action : commandLineActions())
        if (verb(action).mid(2) == optionName) return action;
    return std::nullopt;
}

// Which of QCommandLineParser's refusals it was, for a message in the user's language: the parser's
// own text is in English only.
CommandLineError refusal(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        const QString unknownName = unknown.first();
        for (const QString& argument : arguments.mid(1)) {
            const QString written = argument.section(u'=', 0, 0);
            if (written == u'-' + unknownName || written == QStringLiteral("--") + unknownName)
                return {CommandLineError::unknownOption, written};
        }
        return {CommandLineError::unknownOption, u'-' + unknownName};
    }
    // An option with "=" that takes no value, or one that takes a value last without it.
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (!argument.startsWith(u'-')) continue;
        const qsizetype equals = argument.indexOf(u'=');
        const QString written = equals < 0 ? argument : argument.left(equals);
        const QString bare = written.mid(written.startsWith(QStringLiteral("--")) ? 2 : 1);
        for (const QCommandLineOption& option : optionTable()) {
            if (!option.names().contains(bare)) continue;
            if (equals >= 0 && option.valueName().isEmpty())
                return {CommandLineError::unexpectedValue, written};
            if (equals < 0 && !option.valueName().isEmpty() && index + 1 == arguments.size())
                return {CommandLineError::missingValue, written};
        }
    }
    return {CommandLineError::unknownOption, parser.errorText()};
}

} // namespace

std::expected<LaunchOptions, CommandLineError> LaunchOptions::read(const QStringList& given)
{
    const QStringList arguments = withOptionalValues(given.isEmpty() ? QStringList{QString()} : given);
    QCommandLineParser parser;
    // "-demo" is one option, as the launch options have always been written; "--demo" is the same.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(optionTable());
    if (!parser.parse(arguments)) return std::unexpected(refusal(parser, arguments));

    LaunchOptions options;
    options.arguments = {arguments.first()};
    for (const QString& positional : parser.positionalArguments()) {
        // The desktop opens "tavolin-boutique:" addresses (a shop's answer) with the program.
        if (!ShopCallbackInbox::isCallback(QUrl(positional)))
            return std::unexpected(CommandLineError{CommandLineError::unexpectedArgument, positional});
    }
    if (parser.isSet(QStringLiteral("demo"))) {
        options.demo = true;
        options.arguments.append(QStringLiteral("-demo"));
    }
    if (parser.isSet(QStringLiteral("initCloudKitSchema"))) {
        options.initCloudKitSchema = true;
        options.arguments.append(QStringLiteral("-initCloudKitSchema"));
    }
    if (parser.isSet(QStringLiteral("introStep"))) {
        bool ok = false;
        const int step = parser.value(QStringLiteral("introStep")).toInt(&ok);
        options.introStep = ok && step >= 0 ? step : 0;
        options.arguments.append(QStringLiteral("-introStep=%1").arg(*options.introStep));
    }

    // The verbs and the shop's answers, in the order given, as the running instance performs them. The
    // parser keeps the options' order but not where the other arguments stood: the line is walked again,
    // each option taking the next name the parser found (and its value the next argument when not
    // written with "=").
    const QStringList names = parser.optionNames();
    QHash<QString, qsizetype> occurrences;
    qsizetype nameIndex = 0;
    bool optionsEnded = false;
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !argument.startsWith(u'-') || argument.size() == 1) {
            options.commands.append({ShortcutAction::shopCallback, argument});
            continue;
        }
        const QString optionName = names.value(nameIndex++);
        const qsizetype occurrence = occurrences[optionName]++;
        if (!argument.contains(u'=') && takesValue(optionName)) ++index;
        const std::optional<ShortcutAction> action = commandLineAction(optionName);
        if (!action) continue;
        ShortcutCommand command{*action, {}};
        if (takesArgument(*action)) command.argument = parser.values(optionName).value(occurrence);
        // Nothing to open or search for: the window only comes forward.
        if ((*action == ShortcutAction::openItem || *action == ShortcutAction::search)
            && trimmedWhitespace(command.argument).isEmpty())
            continue;
        options.commands.append(command);
    }

    if (parser.isSet(QStringLiteral("help")))
        options.mode = LaunchOptions::Mode::help;
    else if (parser.isSet(QStringLiteral("version")))
        options.mode = LaunchOptions::Mode::version;
    else if (parser.isSet(QStringLiteral("reminders")))
        options.mode = LaunchOptions::Mode::reminders;
    else if (parser.isSet(QStringLiteral("search-provider")))
        options.mode = LaunchOptions::Mode::searchProvider;
    return options;
}

QString message(const CommandLineError& error)
{
    switch (error.kind) {
    case CommandLineError::unknownOption:
        return L("Option inconnue : %1").arg(error.argument);
    case CommandLineError::missingValue:
        return L("L'option %1 demande une valeur.").arg(error.argument);
    case CommandLineError::unexpectedValue:
        return L("L'option %1 ne prend pas de valeur.").arg(error.argument);
    case CommandLineError::unexpectedArgument:
        return L("Argument inattendu : %1").arg(error.argument);
    }
    return {};
}

void LaunchOptions::wipeSecrets(int argc, char** argv)
{
    for (int index = 1; index < argc; ++index) {
        if (argv[index] && ShopCallbackInbox::isCallback(QUrl(QString::fromLocal8Bit(argv[index]))))
            std::memset(argv[index], 0, std::strlen(argv[index]));
    }
}

QStringList LaunchOptions::withoutSecrets(const QStringList& arguments)
{
    QStringList kept;
    for (const QString& argument : arguments) {
        // A wiped argument reads as empty.
        if (!argument.isEmpty() && !ShopCallbackInbox::isCallback(QUrl(argument))) kept.append(argument);
    }
    return kept;
}

} // namespace tavolin
