// A trade name under which the company issues its pieces.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// Keeps its values in Entity, by Property index. BrandChoice.cpp copies part of them into a
// BrandIdentity to choose among brands; the colour, payment link, document template and
// showNameWithLogo are not in that copy.
class Brand : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::brand;
    // Declaration order, also the order of the schema.
    enum class Property {
        // Indices run from 0 for id to 14 for createdAt, so the position of an enumerator matters
        // as much as its name.
        id,
        name,
        colorRaw,
        logoData,
        email,
        phone,
        website,
        iban,
        bic,
        paymentLink,
        documentTemplateRaw,
        showNameWithLogo,
        isDefault,
        isArchived,
        createdAt,
    };

    // Sets the name alone; without an argument the brand is given an empty one.
    explicit Brand(const QString& name = {});
    explicit Brand(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    // setDefaultBrand() and brand() in BrandChoice.cpp identify a brand by this value, so it has
    // to be unique among the brands.
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString name() const { return valueAt<QString>(int(Property::name)); }
    void setName(const QString& value) { setValueAt(int(Property::name), value); }
    QString colorRaw() const { return valueAt<QString>(int(Property::colorRaw)); }
    void setColorRaw(const QString& value) { setValueAt(int(Property::colorRaw), value); }
    std::optional<QByteArray> logoData() const { return dataAt(int(Property::logoData)); }
    // Takes the whole image at once; nullopt stands for no logo.
    void setLogoData(const std::optional<QByteArray>& value)
    {
        setOptionalAt(int(Property::logoData), value);
    }
    QString email() const { return valueAt<QString>(int(Property::email)); }
    void setEmail(const QString& value) { setValueAt(int(Property::email), value); }
    QString phone() const { return valueAt<QString>(int(Property::phone)); }
    void setPhone(const QString& value) { setValueAt(int(Property::phone), value); }
    QString website() const { return valueAt<QString>(int(Property::website)); }
    void setWebsite(const QString& value) { setValueAt(int(Property::website), value); }
    // Text stored as given: neither the IBAN nor the BIC is checked or reformatted here.
    QString iban() const { return valueAt<QString>(int(Property::iban)); }
    void setIban(const QString& value) { setValueAt(int(Property::iban), value); }
    QString bic() const { return valueAt<QString>(int(Property::bic)); }
    void setBic(const QString& value) { setValueAt(int(Property::bic), value); }
    QString paymentLink() const { return valueAt<QString>(int(Property::paymentLink)); }
    void setPaymentLink(const QString& value) { setValueAt(int(Property::paymentLink), value); }
    QString documentTemplateRaw() const { return valueAt<QString>(int(Property::documentTemplateRaw)); }
    // Accepts any text, since nothing here compares it with the known templates.
    void setDocumentTemplateRaw(const QString& value)
    {
        setValueAt(int(Property::documentTemplateRaw), value);
    }
    bool showNameWithLogo() const { return valueAt<bool>(int(Property::showNameWithLogo)); }
    void setShowNameWithLogo(bool value) { setValueAt(int(Property::showNameWithLogo), value); }
    bool isDefault() const { return valueAt<bool>(int(Property::isDefault)); }
    // Changes this brand alone and does not clear the flag on another. Use setDefaultBrand() to
    // move the default, since it works out the flags of the whole list.
    void setIsDefault(bool value) { setValueAt(int(Property::isDefault), value); }
    bool isArchived() const { return valueAt<bool>(int(Property::isArchived)); }
    // Archiving does not reset isDefault here; the two flags are stored separately.
    void setIsArchived(bool value) { setValueAt(int(Property::isArchived), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    // fetchBrands() sorts by this instant, so changing it can move the brand within the list.
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
};

} // namespace tavolin
