/*
 * Computes the documents step's pose from the elapsed seconds and supplies the sample invoice's
 * figures. Springs drive position, turn and scale, while separate and shorter eases drive opacity,
 * so a piece is fully visible before it comes to rest. The invoice, badge and seal share one
 * bobbing offset and so move together.
 */
#include "Intro/IntroDocuments.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/NumberFormats.h"
#include "Intro/IntroCurves.h"
#include "Intro/IntroStep.h"

#include <cmath>

namespace tavolin {

const std::array<IntroInvoiceRow, 3>& introInvoiceRows()
{
    static const std::array<IntroInvoiceRow, 3> rows{{{104, 120'000}, {82, 45'000}, {118, 30'000}}};
    return rows;
}

// Summed from the rows, so the total follows any change to them: 120,000 + 45,000 + 30,000 =
// 195,000 cents.
qint64 introInvoiceTotalCents()
{
    qint64 total = 0;
    for (const IntroInvoiceRow& row : introInvoiceRows())
        total += row.cents; // allowed(money): the intro's own few fixed figures
    return total;
}

IntroDocumentsPose introDocumentsPose(double t, bool animated)
{
    IntroDocumentsPose pose;
    const double lead = IntroTimeline::stampLead();
    pose.quote = introSpring(t / 0.75, 0.88);
    pose.invoice = introSpring((t - 0.08) / 0.8, 0.88);
    pose.stamp = introSpring((t - lead) / 0.55, 0.8);
    // Doubling the time makes this a half-second spring, ending at 1.90625 s.
    pose.seal = introSpring((t - 1.40625) * 2, 0.75);
    pose.bob = animated ? 3 * std::sin(1.8 * t) : 0;

    pose.quoteRotation = -10 * pose.quote;
    // The quote drifts against the invoice at half its strength: with the invoice 3 points down,
    // the quote stands at 12.5 instead of 14.
    pose.quoteOffset = QPointF(-58 * pose.quote, 14 - 0.5 * pose.bob);
    pose.quoteOpacity = introEaseOut(t / 0.3);

    pose.invoiceTurn = 32 * (1 - pose.invoice);
    // Moves from 60 to 30 points right of centre, passing 30 briefly while the spring overshoots.
    pose.invoiceOffset = QPointF(60 * (1 - pose.invoice) + 30 * pose.invoice, pose.bob);
    pose.invoiceOpacity = introEaseOut((t - 0.08) / 0.3);
    // The rows start at 0.42, 0.58 and 0.74 s, so the last is fully shown at 1.14 s.
    for (int i = 0; i < 3; ++i)
        pose.rowReveal[std::size_t(i)] = introEaseOut((t - (0.42 + 0.16 * i)) / 0.4);
    pose.totalOpacity = introEaseOut((t - 0.92) / 0.35);
    pose.qrOpacity = introEaseOut((t - 0.95) / 0.35);
    const double band = (t - 1.5) / 0.9;
    // A single pass between 1.5 and 2.4 s; outside it the optional stays empty.
    if (animated && band > 0 && band < 1) pose.shine = band;

    // Shrinks from 1.9 to 1 as the stamp lands, dipping just under 1 with the overshoot.
    pose.badgeScale = 1.9 - 0.9 * pose.stamp;
    pose.badgeOpacity = introEaseOut((t - lead) / 0.18);
    pose.badgeOffset = QPointF(86, 92 + pose.bob);
    pose.sealScale = pose.seal;
    pose.sealOpacity = std::min(1.0, std::max(0.0, (t - 1.40625) / 0.12));
    pose.sealOffset = QPointF(138, pose.bob - 126);
    return pose;
}

QString introAmountText(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

} // namespace tavolin
