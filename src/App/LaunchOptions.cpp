#include "App/LaunchOptions.h"

namespace tavolin {

LaunchOptions LaunchOptions::parse(const QStringList& arguments)
{
    LaunchOptions options;
    options.arguments = arguments;
    for (const QString& argument : arguments) {
        if (argument == u"-demo")
            options.demo = true;
        else if (argument == u"-initCloudKitSchema")
            options.initCloudKitSchema = true;
        else if (argument == u"-introStep")
            options.introStep = 0;
        else if (argument.startsWith(QStringLiteral("-introStep="))) {
            bool ok = false;
            const int step = argument.mid(11).toInt(&ok);
            options.introStep = ok && step >= 0 ? step : 0;
        }
    }
    options.commands = parseShortcutCommands(arguments.mid(1));
    return options;
}

} // namespace tavolin
