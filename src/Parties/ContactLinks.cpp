#include "Parties/ContactLinks.h"

#include "Foundation/Trimming.h"

#include <algorithm>

namespace tavolin::ContactLinks {

std::optional<QUrl> websiteURL(const QString& text)
{
    const QString trimmed = trimmedWhitespace(text);
    if (trimmed.isEmpty() || std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    // Phone and mail addresses are not sites (and would otherwise read as a user name before a host).
    if (trimmed.startsWith(u"tel:", Qt::CaseInsensitive)
        || trimmed.startsWith(u"mailto:", Qt::CaseInsensitive))
        return std::nullopt;
    const QString withScheme
        = trimmed.contains(QStringLiteral("://")) ? trimmed : QStringLiteral("https://") + trimmed;
    const QUrl url(withScheme, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != u"https" && scheme != u"http") return std::nullopt;
    if (!url.host().contains(u'.')) return std::nullopt;
    return url;
}

} // namespace tavolin::ContactLinks
