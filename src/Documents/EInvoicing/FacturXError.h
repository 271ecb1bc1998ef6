// What can stop a Factur-X export, each case with its French message.
#pragma once

#include <QString>

namespace tavolin {

enum class FacturXError {
    notIssued,
    malformedPDF,
    invalidCountry,
    invalidCurrency,
    amountOverflow,
    missingColorProfile,
    missingFileIdentifier,
    renderFailed, // the printed PDF itself could not be made
};

QString message(FacturXError error);

} // namespace tavolin
