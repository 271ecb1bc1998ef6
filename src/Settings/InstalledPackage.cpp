#include "Settings/InstalledPackage.h"

#include "Foundation/Localization.h"

#include <QFile>
#include <QFileInfo>

namespace tavolin::InstalledPackages {

namespace {

// The value of `field` in one stanza of a dpkg control text ("Field: value" lines).
std::optional<QByteArray> fieldValue(QByteArrayView stanza, QByteArrayView field)
{
    for (qsizetype start = 0; start < stanza.size();) {
        qsizetype end = stanza.indexOf('\n', start);
        if (end < 0) end = stanza.size();
        const QByteArrayView line = stanza.sliced(start, end - start);
        if (line.size() > field.size() && line.startsWith(field) && line.at(field.size()) == ':')
            return line.sliced(field.size() + 1).trimmed().toByteArray();
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool listsProgram(QByteArrayView list, const QString& program)
{
    const QString name = u'/' + QFileInfo(program).fileName();
    for (const QByteArray& line : list.toByteArray().split('\n')) {
        const QString path = QString::fromUtf8(line);
        if (path == program) return true;
        // /bin may be a link to /usr/bin: a path that names the same file counts.
        if (path.endsWith(name) && QFileInfo(path).canonicalFilePath() == program) return true;
    }
    return false;
}

} // namespace

std::optional<QString> installedVersion(QByteArrayView status, QByteArrayView package)
{
    const QByteArray header = "Package: " + package.toByteArray() + '\n';
    for (qsizetype at = status.indexOf(header); at >= 0; at = status.indexOf(header, at + 1)) {
        if (at > 0 && status.at(at - 1) != '\n') continue;
        qsizetype end = status.indexOf("\n\n", at);
        if (end < 0) end = status.size();
        const QByteArrayView stanza = status.sliced(at, end - at);
        if (fieldValue(stanza, "Status") != QByteArray("install ok installed")) return std::nullopt;
        const std::optional<QByteArray> version = fieldValue(stanza, "Version");
        if (!version || version->isEmpty()) return std::nullopt;
        return QString::fromUtf8(*version);
    }
    return std::nullopt;
}

std::optional<InstalledPackage> owning(const QString& folder, const QString& package, const QString& program)
{
    const QString listPath = folder + QStringLiteral("/info/") + package + QStringLiteral(".list");
    const std::optional<QByteArray> list = readAll(listPath);
    if (!list || !listsProgram(*list, program)) return std::nullopt;
    const std::optional<QByteArray> status = readAll(folder + QStringLiteral("/status"));
    if (!status) return std::nullopt;
    const std::optional<QString> version = installedVersion(*status, package.toUtf8());
    if (!version) return std::nullopt;
    const QDateTime written = QFileInfo(listPath).lastModified();
    return InstalledPackage{*version, written.isValid() ? std::optional(written) : std::nullopt};
}

QString text(const std::optional<InstalledPackage>& package)
{
    // clang-format off
    if (!package) return L("Cette copie de Tavolin ne vient pas d'un paquet installé : aucun gestionnaire de paquets ne la met à jour.");
    // clang-format on
    if (!package->updatedAt) return L("Version %1 du paquet installée.").arg(package->version);
    return L("Version %1 du paquet installée le %2.")
        .arg(package->version, formattedDate(*package->updatedAt, DateStyle::medium, DateStyle::shortStyle));
}

} // namespace tavolin::InstalledPackages
