/*
 * Builds the https addresses of a fixed set of public sites from one table of hosts and home
 * paths. The home address is an ordinary page made with the table's path, and opening one is left
 * to the launcher.
 */
#include "Accounting/Declarations/OfficialSites.h"

#include "Foundation/DesktopLauncher.h"

namespace tavolin::OfficialSites {

namespace {

struct Site {
    OfficialSite site;
    const char* host;
    const char* homePath;
};

// A new enumerator needs its own row: a site not found in the table gets the first one.
const Site sites[]{
    {OfficialSite::selfEmployedContributions, "www.autoentrepreneur.urssaf.fr", "/"},
    {OfficialSite::taxProfessional, "www.impots.gouv.fr", "/professionnel"},
    {OfficialSite::publicServiceInformation, "entreprendre.service-public.fr", "/"},
    {OfficialSite::businessCreation, "bpifrance-creation.fr", "/"},
};

const Site& find(OfficialSite site)
{
    for (const Site& row : sites)
        if (row.site == site) return row;
    return sites[0];
}

} // namespace

QString host(OfficialSite site)
{
    return QString::fromLatin1(find(site).host);
}

QUrl page(OfficialSite site, const QString& path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host(site));
    // A URL with a host needs a path that starts with a slash, so "vosdroits/F32353" becomes
    // "/vosdroits/F32353" and an empty path becomes "/".
    url.setPath(path.startsWith(u'/') ? path : u'/' + path);
    return url;
}

QUrl address(OfficialSite site)
{
    return page(site, QString::fromLatin1(find(site).homePath));
}

bool open(const QUrl& url, DesktopLauncher& launcher)
{
    return launcher.open(url);
}

} // namespace tavolin::OfficialSites
