// A Factur-X invoice made from an issued invoice or credit note: its CII input values and its PDF/A-3.
#pragma once

#include "Documents/EInvoicing/FacturXXML.h"
#include "Foundation/Instant.h"
#include "Foundation/PartySnapshot.h"

#include <QByteArray>
#include <QDateTime>
#include <expected>
#include <optional>

namespace tavolin {

class Company;
class Document;

namespace FacturXXML {

// The party of a snapshot. Its country is the snapshot's country field read against the ISO 3166
// table; when that field is empty, the postcode, city and country are read from its address lines,
// and a postcode of another country's form never makes it French: the country is then left empty,
// which the writer refuses with a message asking for it.
Party party(const PartySnapshot& snapshot, const QString& tradingName, const QString& legalInfo);

// The ship-to party of a free delivery address (lines or comma-separated parts); none when empty. A
// country it does not name is `defaultCountry`.
std::optional<Party> shipTo(
    const QString& deliveryAddress, const QString& defaultCountry = QStringLiteral("FR"));

// Everything the invoice says, from the document and the company. Days are taken in `calendar`.
Input input(const Document& document, const Company& company, const Calendar& calendar = Calendar::current());

} // namespace FacturXXML

namespace FacturX {

// The Factur-X PDF of an issued invoice or credit note: its printed PDF, in its print language, carrying
// its XML. Refuses a document without number and a quote before anything is rendered.
std::expected<QByteArray, FacturXError> makePDF(
    const Document& document, const Company& company, const QDateTime& now = QDateTime::currentDateTimeUtc());

} // namespace FacturX

} // namespace tavolin
