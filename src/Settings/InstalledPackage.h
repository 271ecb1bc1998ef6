// The Debian package the running program came from, as dpkg-query tells it: what the updates card
// and menu item tell, since the system's package manager is what updates the program.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <expected>
#include <optional>

namespace tavolin {

struct InstalledPackage {
    QString version;
    // When dpkg last wrote the package's files: its installation or its last update.
    std::optional<QDateTime> updatedAt;
    bool operator==(const InstalledPackage&) const = default;
};

namespace InstalledPackages {

inline constexpr const char* packageName = "tavolin";

// dpkg-query is missing, or did not answer in time.
enum class QueryError { unanswered };

// What dpkg-query answers are asked, each an argument list: the package's state, version and the time
// of its file list ("--show"), then its files ("--listfiles").
QStringList showArguments(const QString& package);
QStringList listArguments(const QString& package);

// The package from those two answers, when it is installed ("installed") and its files hold `program`
// (the running program's path); nothing for a program run from elsewhere (a build folder).
std::optional<InstalledPackage> fromAnswers(
    QByteArrayView shown, QByteArrayView files, const QString& program);

// Asks `dpkgQuery` (dpkg-query on the PATH when empty), waiting for its answers: run it off the window's
// thread. Nothing when the package is not installed or does not hold `program`.
std::expected<std::optional<InstalledPackage>, QueryError> query(
    const QString& dpkgQuery, const QString& package, const QString& program);

// One sentence for the user: the package's version and date, that this copy is updated by nothing, or
// that the package manager could not be asked.
QString text(const std::expected<std::optional<InstalledPackage>, QueryError>& package);

} // namespace InstalledPackages

} // namespace tavolin
