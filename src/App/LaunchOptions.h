// What the launch arguments ask for.
#pragma once

#include "App/ShortcutActions.h"

#include <QStringList>
#include <optional>

namespace tavolin {

struct LaunchOptions {
    QStringList arguments;
    // "-demo": no update checks, no intro.
    bool demo = false;
    // "-initCloudKitSchema": no intro; nothing else here, the store being local.
    bool initCloudKitSchema = false;
    // "-introStep" alone (0) or "-introStep=N": the intro plays without music; no step is chosen or held.
    std::optional<int> introStep;
    QList<ShortcutCommand> commands;

    static LaunchOptions parse(const QStringList& arguments);

    // A shop's answer ("tavolin-boutique:...") carries the shop's password. The desktop puts it on our
    // command line; once read, its bytes are overwritten where the system shows the command line of the
    // process (/proc/<pid>/cmdline), and it is never put on another one.
    static void wipeSecrets(int argc, char** argv);
    // The arguments to start the program again with: the same, less any shop's answer.
    static QStringList withoutSecrets(const QStringList& arguments);
};

} // namespace tavolin
