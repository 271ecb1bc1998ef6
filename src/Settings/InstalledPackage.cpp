/*
 * Tells whether the running program came from an installed Debian package, by running dpkg-query
 * and reading what it prints. query() asks first for the state, version and time, and asks for the
 * file list only when that first answer is not empty. fromAnswers() then works on the two byte
 * strings alone, and text() words the result. An error means that dpkg-query gave no answer; an
 * empty optional means that its answers do not show this program as part of an installed package.
 */
#include "Settings/InstalledPackage.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tavolin::InstalledPackages {

namespace {

constexpr int answerMilliseconds = 10000;

// Compares exact paths first, then resolves links only for lines with the same file name, which
// spares a disk lookup for the rest. With /bin linked to /usr/bin, a listed "/bin/tavolin"
// resolves to "/usr/bin/tavolin" and matches that program path. `program` is not resolved itself,
// so the second test needs it to be canonical already.
bool listsProgram(QByteArrayView list, const QString& program)
{
    // The leading slash makes the whole last component count: "/usr/bin/my-tavolin" does not end
    // with "/tavolin".
    const QString name = u'/' + QFileInfo(program).fileName();
    for (const QByteArray& line : list.toByteArray().split('\n')) {
        const QString path = QString::fromUtf8(line);
        if (path == program) return true;
        // /bin may be a link to /usr/bin: a path that names the same file counts.
        if (path.endsWith(name) && QFileInfo(path).canonicalFilePath() == program) return true;
    }
    return false;
}

// dpkg-query's standard output, or nothing when it could not run or did not answer in time. A package
// dpkg does not know ends it with status 1: that is an empty answer.
std::expected<QByteArray, QueryError> ask(const QString& dpkgQuery, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(dpkgQuery);
    process.setArguments(arguments);
    // The child reads end of file at once instead of waiting for input.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    // Also false when the program could not be started. The wait after kill() lets the child end
    // before `process` is destroyed.
    if (!process.waitForFinished(answerMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return std::unexpected(QueryError::unanswered);
    }
    if (process.exitStatus() != QProcess::NormalExit) return std::unexpected(QueryError::unanswered);
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

} // namespace

QStringList showArguments(const QString& package)
{
    // The doubled backslashes pass "\n" as two characters, which dpkg-query itself turns into line
    // breaks. fromAnswers() reads the three values by position, so their order must stay the same.
    return {QStringLiteral("--show"),
        QStringLiteral("--showformat=${db:Status-Status}\\n${Version}\\n${db-fsys:Last-Modified}\\n"),
        package};
}

QStringList listArguments(const QString& package)
{
    return {QStringLiteral("--listfiles"), package};
}

std::optional<InstalledPackage> fromAnswers(
    QByteArrayView shown, QByteArrayView files, const QString& program)
{
    const QList<QByteArray> lines = shown.toByteArray().split('\n');
    if (lines.size() < 2 || trimmedAsciiWhitespace(lines[0]) != "installed"
        || trimmedAsciiWhitespace(lines[1]).isEmpty())
        return std::nullopt;
    if (!listsProgram(files, program)) return std::nullopt;
    InstalledPackage package{QString::fromUtf8(trimmedAsciiWhitespace(lines[1])), std::nullopt};
    bool ok = false;
    // The time is optional: value(2) gives an empty array when the line is absent, the conversion
    // fails and `updatedAt` stays empty while the version is still returned.
    const qint64 written = trimmedAsciiWhitespace(lines.value(2)).toLongLong(&ok);
    if (ok && written > 0) package.updatedAt = QDateTime::fromSecsSinceEpoch(written);
    return package;
}

std::expected<std::optional<InstalledPackage>, QueryError> query(
    const QString& dpkgQuery, const QString& package, const QString& program)
{
    const QString command
        = dpkgQuery.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("dpkg-query")) : dpkgQuery;
    if (command.isEmpty()) return std::unexpected(QueryError::unanswered);
    const auto shown = ask(command, showArguments(package));
    if (!shown) return std::unexpected(shown.error());
    if (shown->isEmpty()) return std::nullopt;
    const auto files = ask(command, listArguments(package));
    if (!files) return std::unexpected(files.error());
    return fromAnswers(*shown, *files, program);
}

// The outer test must come first: the optional can be read only once the expected is known to hold
// one.
QString text(const std::expected<std::optional<InstalledPackage>, QueryError>& package)
{
    // clang-format off
    if (!package) return L("Le gestionnaire de paquets ne répond pas (dpkg-query) : la version installée ne peut pas être lue.");
    if (!*package) return L("Cette copie de Tavolin ne vient pas d'un paquet installé : aucun gestionnaire de paquets ne la met à jour.");
    // clang-format on
    const InstalledPackage& installed = **package;
    if (!installed.updatedAt) return L("Version %1 du paquet installée.").arg(installed.version);
    return L("Version %1 du paquet installée le %2.")
        .arg(
            installed.version, formattedDate(*installed.updatedAt, DateStyle::medium, DateStyle::shortStyle));
}

} // namespace tavolin::InstalledPackages
