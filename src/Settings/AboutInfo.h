// What the about screen tells: the version of this build, the addresses of the maker's pages and the
// licences of the fonts, icons and libraries the program ships with.
#pragma once

#include "Foundation/AppLanguage.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavolin {

namespace AboutInfo {

// "Version 0.1.0 (1234)"; a part the build does not carry shows as "?".
QString versionText(const std::optional<QString>& version, const std::optional<QString>& build);
// The version and build number this program was built with (set at start-up from the build).
std::optional<QString> buildVersion();
std::optional<QString> buildNumber();

// The maker's pages in the language: "https://www.norvane.fr/en/tavolin".
QString siteURL(AppLanguage language);

struct Licence {
    QString component; // its own name, not translated
    QString role; // what it does in the program, in the interface language
    QString licence; // the licence's usual name
    QString textResource; // the licence text shipped inside the program, when there is one
};
QList<Licence> licences();

} // namespace AboutInfo

} // namespace tavolin
