// The web address a contact's site opens: only http and https, so stored text cannot open a file, a
// script or another program.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace tavolin::ContactLinks {

// An http or https address with a dotted host, "https://" put in front when the text has no scheme;
// any other scheme (file:, javascript:, tel:, mailto:...) gives nothing.
std::optional<QUrl> websiteURL(const QString& text);

} // namespace tavolin::ContactLinks
