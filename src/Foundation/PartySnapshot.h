// The frozen copy of a seller or a buyer that an issued document keeps.
#pragma once

#include "Foundation/Coding.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

namespace tavolin {

struct PartySnapshot {
    QString name;
    QString contactName;
    bool isCompany = false;
    QString siren;
    QString siret;
    QString apeCode;
    QString vatNumber;
    QStringList addressLines;
    QString deliveryAddress;
    QString email;
    QString phone;
    QString website;
    QString iban;
    QString bic;
    std::optional<QByteArray> logoData;

    bool operator==(const PartySnapshot&) const = default;

    // Every key but "logoData" is required on reading; the logo is Base64 text.
    QJsonObject toJson() const;
    static Decoded<PartySnapshot> fromJson(const QJsonValue& value);
};

// The printed address: the first two lines, "postal code city", and the country unless it is
// exactly "France"; each trimmed, the empty ones left out.
QStringList snapshotAddressLines(const QString& addressLine1, const QString& addressLine2,
    const QString& postalCode, const QString& city, const QString& country);

// Removes spaces and tabs at both ends; line breaks stay.
QString trimmedSpacesAndTabs(const QString& text);

} // namespace tavolin
