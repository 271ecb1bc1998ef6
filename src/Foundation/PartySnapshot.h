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

} // namespace tavolin
