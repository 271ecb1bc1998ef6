// The contact form's logic: its snapshot of ten texts, its title, when it may save and the categories
// its menu offers.
#pragma once

#include "Parties/EntityAccess.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace tavolin {

struct ContactFormFields {
    QString name, organization, role, category, colorRaw, email, phone, mobile, website, address;

    bool operator==(const ContactFormFields&) const = default;

    template <typename Contact> static ContactFormFields of(const Contact& item)
    {
        const auto& c = entityOf(item);
        return {c.name(), c.organization(), c.role(), c.category(), c.colorRaw(), c.email(), c.phone(),
            c.mobile(), c.website(), c.address()};
    }
};

namespace ContactForm {

// A name or an organisation that is not blank (spaces and tabs do not count).
bool hasIdentity(const QString& name, const QString& organization);
// The display name once the contact has an identity, else "Nouveau contact".
QString title(const QString& name, const QString& organization, const QString& displayName);
bool canSave(const std::optional<ContactFormFields>& baseline, const ContactFormFields& current);
// Distinct non-empty categories (case-sensitive, untrimmed) in plain code-point order.
QStringList categorySuggestions(const QStringList& categories);
// The note shown when "Fermer" keeps an existing contact left without name and organisation.
QString missingIdentityMessage();

} // namespace ContactForm

} // namespace tavolin
