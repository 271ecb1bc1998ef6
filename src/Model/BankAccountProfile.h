// A bank account of the business as the bank screens show it: name, bank, IBAN and logo.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// A typed layer over Entity with no data members. The compiler does not tie the type asked of
// valueAt to the index, so a getter and its setter have to agree on both.
class BankAccountProfile : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::bankAccountProfile;
    // Declaration order, also the order of the schema.
    enum class Property {
        // The position is the index handed to Entity: id is 0, logoData 6 and createdAt 8.
        id,
        accountName,
        isCompanyAccount,
        bankKey,
        customBankName,
        iban,
        logoData,
        logoOriginRaw,
        createdAt,
    };

    // Sets the name and the flag alone, so the bank, IBAN and logo have to be set afterwards.
    // Without arguments the name is empty and the flag false.
    explicit BankAccountProfile(const QString& accountName = {}, bool isCompanyAccount = false);
    explicit BankAccountProfile(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString accountName() const { return valueAt<QString>(int(Property::accountName)); }
    void setAccountName(const QString& value) { setValueAt(int(Property::accountName), value); }
    bool isCompanyAccount() const { return valueAt<bool>(int(Property::isCompanyAccount)); }
    void setIsCompanyAccount(bool value) { setValueAt(int(Property::isCompanyAccount), value); }
    QString bankKey() const { return valueAt<QString>(int(Property::bankKey)); }
    void setBankKey(const QString& value) { setValueAt(int(Property::bankKey), value); }
    // Independent of bankKey: setting one leaves the other as it was, so a change of bank may need
    // both.
    QString customBankName() const { return valueAt<QString>(int(Property::customBankName)); }
    void setCustomBankName(const QString& value) { setValueAt(int(Property::customBankName), value); }
    QString iban() const { return valueAt<QString>(int(Property::iban)); }
    void setIban(const QString& value) { setValueAt(int(Property::iban), value); }
    std::optional<QByteArray> logoData() const { return dataAt(int(Property::logoData)); }
    // Leaves logoOriginRaw untouched, so a caller replacing or removing the logo has to update the
    // origin itself.
    void setLogoData(const std::optional<QByteArray>& value)
    {
        setOptionalAt(int(Property::logoData), value);
    }
    QString logoOriginRaw() const { return valueAt<QString>(int(Property::logoOriginRaw)); }
    void setLogoOriginRaw(const QString& value) { setValueAt(int(Property::logoOriginRaw), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
};

} // namespace tavolin
