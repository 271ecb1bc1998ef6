// A bank's icon taken from its web site: the home page's declared icons in order of preference, the
// download of the first that is a real PNG or JPEG picture, re-encoded as a small PNG, and the image
// check that imported logos go through as well.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace tavolin {

class BankAccountProfile;
class BankIconLoading;
class StoreContext;

namespace BankSiteIcon {

inline constexpr qint64 pageByteCap = 2000000;
inline constexpr qint64 iconByteCap = 1000000;
inline constexpr int iconsTried = 6;
inline constexpr int storedPixelSize = 256;
inline constexpr int smallestPixelSize = 16;
inline constexpr qint64 largestImageBytes = 20000000;

enum class ImageFormat { png, jpeg, other };
ImageFormat imageFormat(const QByteArray& bytes);
// PNG or JPEG bytes of at most 1,000,000 bytes, served as a picture type (or without a type).
bool isAcceptableImage(const QByteArray& bytes, const std::optional<QString>& mimeType);
QStringList acceptedImageMIMETypes();
// PNG bytes of the picture turned upright and brought within `maxPixelSize` on its longer side; none
// for empty or oversized bytes, an unreadable picture, or one under 16 pixels on its shorter side.
// The size is read before anything is decoded, and decoding is bounded in memory.
std::optional<QByteArray> normalizedPNG(const QByteArray& bytes, int maxPixelSize);

std::optional<QUrl> homePageURL(const QString& domain);

struct LinkTag {
    QString rel;
    QString href;
    QString sizes;
    QString type;
    bool operator==(const LinkTag&) const = default;
};
QList<LinkTag> linkTags(const QString& html);
std::optional<LinkTag> parseLinkTag(const QString& tag);
QString decodeEntities(const QString& value);
std::optional<int> sizeValue(const QString& token);
std::optional<int> declaredSize(const QString& sizes);
QList<LinkTag> sortedBySize(const QList<LinkTag>& tags, int defaultSize);
// The icon addresses to try, best first: touch icons, "/apple-touch-icon.png" of the page's host,
// then ordinary icons; HTTPS inside the bank's domain only, each once.
QList<QUrl> iconCandidates(const QString& html, const QUrl& pageURL, const QString& domain);

// The whole attempt for a domain: `done` receives the PNG of the first usable icon, or none.
void fetchIcon(const QString& domain, BankIconLoading& loader, QObject* receiver,
    std::function<void(std::optional<QByteArray>)> done);
// Fetches the icon of the profile's bank and stores it as the profile's logo, then saves; only while
// the profile still has that bank and its logo origin still allows a site icon. `done` receives
// whether it stored an icon; a failed save is reported through `saveFailed`.
void fetchSiteLogo(BankAccountProfile& profile, bool allowed, StoreContext& context, BankIconLoading& loader,
    std::function<void(bool stored)> done, std::function<void(const QString&)> saveFailed = {});

} // namespace BankSiteIcon

} // namespace tavolin
