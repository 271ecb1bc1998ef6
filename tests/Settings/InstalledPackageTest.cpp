// The package the running program came from, as dpkg-query answers: its state, version and date, and
// whether its files hold the program; a dpkg-query that is missing or silent.
#include "Settings/InstalledPackage.h"

#include "Foundation/AppLanguage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// A dpkg-query that answers as dpkg does for an installed "tavolin" holding /usr/bin/tavolin, and
// records its arguments, one call per line.
struct FakeDpkgQuery {
    // Both answers are pasted into a single-quoted printf format in the script, so the doubled
    // backslash reaches the shell as \n and printf turns it into a line break. A quote or a
    // percent sign in them would change the script.
    explicit FakeDpkgQuery(const QByteArray& show = "installed\\n0.2.0\\n1797500000\\n",
        const QByteArray& files = "/.\\n/usr\\n/usr/bin\\n/usr/bin/tavolin\\n/usr/share/doc/tavolin\\n")
    {
        QFile script(path());
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // The arguments are logged before the case is chosen, so a call that ends in exit 1 or 2
        // is recorded too. The >> appends, which keeps earlier calls.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '"
            + folder.filePath(QStringLiteral("calls")).toUtf8()
            + "'\n"
              "case \"$1\" in\n"
              "  --show) [ \"$3\" = tavolin ] || { echo \"dpkg-query: no packages found matching $3\" >&2; "
              "exit 1; }\n"
              "          printf '"
            + show
            + "' ;;\n"
              "  --listfiles) printf '"
            + files
            + "' ;;\n"
              "  *) exit 2 ;;\n"
              "esac\n");
        // Closing flushes the text and releases the write handle; Linux refuses to execute a file
        // that is still open for writing.
        script.close();
        // A newly written file has no execute permission, and without it the query could not start
        // the script.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return folder.filePath(QStringLiteral("dpkg-query")); }
    QStringList calls() const
    {
        // The log exists only after a first call, so a failed open means that nothing was asked
        // and gives an empty list. Skipping empty parts drops the piece after the last line break.
        QFile file(folder.filePath(QStringLiteral("calls")));
        return file.open(QIODevice::ReadOnly)
            ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
            : QStringList();
    }
    // Initialised before the constructor body runs, so path() already works there. Its destructor
    // deletes the script and the log.
    QTemporaryDir folder;
};

} // namespace

TEST(InstalledPackage, TheAnswersAreReadOnlyForAnInstalledPackageHoldingTheProgram)
{
    const QString program = QStringLiteral("/usr/bin/tavolin");
    const QByteArray files = "/.\n/usr\n/usr/bin\n/usr/bin/tavolin\n";
    struct Case {
        const char* name;
        QByteArray shown;
        QByteArray files;
        QString program;
        std::optional<InstalledPackage> package;
    };
    // The first answer has three lines: state, version, date. An empty date still gives a package,
    // without a date, while an empty version or a state other than "installed" gives none. In the
    // last row the listed /usr/bin/tavolin is a prefix of the program's path, so only a comparison
    // of whole paths refuses it.
    const Case cases[] = {
        {"installed", "installed\n0.2.0\n1797500000\n", files, program,
            InstalledPackage{QStringLiteral("0.2.0"), QDateTime::fromSecsSinceEpoch(1797500000)}},
        {"an epoch and a revision, no date", "installed\n1:0.3.0-2\n\n", files, program,
            InstalledPackage{QStringLiteral("1:0.3.0-2"), std::nullopt}},
        {"only configuration files left", "config-files\n0.1.0\n1797500000\n", files, program, std::nullopt},
        {"half installed", "half-installed\n0.1.0\n\n", files, program, std::nullopt},
        {"no version", "installed\n\n\n", files, program, std::nullopt},
        {"dpkg knows no such package", "", "", program, std::nullopt},
        // A copy run from a build folder is not the one the package manager updates.
        {"a program from elsewhere", "installed\n0.2.0\n\n", files, QStringLiteral("/home/me/build/tavolin"),
            std::nullopt},
        {"a longer name", "installed\n0.2.0\n\n", files, QStringLiteral("/usr/bin/tavolin.old"),
            std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstalledPackages::fromAnswers(c.shown, c.files, c.program), c.package) << c.name;
}

// Asked as a process with an argument list: --show first, --listfiles only for a package dpkg knows.
TEST(InstalledPackage, DpkgQueryIsAskedAndAMissingOneIsSaid)
{
    // The sentences expected below are French, so the test must not depend on the language of the
    // machine.
    AppLanguage::Override french(AppLanguage::french);
    const QString program = QStringLiteral("/usr/bin/tavolin");
    {
        FakeDpkgQuery dpkg;
        const auto found = InstalledPackages::query(dpkg.path(), QStringLiteral("tavolin"), program);
        // Two layers are checked: the outer one says that dpkg-query answered, the inner one that
        // the package holds the program.
        ASSERT_TRUE(found && *found);
        EXPECT_EQ((*found)->version, QStringLiteral("0.2.0"));
        // The script logs its arguments joined by spaces, so the expected list is joined the same
        // way. Comparing whole lists also fixes the order and rules out a third call.
        EXPECT_EQ(dpkg.calls(),
            (QStringList{InstalledPackages::showArguments(QStringLiteral("tavolin")).join(u' '),
                QStringLiteral("--listfiles tavolin")}));
        EXPECT_TRUE(InstalledPackages::text(found).startsWith(
            QStringLiteral("Version 0.2.0 du paquet installée le ")));
    }
    {
        FakeDpkgQuery dpkg;
        // For another name the script prints nothing on its output and exits with 1. That still
        // counts as an answer, "no such package", and not as an error.
        const auto unknown = InstalledPackages::query(dpkg.path(), QStringLiteral("tavolin-autre"), program);
        ASSERT_TRUE(unknown.has_value());
        EXPECT_EQ(*unknown, std::nullopt);
        EXPECT_EQ(dpkg.calls().size(), 1);
        EXPECT_TRUE(InstalledPackages::text(unknown).contains(QStringLiteral("ne vient pas d'un paquet")));
    }
    // Nothing is in this folder, so the process cannot start. This must stay distinct from an
    // unknown package, because the user reads a different sentence.
    QTemporaryDir empty;
    const auto missing = InstalledPackages::query(
        empty.filePath(QStringLiteral("dpkg-query")), QStringLiteral("tavolin"), program);
    EXPECT_EQ(missing, std::unexpected(InstalledPackages::QueryError::unanswered));
    EXPECT_EQ(InstalledPackages::text(missing),
        QStringLiteral("Le gestionnaire de paquets ne répond pas (dpkg-query) : la version installée ne peut "
                       "pas être lue."));
}

TEST(InstalledPackage, TextsSayWhatUpdatesTheCopy)
{
    AppLanguage::Override french(AppLanguage::french);
    const QDateTime updated(QDate(2026, 12, 17), QTime(12, 5));
    using Answer = std::expected<std::optional<InstalledPackage>, InstalledPackages::QueryError>;
    const QString dated = InstalledPackages::text(Answer(InstalledPackage{QStringLiteral("0.2.0"), updated}));
    EXPECT_TRUE(dated.startsWith(QStringLiteral("Version 0.2.0 du paquet installée le ")))
        << dated.toStdString();
    // Only the year is checked, which leaves the exact layout of the date free.
    EXPECT_TRUE(dated.contains(QStringLiteral("2026"))) << dated.toStdString();
    // Without a date the sentence closes right after "installée", with no dangling "le".
    EXPECT_EQ(InstalledPackages::text(Answer(InstalledPackage{QStringLiteral("0.2.0"), std::nullopt})),
        QStringLiteral("Version 0.2.0 du paquet installée."));
    EXPECT_TRUE(
        InstalledPackages::text(Answer(std::nullopt)).contains(QStringLiteral("ne vient pas d'un paquet")));
}
