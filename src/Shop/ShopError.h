// Why a read of a WooCommerce shop failed, with the sentence the user reads.
#pragma once

#include "Shop/ShopAddress.h"

#include <QString>

namespace tavolin {

struct ShopError {
    enum class Kind {
        http, // a status other than 2xx, 401, 403 and 404: `status`, `detail`
        network, // the request did not complete, or the answer was no HTTP answer: `detail`
        missingCredentials, // no complete key on this computer
        unauthorized, // 401 or 403
        notWooCommerce, // 404 with JSON: no WooCommerce API at the address
        notJSON, // a web page where data was expected, or data that does not decode
        authorizationDropped, // an application password that WordPress no longer accepts
        insufficientRights, // an account without access to the orders
        redirected, // the shop sends elsewhere (another host or plain http): `detail` is the origin
        address, // an address from which no request can be made: `addressError`
        tooLarge, // an answer over the size a page can have, or one that did not end in time
    };

    Kind kind = Kind::network;
    int status = 0;
    QString detail;
    AddressError addressError = AddressError::invalid;

    static ShopError http(int status, const QString& detail) { return {Kind::http, status, detail}; }
    static ShopError network(const QString& detail) { return {Kind::network, 0, detail}; }
    static ShopError of(Kind kind) { return {kind, 0, {}}; }
    static ShopError redirectedTo(const QString& origin) { return {Kind::redirected, 0, origin}; }
    static ShopError ofAddress(AddressError error) { return {Kind::address, 0, {}, error}; }

    bool operator==(const ShopError&) const = default;
    QString message() const;
};

} // namespace tavolin
