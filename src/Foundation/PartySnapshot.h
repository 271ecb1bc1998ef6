// The seller or the buyer of a document, frozen as it was when the document was issued.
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
    // The parts of the address as entered, for the e-invoice; empty in snapshots taken before they were
    // kept, whose address lines are then read for them.
    QString postalCode;
    QString city;
    QString country;
    QString deliveryAddress;
    QString email;
    QString phone;
    QString website;
    QString iban;
    QString bic;
    std::optional<QByteArray> logoData;

    bool operator==(const PartySnapshot&) const = default;

    // Every key is written, except "logoData" when there is no logo; every key but "logoData",
    // "postalCode", "city" and "country" (absent from older snapshots) is required when reading.
    QJsonObject toJson() const;
    static Decoded<PartySnapshot> fromJson(const QJsonValue& value);
};

} // namespace tavolin
