// A customer to whom quotes, invoices and credit notes are addressed.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

class Document;
class RecurringInvoice;

// Plain values are read and written by Property index in Entity. The two lists at the end differ:
// they are derived from references held by other objects, so they have getters but no setters.
class Client : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::client;
    // Declaration order, also the order of the schema.
    enum class Property {
        // Indices run from 0 for id to 19 for recurringInvoices. The two inverse lists take a
        // number like the plain values, so they count when a property is added.
        id,
        isCompany,
        name,
        contactName,
        siren,
        vatNumber,
        addressLine1,
        addressLine2,
        postalCode,
        city,
        country,
        deliveryAddress,
        email,
        phone,
        notes,
        isArchived,
        createdAt,
        photoData,
        documents,
        recurringInvoices,
    };

    // A client is a company unless told otherwise. Contact, address and identifiers are left for
    // the caller to set.
    explicit Client(const QString& name = {}, bool isCompany = true);
    explicit Client(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    bool isCompany() const { return valueAt<bool>(int(Property::isCompany)); }
    // Switching the kind does not clear siren, vatNumber or contactName, so values entered for a
    // company remain on a client turned into an individual.
    void setIsCompany(bool value) { setValueAt(int(Property::isCompany), value); }
    QString name() const { return valueAt<QString>(int(Property::name)); }
    void setName(const QString& value) { setValueAt(int(Property::name), value); }
    QString contactName() const { return valueAt<QString>(int(Property::contactName)); }
    void setContactName(const QString& value) { setValueAt(int(Property::contactName), value); }
    // Kept as text, which preserves leading zeros and any spaces given; no length or checksum is
    // tested here.
    QString siren() const { return valueAt<QString>(int(Property::siren)); }
    void setSiren(const QString& value) { setValueAt(int(Property::siren), value); }
    QString vatNumber() const { return valueAt<QString>(int(Property::vatNumber)); }
    void setVatNumber(const QString& value) { setValueAt(int(Property::vatNumber), value); }
    QString addressLine1() const { return valueAt<QString>(int(Property::addressLine1)); }
    void setAddressLine1(const QString& value) { setValueAt(int(Property::addressLine1), value); }
    QString addressLine2() const { return valueAt<QString>(int(Property::addressLine2)); }
    void setAddressLine2(const QString& value) { setValueAt(int(Property::addressLine2), value); }
    QString postalCode() const { return valueAt<QString>(int(Property::postalCode)); }
    // Text and not a number: 01000 would lose its first digit as an integer.
    void setPostalCode(const QString& value) { setValueAt(int(Property::postalCode), value); }
    QString city() const { return valueAt<QString>(int(Property::city)); }
    void setCity(const QString& value) { setValueAt(int(Property::city), value); }
    QString country() const { return valueAt<QString>(int(Property::country)); }
    void setCountry(const QString& value) { setValueAt(int(Property::country), value); }
    QString deliveryAddress() const { return valueAt<QString>(int(Property::deliveryAddress)); }
    // One free text, unlike the main address with its separate parts. Changing either address
    // leaves the other as it was.
    void setDeliveryAddress(const QString& value) { setValueAt(int(Property::deliveryAddress), value); }
    QString email() const { return valueAt<QString>(int(Property::email)); }
    void setEmail(const QString& value) { setValueAt(int(Property::email), value); }
    QString phone() const { return valueAt<QString>(int(Property::phone)); }
    void setPhone(const QString& value) { setValueAt(int(Property::phone), value); }
    QString notes() const { return valueAt<QString>(int(Property::notes)); }
    void setNotes(const QString& value) { setValueAt(int(Property::notes), value); }
    bool isArchived() const { return valueAt<bool>(int(Property::isArchived)); }
    // Archiving here sets the flag alone; documents and recurring invoices keep their reference to
    // the client.
    void setIsArchived(bool value) { setValueAt(int(Property::isArchived), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
    std::optional<QByteArray> photoData() const { return dataAt(int(Property::photoData)); }
    // Replaces the whole picture; pass nullopt for a client without one.
    void setPhotoData(const std::optional<QByteArray>& value)
    {
        setOptionalAt(int(Property::photoData), value);
    }
    // The documents are looked for among those of the whole store, so keep the result in a local
    // variable when it is needed more than once.
    QList<Document*> documents() const; // the inverse of Document's reference; set that one to change it
    QList<RecurringInvoice*>
    recurringInvoices() const; // the inverse of RecurringInvoice's reference; set that one to change it
};

} // namespace tavolin
