// What the launch arguments ask for, read before any application object exists.
#pragma once

#include "App/ShortcutActions.h"

#include <QStringList>
#include <expected>
#include <optional>

namespace tavolin {

// What is wrong with a command line, and the argument at fault.
struct CommandLineError {
    enum Kind { unknownOption, missingValue, unexpectedValue, unexpectedArgument };
    Kind kind;
    QString argument;
    bool operator==(const CommandLineError&) const = default;
};
// One sentence in the current language.
QString message(const CommandLineError& error);

struct LaunchOptions {
    // What the process does: open the window (handing the verbs to a running one), or answer without a
    // display and end.
    enum class Mode { window, help, version, reminders, searchProvider };
    Mode mode = Mode::window;
    // The program's name and the launch options in their canonical form ("-demo", "-introStep=N"), which
    // the navigation, the updates and the intro look for.
    QStringList arguments;
    // "-demo": no update checks, no intro.
    bool demo = false;
    // "-initCloudKitSchema": no intro; nothing else here, the store being local.
    bool initCloudKitSchema = false;
    // "-introStep" alone (0) or "-introStep=N": the intro plays without music; no step is chosen or held.
    std::optional<int> introStep;
    QList<ShortcutCommand> commands;

    // Reads a command line, the program's name first, through QCommandLineParser. An unknown option, an
    // option missing its value or given one it does not take, and an argument that is not a shop's answer
    // are refused. Qt's own options ("-platform", "-style", "-session"...) are let through for the
    // application object. Single-dash words are options ("-demo" as "--demo").
    static std::expected<LaunchOptions, CommandLineError> read(const QStringList& arguments);

    // A shop's answer ("tavolin-boutique:...") carries the shop's password. The desktop puts it on our
    // command line; once read, its bytes are overwritten where the system shows the command line of the
    // process (/proc/<pid>/cmdline), and it is never put on another one.
    static void wipeSecrets(int argc, char** argv);
    // The arguments to start the program again with: the same, less any shop's answer.
    static QStringList withoutSecrets(const QStringList& arguments);
};

} // namespace tavolin
