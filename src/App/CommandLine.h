// The program's answers on the terminal: the usage (--help), the version (--version) and a refused
// command line, all given before any application object exists, without a display and writing nothing.
#pragma once

#include "App/LaunchOptions.h"
#include "Foundation/AppLanguage.h"

#include <QString>
#include <QStringList>
#include <expected>

namespace tavolin {

class UserDefaults;

namespace CommandLine {

// Every option a user or the desktop may give, in the current language.
QString usage();
// "Tavolin 0.1.0", with the build number in brackets when there is one.
QString versionLine(const QString& version, const QString& buildNumber = {});

// The language of the usage: the one chosen in the program when its settings hold one, else that of
// the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when it is one of the four, else French.
AppLanguage language(const UserDefaults& defaults, const QStringList& uiLanguages);

// Reads the process's arguments. The usage and the version go to standard output, a refused command
// line with the usage to standard error; the exit status is returned then (0, or 2 when refused).
// Otherwise the options, for the program to run with.
std::expected<LaunchOptions, int> take(
    int argc, char** argv, const QString& version, const QString& buildNumber);

} // namespace CommandLine

} // namespace tavolin
