// The Factur-X invoice (UN/CEFACT CII, profile EN 16931): its input values and the XML writer.
#pragma once

#include "Documents/EInvoicing/FacturXError.h"
#include "Documents/Engine/VATExemption.h"
#include "Foundation/DocumentLine.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <expected>
#include <optional>

namespace tavolin::FacturXXML {

// One trade party (seller, buyer, or the ship-to address).
struct Party {
    QString name;
    QString siren; // digits; written only when exactly 9 long
    QString postcode;
    QStringList lines; // street lines; the first three are written
    QString city;
    QString country = QStringLiteral("FR"); // ISO 3166-1 alpha-2
    QString email;
    QString vatNumber; // without white space
    QString tradingName; // seller only
    QString legalInfo; // seller only: share capital and the like

    bool operator==(const Party&) const = default;
};

// One free note, with its UNTDID 4451 subject code ("PMD", "PMT", "AAB"...) when it has one.
struct Note {
    QString content;
    std::optional<QString> subject;

    bool operator==(const Note&) const = default;
};

// Everything one Factur-X XML invoice says. Days are calendar days of the issuer.
struct Input {
    QString number;
    QString typeCode = QStringLiteral("380"); // 380 invoice, 381 credit note, 386 deposit invoice
    QDate issueDate;
    QDate dueDate;
    std::optional<QDate> serviceStart;
    std::optional<QDate> serviceEnd;
    Party seller;
    Party buyer;
    QList<DocumentLine> lines; // every line, in document order, each one line item
    QList<Note> notes;
    QString vatMention; // the exemption mention printed when no VAT is charged
    VATExemption vatExemption = VATExemption::franchise; // why, when no VAT is charged
    QString iban; // as entered, spaces allowed
    QString bic;
    qint64 paidCents = 0; // money already received on the invoice
    std::optional<QString> referencedInvoice; // the invoice a credit note corrects
    std::optional<QDate> referencedInvoiceDate;
    bool vatEnabled = true;
    QString billingFrame = QStringLiteral("S1"); // business process: S/B/M then 1 or 4
    bool vatOnDebits = false;
    std::optional<Party> shipTo;
    QString currency = QStringLiteral("EUR"); // ISO 4217
    qint64 vatEURCents = 0; // the VAT total in euros when the currency is another
    QString purchaseOrder;

    bool operator==(const Input&) const = default;
};

// The guideline identifier of the Factur-X EN 16931 profile.
inline constexpr const char* guidelineEN16931 = "urn:cen.eu:en16931:2017";

// The complete XML text. Refuses an empty country, a country that is not two capital letters, a
// currency that is not three, and amounts beyond the 64-bit cent range.
std::expected<QString, FacturXError> xml(const Input& input);

// One ram: trade party element named `tag` ("SellerTradeParty", "BuyerTradeParty").
QString party(const Party& party, const QString& tag, bool isSeller);

// Text formats of the CII values.
QString dateString(const QDate& date); // yyyyMMdd (format "102")
QString amount(qint64 cents); // 1234.56, -2.50
QString quantity(qint64 milli); // 1.5, 0.25, -2
QString rate(qint64 basisPoints); // 20, 5.5
// XML text: & < > and " escaped, characters that XML 1.0 forbids removed.
QString escaped(const QString& text);
// The text without the characters that XML 1.0 forbids (control characters, lone surrogates, U+FFFE/F).
QString withoutForbiddenCharacters(const QString& text);

} // namespace tavolin::FacturXXML
