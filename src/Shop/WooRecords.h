// The orders and refunds of a WooCommerce shop as the import needs them, read tolerantly from the
// shop's JSON: a number where text is expected becomes text, and every field but the ids falls back to
// an empty value. Amounts and dates stay the shop's text.
#pragma once

#include "Shop/ShopError.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <expected>
#include <optional>

namespace tavolin {

// The text of a metadata value: a string as it is, a number in its shortest decimal form (12 for
// 12.0); none for other values.
std::optional<QString> jsonText(const QJsonValue& value);

struct WooMeta {
    QString key;
    QJsonValue value; // null when it did not decode

    bool operator==(const WooMeta&) const = default;
};

// One tax rate of an order or a refund, as the shop summed it.
struct WooTaxLine {
    std::optional<QString> ratePercent; // "20", "5.5"; none from shops too old to say
    QString taxTotal; // on the items
    QString shippingTaxTotal;

    bool operator==(const WooTaxLine&) const = default;
};

struct WooOrder {
    struct Billing {
        QString firstName;
        QString lastName;
        QString company;
        bool operator==(const Billing&) const = default;
    };
    struct RefundStub {
        qint64 id = 0;
        QString total;
        bool operator==(const RefundStub&) const = default;
    };

    qint64 id = 0;
    QString number; // the id's text when the shop gives none
    QString status;
    QString currency;
    QString total;
    QString totalTax;
    QList<WooTaxLine> taxLines;
    std::optional<QString> datePaidGmt;
    std::optional<QString> dateCompletedGmt;
    QString paymentMethod; // the gateway id
    QString paymentMethodTitle;
    QString transactionId;
    Billing billing;
    QList<WooMeta> metaData;
    QList<RefundStub> refunds;

    bool operator==(const WooOrder&) const = default;
    // Nothing when the value is no object or has no integer id.
    static std::optional<WooOrder> fromJson(const QJsonValue& value);
};

struct WooRefund {
    qint64 id = 0;
    std::optional<QString> dateCreatedGmt;
    QString amount;
    QString reason;
    QList<WooTaxLine> taxLines; // negative totals; none for a refund of an amount alone

    bool operator==(const WooRefund&) const = default;
    static std::optional<WooRefund> fromJson(const QJsonValue& value);
};

// A page of orders or a refunds answer: a JSON array whose every element decodes, else notJSON.
std::expected<QList<WooOrder>, ShopError> decodeWooOrders(const QByteArray& body);
std::expected<QList<WooRefund>, ShopError> decodeWooRefunds(const QByteArray& body);

} // namespace tavolin
