// The Debian package the running program came from, read from dpkg's records: what the updates card
// and menu item tell, since the system's package manager is what updates the program.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

namespace tavolin {

struct InstalledPackage {
    QString version;
    // When dpkg last wrote the package's files: its installation or its last update.
    std::optional<QDateTime> updatedAt;
};

namespace InstalledPackages {

inline constexpr const char* dpkgFolder = "/var/lib/dpkg";
inline constexpr const char* packageName = "tavolin";

// The version of `package` in dpkg's status text, when it is installed ("install ok installed").
std::optional<QString> installedVersion(QByteArrayView status, QByteArrayView package);
// The package as the dpkg database in `folder` records it, when its file list holds `program` (the
// running program's path); nothing for a program run from elsewhere (a build folder).
std::optional<InstalledPackage> owning(const QString& folder, const QString& package, const QString& program);

// One sentence for the user: the package's version and date, or that this copy is updated by nothing.
QString text(const std::optional<InstalledPackage>& package);

} // namespace InstalledPackages

} // namespace tavolin
