// The documents step's poses: a quote swinging aside, an invoice turning to face the viewer with its
// lines, total and QR code coming in, the "Factur-X" stamp and the check seal.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>

namespace tavolin {

struct IntroInvoiceRow {
    double width; // of the label bar, in points
    qint64 cents;
};
// The sample invoice's three lines.
const std::array<IntroInvoiceRow, 3>& introInvoiceRows();
qint64 introInvoiceTotalCents();

struct IntroDocumentsPose {
    double quote = 0;
    double invoice = 0;
    double stamp = 0;
    double seal = 0;
    double bob = 0;

    // The quote card: degrees (clockwise), offset and opacity.
    double quoteRotation = 0;
    QPointF quoteOffset;
    double quoteOpacity = 0;
    // The invoice card: degrees turned about its near-vertical axis, offset and opacity.
    double invoiceTurn = 0;
    QPointF invoiceOffset;
    double invoiceOpacity = 0;
    std::array<double, 3> rowReveal{}; // each row's opacity; it slides 18 × (1 − reveal) from the right
    double totalOpacity = 0;
    double qrOpacity = 0;
    // The shine over the invoice (0 → 1 across it), or none outside its window.
    std::optional<double> shine;

    double badgeScale = 1.9;
    double badgeOpacity = 0;
    QPointF badgeOffset;
    double sealScale = 0;
    double sealOpacity = 0;
    QPointF sealOffset;
};

IntroDocumentsPose introDocumentsPose(double t, bool animated);

// An amount of the sample invoice in the current interface language's currency format.
QString introAmountText(qint64 cents);

} // namespace tavolin
