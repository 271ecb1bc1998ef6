// The addresses a contact's coordinates open in other programs. Stored text never adds anything to an
// address: the e-mail is checked and percent-encoded, and only web addresses open as a site.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tavolin::ContactLinks {

// "mailto:" and the trimmed address when it has the shape of one e-mail address; every character that
// would start or separate mailto parameters ("?", "&", "#", "%", ",") is percent-encoded.
std::optional<QUrl> mailURL(const QString& address);
// An http or https address with a dotted host, "https://" put in front when the text has no scheme;
// any other scheme (file:, javascript:, tel:, mailto:...) gives nothing.
std::optional<QUrl> websiteURL(const QString& text);

} // namespace tavolin::ContactLinks
