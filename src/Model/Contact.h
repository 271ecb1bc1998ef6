// An entry of the contacts directory, with its journal of exchanges.
#pragma once

#include "Model/Entity.h"

#include <QUrl>

namespace tavolin {

class ContactNote;

class Contact : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::contact;
    // Declaration order, also the order of the schema.
    enum class Property {
        id,
        name,
        organization,
        role,
        category,
        phone,
        mobile,
        email,
        website,
        address,
        summary,
        isFavorite,
        colorRaw,
        createdAt,
        updatedAt,
        notes,
    };

    explicit Contact(
        const QString& name = {}, const QString& organization = {}, const QString& category = {});
    explicit Contact(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString name() const { return valueAt<QString>(int(Property::name)); }
    void setName(const QString& value) { setValueAt(int(Property::name), value); }
    QString organization() const { return valueAt<QString>(int(Property::organization)); }
    void setOrganization(const QString& value) { setValueAt(int(Property::organization), value); }
    QString role() const { return valueAt<QString>(int(Property::role)); }
    void setRole(const QString& value) { setValueAt(int(Property::role), value); }
    QString category() const { return valueAt<QString>(int(Property::category)); }
    void setCategory(const QString& value) { setValueAt(int(Property::category), value); }
    QString phone() const { return valueAt<QString>(int(Property::phone)); }
    void setPhone(const QString& value) { setValueAt(int(Property::phone), value); }
    QString mobile() const { return valueAt<QString>(int(Property::mobile)); }
    void setMobile(const QString& value) { setValueAt(int(Property::mobile), value); }
    QString email() const { return valueAt<QString>(int(Property::email)); }
    void setEmail(const QString& value) { setValueAt(int(Property::email), value); }
    QString website() const { return valueAt<QString>(int(Property::website)); }
    void setWebsite(const QString& value) { setValueAt(int(Property::website), value); }
    QString address() const { return valueAt<QString>(int(Property::address)); }
    void setAddress(const QString& value) { setValueAt(int(Property::address), value); }
    QString summary() const { return valueAt<QString>(int(Property::summary)); }
    void setSummary(const QString& value) { setValueAt(int(Property::summary), value); }
    bool isFavorite() const { return valueAt<bool>(int(Property::isFavorite)); }
    void setIsFavorite(bool value) { setValueAt(int(Property::isFavorite), value); }
    QString colorRaw() const { return valueAt<QString>(int(Property::colorRaw)); }
    void setColorRaw(const QString& value) { setValueAt(int(Property::colorRaw), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
    Instant updatedAt() const { return valueAt<Instant>(int(Property::updatedAt)); }
    void setUpdatedAt(Instant value) { setValueAt(int(Property::updatedAt), value); }
    QList<ContactNote*> notes() const;

    // The trimmed name, else the organization as stored, else "Sans nom".
    QString displayName() const;
    // The journal, newest first; notes of the same date keep their order.
    QList<ContactNote*> sortedNotes() const;

    // Up to two initials: the first characters of the first two words that start with a capital or a digit.
    static QString initials(const QString& name);
    // A "tel:" address from the digits and plus signs of a number, or nothing below three of them.
    static std::optional<QUrl> phoneURL(const QString& number);
    // A "mailto:" address for a text shaped like one e-mail address, or nothing.
    static std::optional<QUrl> emailURL(
        const QString& address); // the inverse of ContactNote's reference; set that one to change it
};

} // namespace tavolin
