// The client form's logic: its snapshot of the sixteen edited values, its title and when it may save.
#pragma once

#include "Parties/EntityAccess.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavolin {

struct ClientFormFields {
    QString name;
    bool isCompany = true;
    QString contactName, email, phone, addressLine1, addressLine2, postalCode, city, country, deliveryAddress,
        siren, vatNumber, notes;
    bool isArchived = false;
    std::optional<QByteArray> photoData;

    bool operator==(const ClientFormFields&) const = default;

    template <typename Client> static ClientFormFields of(const Client& item)
    {
        const auto& c = entityOf(item);
        return {c.name(), c.isCompany(), c.contactName(), c.email(), c.phone(), c.addressLine1(),
            c.addressLine2(), c.postalCode(), c.city(), c.country(), c.deliveryAddress(), c.siren(),
            c.vatNumber(), c.notes(), c.isArchived(), c.photoData()};
    }
};

namespace ClientForm {

// The client's name, or "Nouveau client" while it is empty.
QString headerTitle(const QString& name);
// A name of spaces and tabs only is blank.
bool hasName(const QString& name);
// Saving needs a first snapshot, a change since it, and a name.
bool canSave(const std::optional<ClientFormFields>& baseline, const ClientFormFields& current);
// The note shown when "Fermer" keeps an existing client whose name was erased.
QString missingNameMessage(bool isCompany);
// The countries the country field offers, in the interface language.
QStringList countryChoices();
// The note shown under a country the ISO list does not know (its e-invoice would have no country code);
// none for a known country or an empty field.
std::optional<QString> unknownCountryNote(const QString& country);

} // namespace ClientForm

} // namespace tavolin
