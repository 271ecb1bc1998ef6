/*
 * Finds, downloads and re-encodes the icon that a bank's web site offers, and stores it as the
 * logo of a bank profile. fetchSiteLogo decides whether a site icon is wanted and starts an
 * Attempt through fetchIcon; the Attempt loads the home page, has iconCandidates rank the
 * addresses, and tries them one at a time until normalizedPNG yields a picture. The result comes
 * back by callback, where the profile is looked up and checked again before the logo is saved. The
 * parsing and image functions keep no state between calls, so they can be used on their own.
 */
#include "Accounting/Bank/BankSiteIcon.h"

#include "Accounting/Bank/BankAccounts.h"
#include "Accounting/Bank/BankIconLoader.h"
#include "Foundation/Trimming.h"
#include "Foundation/WorkerPool.h"
#include "Model/BankAccountProfile.h"
#include "Store/StoreContext.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QImageWriter>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace tavolin::BankSiteIcon {

namespace {

// A decoded picture may take this much memory at most: a logo never needs more, and a file that
// would is refused before its pixels are read.
constexpr int decodingLimitMB = 128;
// Assumed for a touch icon that declares no size: it ranks below a declared 192x192 and above a
// declared 120x120.
constexpr int touchIconDefaultSize = 180;
constexpr const char* fallbackIconPath = "/apple-touch-icon.png";

// Types passed over before download, since isAcceptableImage takes only PNG and JPEG bytes; each
// one skipped leaves room among the few icons tried. Entries are lower case because parseLinkTag
// lowers the type.
const QStringList& excludedTypes()
{
    static const QStringList types{QStringLiteral("image/svg+xml"), QStringLiteral("image/x-icon"),
        QStringLiteral("image/vnd.microsoft.icon"), QStringLiteral("image/gif"), QStringLiteral("image/webp"),
        QStringLiteral("image/avif")};
    return types;
}

// Catches links that declare no type. The comparison is made on a lower-case path, so the entries
// must stay lower case.
const QStringList& excludedExtensions()
{
    static const QStringList extensions{QStringLiteral(".svg"), QStringLiteral(".ico"),
        QStringLiteral(".gif"), QStringLiteral(".webp"), QStringLiteral(".avif")};
    return extensions;
}

// Compares whole words, so "shortcut icon" has the token "icon" while "apple-touch-icon" does not.
// The case must already match; parseLinkTag lowers rel.
bool hasToken(const QString& rel, const QStringList& tokens)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    for (const QString& token : rel.split(whitespace, Qt::SkipEmptyParts))
        if (tokens.contains(token)) return true;
    return false;
}

std::optional<QUrl> resolvedHref(const QString& href, const QUrl& base)
{
    const QString text = href.startsWith(QLatin1String("//")) ? QStringLiteral("https:") + href : href;
    const QUrl relative(text, QUrl::StrictMode);
    if (!relative.isValid()) return std::nullopt;
    const QUrl absolute = base.resolved(relative);
    if (!absolute.isValid()) return std::nullopt;
    return absolute;
}

// One attempt: the home page, then the candidates one after the other.
class Attempt final : public QObject {
public:
    // The loader is kept by reference and must outlive the attempt. The receiver is only watched,
    // through a QPointer, so it may be destroyed while a download is under way.
    Attempt(const QString& domain, BankIconLoading& loader, QObject* receiver,
        std::function<void(std::optional<QByteArray>)> done)
        : m_domain(domain)
        , m_loader(loader)
        , m_receiver(receiver)
        , m_done(std::move(done))
    { }

    // An unusable domain finishes at once, so done can run before start returns. Otherwise the
    // attempt goes on through the loader's callbacks, which hold this; the object must live until
    // finish.
    void start()
    {
        const std::optional<QUrl> home = homePageURL(m_domain);
        if (!home) {
            finish(std::nullopt);
            return;
        }
        m_home = *home;
        m_loader.fetch(
            m_home, m_domain, pageByteCap, [this](auto result) { pageArrived(std::move(result)); });
    }

private:
    void pageArrived(std::expected<BankIconResponse, BankIconLoadError> result)
    {
        // The URL reported by the response, not the one requested, becomes the base for relative
        // links, so it has to be inside the bank's domain as well. Any failure here still leaves
        // the conventional icon path of the home host to try.
        if (result && result->statusCode == 200 && BankIconDomains::isAllowed(result->url, m_domain)) {
            const QString html = QString::fromUtf8(result->data); // invalid sequences become U+FFFD
            m_candidates = iconCandidates(html, result->url, m_domain);
        } else {
            m_candidates = iconCandidates(QString(), m_home, m_domain);
        }
        // The cut comes after iconCandidates has filtered and ranked the list, so refused or
        // repeated addresses do not use up the tries.
        if (m_candidates.size() > iconsTried) m_candidates.resize(iconsTried);
        next();
    }

    void next()
    {
        // Each failed candidate comes back here, which makes this the one place where the attempt
        // gives up: the list is empty or nobody is waiting any more.
        if (!m_receiver || m_candidates.isEmpty()) {
            finish(std::nullopt);
            return;
        }
        const QUrl candidate = m_candidates.takeFirst();
        m_loader.fetch(
            candidate, m_domain, iconByteCap, [this](auto result) { iconArrived(std::move(result)); });
    }

    void iconArrived(std::expected<BankIconResponse, BankIconLoadError> result)
    {
        // The status, the final address and the bytes are checked before any decoding. A failure
        // moves on to the next candidate instead of ending the attempt. An empty MIME type is
        // passed as none, which isAcceptableImage tolerates.
        if (!result || result->statusCode != 200 || !BankIconDomains::isAllowed(result->url, m_domain)
            || !isAcceptableImage(
                result->data, result->mimeType.isEmpty() ? std::nullopt : std::optional(result->mimeType))) {
            next();
            return;
        }
        // Decoding runs off the window's thread; it reads only the bytes.
        auto* watcher = new QFutureWatcher<std::optional<QByteArray>>(this);
        // Connected before setFuture, so a decoding that ends very quickly cannot be missed. The
        // watcher is released with deleteLater because this code runs inside its own signal.
        connect(watcher, &QFutureWatcher<std::optional<QByteArray>>::finished, this, [this, watcher] {
            const std::optional<QByteArray> png = watcher->result();
            watcher->deleteLater();
            if (png)
                finish(png);
            else
                next();
        });
        watcher->setFuture(runOnWorker(normalizedPNG, result->data, storedPixelSize));
    }

    void finish(std::optional<QByteArray> png)
    {
        // The callback and the receiver's state are taken into locals first, so delivery does not
        // depend on the members. deleteLater postpones the destruction until control is back in
        // the event loop, which lets the calling method return normally. Without a receiver the
        // result is dropped in silence.
        const auto done = std::move(m_done);
        const bool deliver = bool(m_receiver);
        deleteLater();
        if (done && deliver) done(std::move(png));
    }

    QString m_domain;
    BankIconLoading& m_loader;
    QPointer<QObject> m_receiver;
    std::function<void(std::optional<QByteArray>)> m_done;
    QUrl m_home;
    QList<QUrl> m_candidates;
};

} // namespace

// Judges by the leading bytes alone, whatever name or type came with them. The casts to quint8
// matter because char may be signed, and 0xFF would then compare as -1.
ImageFormat imageFormat(const QByteArray& bytes)
{
    static const QByteArray pngSignature = QByteArray::fromHex("89504E470D0A1A0A");
    if (bytes.startsWith(pngSignature)) return ImageFormat::png;
    if (bytes.size() >= 3 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xD8 && quint8(bytes[2]) == 0xFF)
        return ImageFormat::jpeg;
    return ImageFormat::other;
}

QStringList acceptedImageMIMETypes()
{
    return {QStringLiteral("image/png"), QStringLiteral("image/jpeg"), QStringLiteral("image/jpg"),
        QStringLiteral("image/pjpeg"), QStringLiteral("application/octet-stream")};
}

// The bytes must pass first; a declared type can only refuse them, never rescue them.
bool isAcceptableImage(const QByteArray& bytes, const std::optional<QString>& mimeType)
{
    if (bytes.isEmpty() || bytes.size() > iconByteCap) return false;
    if (imageFormat(bytes) == ImageFormat::other) return false;
    if (mimeType) {
        // Parameters are cut off before the comparison: "image/PNG; charset=binary" is read as
        // "image/png". A value with nothing before or between its semicolons counts as no type.
        const QStringList pieces = mimeType->toLower().split(u';', Qt::SkipEmptyParts);
        const QString type = pieces.isEmpty() ? QString() : trimmedWhitespace(pieces.first());
        if (!type.isEmpty() && !acceptedImageMIMETypes().contains(type)) return false;
    }
    return true;
}

std::optional<QByteArray> normalizedPNG(const QByteArray& bytes, int maxPixelSize)
{
    if (bytes.isEmpty() || bytes.size() > largestImageBytes) return std::nullopt;
    QBuffer input;
    input.setData(bytes);
    input.open(QIODevice::ReadOnly);
    QImageReader reader(&input);
    // A picture needing more memory than this makes read() return a null image, which is handled
    // below as unreadable.
    reader.setAllocationLimit(decodingLimitMB);
    reader.setAutoTransform(true);
    if (!reader.canRead()) return std::nullopt;
    // The header tells the size; nothing is decoded before it is checked.
    const QSize size = reader.size();
    // The size is the one before the upright turn, but a quarter turn only swaps the sides, so the
    // shorter and longer side stay the same. The minimum applies to the original picture, not to
    // the reduced one.
    if (!size.isValid() || std::min(size.width(), size.height()) < smallestPixelSize) return std::nullopt;
    const int longer = std::max(size.width(), size.height());
    if (longer > maxPixelSize) {
        const double scale = double(maxPixelSize) / longer;
        // Set before read(), so the picture comes out already reduced: 1024x512 with a limit of
        // 256 gives 256x128. Very long pictures need the floor of 1: 16x10000 would otherwise
        // round to a height or width of 0. Smaller pictures are never enlarged.
        reader.setScaledSize(
            QSize(std::max(1, qRound(size.width() * scale)), std::max(1, qRound(size.height() * scale))));
    }
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    QByteArray png;
    QBuffer output(&png);
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, "png");
    if (!writer.write(image)) return std::nullopt;
    return png;
}

std::optional<QUrl> homePageURL(const QString& domain)
{
    const QString host = trimmedSpacesAndTabs(domain).toLower();
    if (host.isEmpty() || host.contains(u'/') || host.contains(u':')) return std::nullopt;
    const QUrl url(QStringLiteral("https://") + host + u'/', QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    return url;
}

QString decodeEntities(const QString& value)
{
    // Handles only the few entities listed here; others stay as written. For instance
    // "i.png?a=1&amp;b=2" becomes "i.png?a=1&b=2".
    if (!value.contains(u'&')) return value;
    QString text = value;
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&#38;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&#x2F;"), QStringLiteral("/"));
    text.replace(QStringLiteral("&#47;"), QStringLiteral("/"));
    return text;
}

std::optional<LinkTag> parseLinkTag(const QString& tag)
{
    // One name followed by a value in double quotes, in single quotes or bare, captured in groups
    // 2, 3 and 4. An attribute without a value does not match and is ignored.
    static const QRegularExpression attribute(
        QStringLiteral("([a-zA-Z_:][-a-zA-Z0-9_:.]*)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'=<>`]+))"));
    if (!attribute.isValid()) return std::nullopt;
    QHash<QString, QString> values;
    for (auto match = attribute.globalMatch(tag); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString name = found.captured(1).toLower();
        // The first occurrence of a repeated attribute wins, as in HTML.
        if (values.contains(name)) continue;
        QString value;
        // The start position tells which form matched; the text cannot, since a quoted value may
        // be empty. With href="" group 2 takes part and is empty, and the tag is refused further
        // down.
        if (found.capturedStart(2) >= 0)
            value = found.captured(2);
        else if (found.capturedStart(3) >= 0)
            value = found.captured(3);
        else
            value = found.captured(4);
        values.insert(name, decodeEntities(value));
    }
    if (!values.contains(QStringLiteral("rel")) || !values.contains(QStringLiteral("href")))
        return std::nullopt;
    const QString href = values.value(QStringLiteral("href"));
    if (href.isEmpty()) return std::nullopt;
    return LinkTag{values.value(QStringLiteral("rel")).toLower(), trimmedWhitespace(href),
        values.value(QStringLiteral("sizes")).toLower(), values.value(QStringLiteral("type")).toLower()};
}

// A pattern search instead of a full HTML parse, so broken markup around the links does no harm.
// Tags without a usable rel and href are left out, and the page order is kept for sortedBySize.
QList<LinkTag> linkTags(const QString& html)
{
    static const QRegularExpression link(
        QStringLiteral("<link\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    QList<LinkTag> tags;
    if (!link.isValid()) return tags;
    for (auto match = link.globalMatch(html); match.hasNext();)
        if (const auto tag = parseLinkTag(match.next().captured(0))) tags.append(*tag);
    return tags;
}

// Reads "180x180" as 180 and "32x16" as 32, the longer side. A word such as "any" does not split
// into two numbers and gives none.
std::optional<int> sizeValue(const QString& token)
{
    const QStringList sides = token.toLower().split(u'x', Qt::SkipEmptyParts);
    if (sides.size() != 2) return std::nullopt;
    bool widthRead = false;
    bool heightRead = false;
    const int width = sides[0].toInt(&widthRead);
    const int height = sides[1].toInt(&heightRead);
    if (!widthRead || !heightRead) return std::nullopt;
    return std::max(width, height);
}

// An icon may list several sizes, and the largest counts: "16x16 48x48" gives 48. None means that
// no token could be read, which leaves the default to the caller.
std::optional<int> declaredSize(const QString& sizes)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    std::optional<int> largest;
    for (const QString& token : sizes.split(whitespace, Qt::SkipEmptyParts))
        if (const auto size = sizeValue(token); size && (!largest || *size > *largest)) largest = size;
    return largest;
}

// Largest first. The sort is stable, so icons of equal size keep their order in the page.
QList<LinkTag> sortedBySize(const QList<LinkTag>& tags, int defaultSize)
{
    QList<LinkTag> sorted = tags;
    std::stable_sort(sorted.begin(), sorted.end(), [defaultSize](const LinkTag& a, const LinkTag& b) {
        return declaredSize(a.sizes).value_or(defaultSize) > declaredSize(b.sizes).value_or(defaultSize);
    });
    return sorted;
}

QList<QUrl> iconCandidates(const QString& html, const QUrl& pageURL, const QString& domain)
{
    static const QRegularExpression basePattern(
        QStringLiteral("<base\\b[^>]*href\\s*=\\s*[\"']([^\"']+)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    // Empty HTML is a normal input: it gives no tags and leaves only the conventional path, which
    // is what pageArrived relies on when the page could not be used.
    const QList<LinkTag> tags = linkTags(html);
    QUrl base = pageURL;
    if (basePattern.isValid()) {
        const QRegularExpressionMatch found = basePattern.match(html);
        if (found.hasMatch()) {
            const QUrl relative(decodeEntities(found.captured(1)), QUrl::StrictMode);
            // A base element may itself be relative, so it is resolved against the page. It
            // affects the declared links only; the conventional path below stays on the page's own
            // host.
            if (relative.isValid()) base = pageURL.resolved(relative);
        }
    }
    QList<LinkTag> eligible;
    for (const LinkTag& tag : tags) {
        if (excludedTypes().contains(tag.type)) continue;
        const QUrl own(tag.href, QUrl::StrictMode);
        // Only the path is tested, so a query cannot hide the extension: "/favicon.ico?v=2" still
        // ends in ".ico". An address that does not parse is tested whole.
        const QString path = (own.isValid() ? own.path() : tag.href).toLower();
        if (std::any_of(excludedExtensions().begin(), excludedExtensions().end(),
                [&path](const QString& extension) { return path.endsWith(extension); }))
            continue;
        if (tag.rel.contains(QLatin1String("mask-icon"))) continue;
        eligible.append(tag);
    }
    QList<LinkTag> touch;
    QList<LinkTag> ordinary;
    const QStringList touchRels{
        QStringLiteral("apple-touch-icon"), QStringLiteral("apple-touch-icon-precomposed")};
    // A tag whose rel holds both kinds of token enters both lists; the removal of duplicates below
    // keeps its earlier, better place.
    for (const LinkTag& tag : eligible) {
        if (hasToken(tag.rel, touchRels)) touch.append(tag);
        if (hasToken(tag.rel, {QStringLiteral("icon")})) ordinary.append(tag);
    }
    QList<QUrl> list;
    for (const LinkTag& tag : sortedBySize(touch, touchIconDefaultSize))
        if (const auto url = resolvedHref(tag.href, base)) list.append(*url);
    // Added whether or not the page declares it, since sites often serve this path without a link.
    // It comes after the declared touch icons and before the ordinary ones.
    if (!pageURL.host().isEmpty()) {
        QUrl fallback;
        fallback.setScheme(QStringLiteral("https"));
        fallback.setHost(pageURL.host());
        fallback.setPath(QString::fromLatin1(fallbackIconPath));
        if (fallback.isValid()) list.append(fallback);
    }
    // With a default of 0, ordinary icons without a declared size come after those that state one.
    for (const LinkTag& tag : sortedBySize(ordinary, 0))
        if (const auto url = resolvedHref(tag.href, base)) list.append(*url);
    QList<QUrl> kept;
    QSet<QString> seen;
    // The domain check runs on the resolved addresses, so neither a base element nor an absolute
    // link can lead outside the bank's domain. Comparing the fully encoded text catches the same
    // address written in two ways, and the first one keeps its rank.
    for (const QUrl& url : list) {
        if (!BankIconDomains::isAllowed(url, domain)) continue;
        const QString text = url.toString(QUrl::FullyEncoded);
        if (seen.contains(text)) continue;
        seen.insert(text);
        kept.append(url);
    }
    return kept;
}

void fetchIcon(const QString& domain, BankIconLoading& loader, QObject* receiver,
    std::function<void(std::optional<QByteArray>)> done)
{
    // No parent and no stored pointer: the attempt owns itself and is released by its own finish.
    auto* attempt = new Attempt(domain, loader, receiver, std::move(done));
    attempt->start();
}

void fetchSiteLogo(BankAccountProfile& profile, bool allowed, StoreContext& context, BankIconLoading& loader,
    std::function<void(bool)> done, std::function<void(const QString&)> saveFailed)
{
    // Copied now so that the callback can tell whether the profile still has the same bank when
    // the icon arrives.
    const QString bankKey = profile.bankKey();
    const auto domain = siteIconDomain(bankKey, BankProfiles::logoOrigin(profile), allowed);
    if (!domain) {
        // Even an immediate refusal is delivered from the event loop, so done does not run inside
        // this call. The context is the timer's receiver, so nothing is called if it is destroyed
        // first.
        QTimer::singleShot(0, &context, [done] { done(false); });
        return;
    }
    // The profile may go while the icon travels: it is found again by its identity.
    const QUuid id = profile.id();
    QPointer<StoreContext> guard(&context);
    fetchIcon(
        *domain, loader, &context, [guard, id, bankKey, done, saveFailed](std::optional<QByteArray> png) {
            // A missing icon ends here without touching the store, so the current logo stays.
            if (!guard || !png) {
                done(false);
                return;
            }
            StoreContext& store = *guard;
            const QList<BankAccountProfile*> found = store.fetch<BankAccountProfile>(
                [&id](const BankAccountProfile& candidate) { return candidate.id() == id; });
            BankAccountProfile* target = found.isEmpty() ? nullptr : found.first();
            // The origin is read again because it may have changed since the start. Only automatic
            // and site let the icon be stored; imported, used when the profile is gone, falls on
            // the refusing side.
            const BankLogoOrigin origin
                = target ? BankProfiles::logoOrigin(*target) : BankLogoOrigin::imported;
            // Another bank was chosen, or an image or the monogram, while the icon travelled.
            if (!target || target->bankKey() != bankKey
                || (origin != BankLogoOrigin::automatic && origin != BankLogoOrigin::site)) {
                done(false);
                return;
            }
            // The picture and its origin change together in one scope, so the profile cannot keep
            // one without the other.
            StoreContext::ChangeScope scope(store);
            target->setLogoData(*png);
            BankProfiles::setLogoOrigin(*target, BankLogoOrigin::site);
            // The scope is committed only after a successful save. On failure the rollback comes
            // before the callbacks, so they see the profile with its former logo, and saveFailed
            // gets the message before done reports false.
            if (auto saved = store.save(); !saved) {
                scope.rollback();
                if (saveFailed) saveFailed(message(saved.error()));
                done(false);
                return;
            }
            scope.commit();
            done(true);
        });
}

} // namespace tavolin::BankSiteIcon
