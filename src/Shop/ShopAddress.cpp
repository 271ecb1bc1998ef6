/*
 * Turns what the user typed as a shop address into one canonical HTTPS form, or says why it cannot
 * be used. normalize trims, parses, checks and then rebuilds the address, while host derives from
 * an address the shorter text that names the shop. Both use the same removal of trailing slashes,
 * so "/shop" and "/shop/" give one result.
 */
#include "Shop/ShopAddress.h"

#include "Foundation/Localization.h"

#include <QUrl>

namespace tavolin {

QString message(AddressError error)
{
    switch (error) {
    case AddressError::invalid:
        return L("Adresse de la boutique illisible. Exemple : %1").arg(ShopAddress::example());
    case AddressError::insecure:
        return L(
            "La boutique doit être en HTTPS (adresse en %1) : la clé d'API ne doit pas voyager en clair.")
            .arg(QStringLiteral("https:/") + u'/');
    }
    return {};
}

namespace ShopAddress {

namespace {

// Four characters count as space here; others, such as a no-break space, are left in place for the
// later checks.
bool isLineSpace(QChar character)
{
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r';
}

QString trimmedLines(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isLineSpace(text[start]))
        ++start;
    while (end > start && isLineSpace(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

QString withoutTrailingSlashes(QString path)
{
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

std::expected<QString, AddressError> normalize(const QString& typed)
{
    QString text = trimmedLines(typed);
    if (text.isEmpty()) return std::unexpected(AddressError::invalid);
    const QString lower = text.toLower();
    if (lower.startsWith(QStringLiteral("http://"))) return std::unexpected(AddressError::insecure);
    if (!lower.startsWith(QStringLiteral("https://"))) text.prepend(QStringLiteral("https://"));

    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) return std::unexpected(AddressError::invalid);
    const QString hostName = url.host(QUrl::FullyDecoded);
    // A host needs a dot: "localhost" is refused.
    if (hostName.isEmpty() || !hostName.contains(u'.') || hostName.contains(u' '))
        return std::unexpected(AddressError::invalid);
    // A user part would send the key to the host after "@" while the user reads the one before it.
    if (!url.userInfo().isEmpty() || text.section(u'/', 2, 2).contains(u'@'))
        return std::unexpected(AddressError::invalid);

    url.setScheme(QStringLiteral("https"));
    url.setHost(hostName.toLower());
    QString path = url.path(QUrl::FullyEncoded);
    for (const QString& cut :
        {QStringLiteral("/wp-admin"), QStringLiteral("/wp-json"), QStringLiteral("/wp-login.php")}) {
        // The cut is made wherever the text occurs in the path, in any case, with all that
        // follows: "/shop/WP-Admin/edit.php" leaves "/shop".
        const qsizetype at = path.indexOf(cut, 0, Qt::CaseInsensitive);
        if (at >= 0) path.truncate(at);
    }
    url.setPath(withoutTrailingSlashes(path), QUrl::TolerantMode);
    QUrl clean = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!clean.isValid()) return std::unexpected(AddressError::invalid);
    const QString result = clean.toString(QUrl::FullyEncoded);
    if (result.isEmpty()) return std::unexpected(AddressError::invalid);
    return result;
}

QString host(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return address.toLower();
    return url.host().toLower() + withoutTrailingSlashes(url.path(QUrl::FullyEncoded).toLower());
}

QString example()
{
    return QStringLiteral("https://www.ma-boutique.fr");
}

} // namespace ShopAddress
} // namespace tavolin
