// What can stop a Factur-X export, each case with its French message.
#pragma once

#include <QString>

namespace tavolin {

enum class FacturXError {
    notIssued,
    malformedPDF,
    invalidCountry,
    unknownCountry, // a party whose country could not be told
    invalidCurrency,
    amountOverflow,
    missingColorProfile,
    missingFileIdentifier,
    renderFailed, // the printed PDF itself could not be made
};

QString message(FacturXError error);

} // namespace tavolin
