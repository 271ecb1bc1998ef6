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
};

} // namespace tavolin
