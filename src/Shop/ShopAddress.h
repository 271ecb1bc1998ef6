// A shop's address: the one canonical form ("https://host[:port][/path]", no trailing "/") that the
// client, the authorisation and the import keys rely on, and the key host that names the shop in keys.
#pragma once

#include <QString>
#include <expected>

namespace tavolin {

enum class AddressError { invalid, insecure };
QString message(AddressError error);

namespace ShopAddress {

// The address as typed, made canonical: trimmed, "https://" put in front of a bare host, the host
// lower-cased, query and fragment dropped, the path cut before "/wp-admin", "/wp-json" or
// "/wp-login.php" and without trailing "/". Plain http and an address carrying a user name or
// password are refused: the API key must neither travel in clear nor go to a host other than the
// one shown.
std::expected<QString, AddressError> normalize(const QString& typed);

// The lower-cased host and path without trailing "/" (no scheme, user part or port); the whole
// address lower-cased when it has no host.
QString host(const QString& address);

// The address shown as an example in the field and in the error message.
QString example();

} // namespace ShopAddress
} // namespace tavolin
