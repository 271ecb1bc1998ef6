// The public sites the declarations and the status guide send the user to: every address in one
// table, opened in the user's browser through the desktop launcher.
#pragma once

#include <QString>
#include <QUrl>

namespace tavolin {

class DesktopLauncher;

enum class OfficialSite {
    selfEmployedContributions, // declaring turnover and paying contributions
    taxProfessional, // the tax administration's professional space
    publicServiceInformation, // the public service's information pages ("vosdroits")
    businessCreation, // the business-creation encyclopaedia
};

namespace OfficialSites {

// The site's home address.
QUrl address(OfficialSite site);
// A page of the site, by its path ("/vosdroits/F32353").
QUrl page(OfficialSite site, const QString& path);
// "www.impots.gouv.fr" as shown in buttons and notes.
QString host(OfficialSite site);
// Asks the desktop to open the address in the default browser; false when nothing could open it.
bool open(const QUrl& url, DesktopLauncher& launcher);

} // namespace OfficialSites

} // namespace tavolin
