#include "App/LaunchOptions.h"

#include "Shop/ShopAuthorization.h"

#include <QUrl>
#include <cstring>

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
