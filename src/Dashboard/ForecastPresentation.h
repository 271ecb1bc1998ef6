// What the forecast screen shows of the months, worked out without a window: the three key figures and
// their wording, the month and axis titles, the texts of an item card and the chart's value marks.
#pragma once

#include "Dashboard/CashForecast.h"
#include "Foundation/LegalForm.h"

namespace tavolin::ForecastPresentation {

// The contribution wording applies without a company too.
bool isMicro(std::optional<LegalForm> form);

struct Summary {
    qint64 inflowCents = 0;
    qint64 outflowCents = 0;
    QString balanceTitle; // "Solde prévu fin juin", or "Solde prévu" without months
    qint64 balanceCents = 0; // of the last month, else the typed balance
    bool goesNegative = false; // some month ends below zero
    bool operator==(const Summary&) const = default;
};
std::expected<Summary, MoneyError> summary(
    const QList<CashForecast::Month>& months, qint64 startingBalanceCents, const Calendar& calendar);

QString inflowDetail(bool includeQuotes);
QString outflowDetail(bool isMicro);
QString balanceDetail(bool goesNegative);
QString note(bool isMicro);

// "Juin 2025": the wide month and year, each word capitalised.
QString monthTitle(const Instant& start, const Calendar& calendar);
// The abbreviated month name of the chart's axis.
QString axisLabel(const Instant& start, const Calendar& calendar);
// "Solde fin de mois : 1 234,56 €"
QString monthBalanceText(qint64 balanceCents);
QString euroText(qint64 cents);
// "+1 200,00 €" or "−350,00 €" with the minus sign U+2212.
QString signedAmountText(qint64 cents);
// "15/06/2025 · Facture F-2025-0001"; the separator stays when the detail is empty.
QString itemSubtitle(const CashForecast::Item& item, const Calendar& calendar);
QString symbol(CashForecast::Kind kind);

// Round value marks covering [minimum, maximum] (in cents, zero always inside), about `wanted` of them.
QList<qint64> valueMarks(qint64 minimumCents, qint64 maximumCents, int wanted = 5);
// A value mark's label: whole euros ("40 000 €"), cents only for a mark that falls between euros.
QString markText(qint64 cents);

} // namespace tavolin::ForecastPresentation
