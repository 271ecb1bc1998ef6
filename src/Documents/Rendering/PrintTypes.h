// The small value types a printed document is described with: kinds, looks, legal forms, parties.
#pragma once

#include "Foundation/RawValue.h"

#include <QByteArray>
#include <QColor>
#include <QStringList>
#include <optional>

namespace tavolin {

enum class DocumentKind { quote, invoice, creditNote };
enum class InvoiceType { standard, deposit, final };
enum class LegalForm { ei, eiReal, sasu, eurl };
enum class OperationCategory { services, goods, mixed };

// The seven looks of printed documents, in the order of the chooser.
enum class DocumentTemplate { classic, band, minimal, modern, elegant, contrast, creative };

// The accent colours a brand picks from.
enum class NamedColor { indigo, violet, blue, teal, green, orange, red, pink, gray };

QString rawValue(DocumentTemplate value);
template <> std::optional<DocumentTemplate> fromRaw<DocumentTemplate>(const QString& raw);
template <> QList<DocumentTemplate> allCases<DocumentTemplate>();

QString rawValue(NamedColor value);
template <> std::optional<NamedColor> fromRaw<NamedColor>(const QString& raw);
QColor color(NamedColor value);

// "PS", "LB", "LBPS".
QString rawValue(OperationCategory value);
template <> std::optional<OperationCategory> fromRaw<OperationCategory>(const QString& raw);

inline bool isCompany(LegalForm form)
{
    return form == LegalForm::sasu || form == LegalForm::eurl;
}

// A party as printed: the seller frozen at issue or the live company, the customer.
struct PartySnapshot {
    QString name;
    QString contactName; // the seller's trade name, or the buyer's contact person
    bool isCompany = true;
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
};

} // namespace tavolin
