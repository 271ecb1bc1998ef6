// The package the running program came from, read from dpkg's status text and file lists.
#include "Settings/InstalledPackage.h"

#include "Foundation/AppLanguage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

const QByteArray status = "Package: tavolin-data\n"
                          "Status: install ok installed\n"
                          "Version: 9.9\n"
                          "\n"
                          "Package: libfoo\n"
                          "Status: install ok installed\n"
                          "Depends: tavolin\n"
                          "Version: 2.0\n"
                          "\n"
                          "Package: tavolin\n"
                          "Status: install ok installed\n"
                          "Priority: optional\n"
                          "Version: 0.2.0\n"
                          "Description: invoicing\n"
                          " Version: 5.0 in the description\n";

} // namespace

TEST(InstalledPackage, VersionIsReadFromTheInstalledStanzaOnly)
{
    struct Case {
        const char* name;
        QByteArray status;
        std::optional<QString> version;
    };
    const QByteArray removed = "Package: tavolin\nStatus: deinstall ok config-files\nVersion: 0.1.0\n";
    const QByteArray halfInstalled
        = "Package: tavolin\nStatus: install reinstreq half-installed\nVersion: 0.1.0\n";
    const QByteArray noVersion = "Package: tavolin\nStatus: install ok installed\n\nPackage: x\nVersion: 1\n";
    const Case cases[] = {
        {"installed, after packages with a longer name or naming it", status, QStringLiteral("0.2.0")},
        {"last stanza without a final line break",
            "Package: libfoo\nVersion: 1\n\nPackage: tavolin\n"
            "Version: 1:0.3.0-2\nStatus: install ok installed",
            QStringLiteral("1:0.3.0-2")},
        {"only configuration files left", removed, std::nullopt},
        {"half installed", halfInstalled, std::nullopt},
        {"no version in its own stanza", noVersion, std::nullopt},
        {"not there", "Package: tavolinx\nStatus: install ok installed\nVersion: 1\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstalledPackages::installedVersion(c.status, "tavolin"), c.version) << c.name;
}

TEST(InstalledPackage, OnlyTheProgramInThePackagesFileListCounts)
{
    QTemporaryDir dpkg;
    ASSERT_TRUE(dpkg.isValid());
    ASSERT_TRUE(QDir(dpkg.path()).mkpath(QStringLiteral("info")));
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dpkg.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString folder = dpkg.path();
    const QString program = QStringLiteral("/usr/bin/tavolin");
    EXPECT_EQ(InstalledPackages::owning(folder, QStringLiteral("tavolin"), program), std::nullopt)
        << "no records";

    write(QStringLiteral("info/tavolin.list"),
        "/.\n/usr\n/usr/bin\n/usr/bin/tavolin\n/usr/share/doc/tavolin\n");
    EXPECT_EQ(InstalledPackages::owning(folder, QStringLiteral("tavolin"), program), std::nullopt)
        << "no status";

    write(QStringLiteral("status"), status);
    const std::optional<InstalledPackage> installed
        = InstalledPackages::owning(folder, QStringLiteral("tavolin"), program);
    ASSERT_TRUE(installed.has_value());
    EXPECT_EQ(installed->version, QStringLiteral("0.2.0"));
    ASSERT_TRUE(installed->updatedAt.has_value());
    EXPECT_LE(qAbs(installed->updatedAt->secsTo(QDateTime::currentDateTime())), 60);

    // A copy run from a build folder is not the one the package manager updates.
    EXPECT_EQ(InstalledPackages::owning(
                  folder, QStringLiteral("tavolin"), QStringLiteral("/home/me/build/tavolin")),
        std::nullopt);
    EXPECT_EQ(
        InstalledPackages::owning(folder, QStringLiteral("tavolin"), QStringLiteral("/usr/bin/tavolin.old")),
        std::nullopt);
}

TEST(InstalledPackage, TextsSayWhatUpdatesTheCopy)
{
    AppLanguage::Override french(AppLanguage::french);
    const QDateTime updated(QDate(2026, 12, 17), QTime(12, 5));
    const QString dated = InstalledPackages::text(InstalledPackage{QStringLiteral("0.2.0"), updated});
    EXPECT_TRUE(dated.startsWith(QStringLiteral("Version 0.2.0 du paquet installée le ")))
        << dated.toStdString();
    EXPECT_TRUE(dated.contains(QStringLiteral("2026"))) << dated.toStdString();
    EXPECT_EQ(InstalledPackages::text(InstalledPackage{QStringLiteral("0.2.0"), std::nullopt}),
        QStringLiteral("Version 0.2.0 du paquet installée."));
    EXPECT_TRUE(InstalledPackages::text(std::nullopt).contains(QStringLiteral("ne vient pas d'un paquet")));
}
