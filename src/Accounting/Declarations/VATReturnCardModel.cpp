/*
 * Turns the figures of the VAT return into what the card displays. periodSummaries() computes the
 * periods begun by an instant, isActive() decides which of them deserve a block, and yearOf()
 * keeps those, latest first, with the year's totals where the 2026 note needs them. opening()
 * joins that result for the current year to the list of years from receiptYears(). The remaining
 * functions word a single summary or a fixed note, an empty optional meaning that the line is not
 * shown. Everything is computed from the arguments and the application language, without stored
 * state.
 */
#include "Accounting/Declarations/VATReturnCardModel.h"

#include "Accounting/Declarations/OfficialSites.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Localization.h"

#include <algorithm>

namespace tavolin::VATReturnCardModel {

namespace {

QString euros(qint64 cents)
{
    return moneyText(cents, QStringLiteral("EUR"), AppLanguage::current());
}

} // namespace

// The intervals are gathered first and then handed over together, so the receipts and expenses are
// gone through once for the whole year and not once per period.
QList<VATReturn::Summary> periodSummaries(const RealAccountsData& data, VATReturnPeriod period, int year,
    const Instant& now, const Calendar& calendar)
{
    QList<DateInterval> begun;
    for (int month : VATReturn::periodStartMonths(period)) {
        const DateInterval interval = VATReturn::interval(year, month, period, calendar);
        // The start months ascend, so the first period not yet begun ends the search. On 15 May,
        // quarterly returns give the quarters starting in January and April; a past year gives all
        // its periods, a future year none. A period that starts exactly at `now` is included.
        if (now < interval.start) break;
        begun.append(interval);
    }
    return VATReturn::summaries(begun, data);
}

bool isActive(const VATReturn::Summary& summary)
{
    // The list of rates is tested, not its total: a rate whose VAT comes to zero still makes the
    // period active. The amounts are compared with zero for difference, so a negative one counts
    // too.
    return !summary.collected.isEmpty() || summary.deductibleCents() != 0 || summary.uncountedCents != 0;
}

QList<int> receiptYears(const RealAccountsData& data, const Calendar& calendar)
{
    // The bounds of each year met are worked out once: reading every receipt's date in the time
    // zone would cost more than the rest of the card.
    struct Year {
        DateInterval span;
        int number = 0;
    };
    QList<Year> years; // by start
    const auto meet = [&](const Instant& date) {
        // Finds the first known year that starts after the date; only the one just before it can
        // contain the date. With 2024 and 2026 known, a date in 2025 stops at 2026, is not within
        // 2024, and so is new.
        const auto after = std::upper_bound(years.cbegin(), years.cend(), date,
            [](const Instant& at, const Year& year) { return at < year.span.start; });
        if (after != years.cbegin() && std::prev(after)->span.contains(date)) return;
        const int number = calendar.day(date).year();
        // Inserting at the position found keeps the list sorted by start, which the next binary
        // search relies on. The iterator is turned into an index because the insertion may move
        // the elements.
        years.insert(after - years.cbegin(), Year{DateInterval::year(number, calendar), number});
    };
    for (const RealReceipt& receipt : data.receipts)
        meet(receipt.date);
    // An invoice declared on issue has its year even while unpaid.
    for (const SettledVAT::Issued& invoice : data.invoiced)
        meet(invoice.date);
    QList<int> sorted;
    for (const Year& year : std::as_const(years))
        sorted.append(year.number);
    return sorted;
}

QString title(int year, VATReturnPeriod period)
{
    // The label is lowered because it stands in mid-sentence. Both arguments go through one arg()
    // call, so a percent sign in one text is not taken for a placeholder.
    return L("TVA %1 — déclaration %2")
        .arg(QString::number(year), AppLanguage::current().locale().toLower(label(period)));
}

Balance balance(const VATReturn::Summary& summary)
{
    const qint64 credit = summary.credit();
    // A balance of exactly zero is worded as an amount to pay of zero, not as a credit.
    if (credit < 1) return {L("À payer %1 (ligne 28)").arg(euros(summary.amountDue())), false};
    return {L("Crédit de TVA %1 (ligne 25)").arg(euros(credit)), true};
}

QStringList collectedLines(const VATReturn::Summary& summary)
{
    QStringList lines;
    for (const VATPart& part : summary.collected) {
        QStringList pieces;
        // A rate without a CA3 line is still listed with its base and VAT, only without the
        // leading line number.
        if (const auto code = VATReturn::ca3Line(part.rateBP)) pieces << L("ligne %1").arg(*code);
        pieces << L("collectée à %1 : base %2 · TVA %3")
                      .arg(percentText(part.rateBP, AppLanguage::current().locale()), euros(part.baseCents),
                          euros(part.vatCents));
        lines << pieces.join(QStringLiteral(" · "));
    }
    return lines;
}

std::optional<QString> onIssueLine(const VATReturn::Summary& summary)
{
    // Both figures are tested because credit notes can bring the VAT on issue down to zero while
    // mixed invoices were still counted, and those have to be mentioned.
    if (summary.onIssueVATCents == 0 && summary.mixedInvoices == 0) return std::nullopt;
    QString line = L("dont TVA due à la date des factures et avoirs (biens, option pour les débits) %1")
                       .arg(euros(summary.onIssueVATCents));
    // Singular and plural are separate texts, so each can be translated as a whole.
    if (summary.mixedInvoices == 1)
        line += L(" · 1 facture mixte (biens et services) déclarée en entier à sa date");
    else if (summary.mixedInvoices > 1)
        line += L(" · %1 factures mixtes (biens et services) déclarées en entier à leur date")
                    .arg(summary.mixedInvoices);
    return line;
}

std::optional<QString> deductibleLine(const VATReturn::Summary& summary)
{
    if (summary.deductibleCents() == 0) return std::nullopt;
    QStringList pieces;
    if (summary.deductibleOnAssetsCents != 0)
        pieces << L("ligne 19 immobilisations %1").arg(euros(summary.deductibleOnAssetsCents));
    if (summary.deductibleOtherCents != 0)
        pieces << L("ligne 20 autres biens et services %1").arg(euros(summary.deductibleOtherCents));
    pieces << L("ligne 23 total déductible %1").arg(euros(summary.deductibleCents()));
    return pieces.join(QStringLiteral(" · "));
}

std::optional<QString> uncountedLine(const VATReturn::Summary& summary)
{
    if (summary.uncountedCents == 0) return std::nullopt;
    return L("Encaissé sans TVA comptée : %1 (recettes sans facture dont le taux de TVA n'est pas "
             "indiqué)")
        .arg(euros(summary.uncountedCents));
}

namespace {

VATReturn::Summary wholeYear(const RealAccountsData& data, int year, const Calendar& calendar)
{
    return VATReturn::summary(DateInterval::year(year, calendar), data);
}

// Shared by both yearNote() overloads. Missing totals give no note, which is how a year prepared
// for monthly returns stays without one.
std::optional<QString> noteOn(int year, const std::optional<VATReturn::Summary>& whole)
{
    // 2026 is the last year of the annual simplified return (CA12).
    if (year != 2026 || !whole) return std::nullopt;
    return L("Année 2026 : TVA collectée %1, déductible %2. Au régime simplifié, c'est la dernière "
             "déclaration annuelle (CA12), à déposer au plus tard le 4 mai 2027.")
        .arg(euros(whole->collectedCents()), euros(whole->deductibleCents()));
}

} // namespace

// This overload knows nothing of the return period, so it gives the 2026 note whatever the filing
// rhythm; the one that takes a Year follows what yearOf() stored.
std::optional<QString> yearNote(const RealAccountsData& data, int year, const Calendar& calendar)
{
    // Checked here as well as in noteOn() so that other years do not go through the snapshot for
    // totals that would be dropped.
    if (year != 2026) return std::nullopt;
    return noteOn(year, wholeYear(data, year, calendar));
}

Year yearOf(const RealAccountsData& data, VATReturnPeriod period, int year, const Instant& now,
    const Calendar& calendar)
{
    Year made{year, {}, std::nullopt};
    // The summaries come earliest first; prepending turns them round, so the latest period heads
    // the card.
    for (const VATReturn::Summary& summary : periodSummaries(data, period, year, now, calendar))
        if (isActive(summary)) made.blocks.prepend(summary);
    // Monthly returns are the normal regime's: the simplified regime's annual return is not theirs.
    if (year == 2026 && period != VATReturnPeriod::monthly) made.whole = wholeYear(data, year, calendar);
    return made;
}

std::optional<QString> yearNote(const Year& year)
{
    return noteOn(year.year, year.whole);
}

Opening opening(
    const RealAccountsData& data, VATReturnPeriod period, const Instant& now, const Calendar& calendar)
{
    // The card opens on the year of `now` even when receiptYears() does not list it, for instance
    // before the first receipt of January.
    return {yearOf(data, period, calendar.day(now).year(), now, calendar), receiptYears(data, calendar)};
}

QString fixedNote(VATReturnPeriod period)
{
    const QString host = OfficialSites::host(OfficialSite::taxProfessional);
    // The monthly text leaves out the passage on the simplified regime, just as yearOf() leaves
    // out its totals for monthly returns.
    if (period == VATReturnPeriod::monthly)
        return L("Prestations de services : TVA due sur les encaissements (sauf option pour les débits) ; "
                 "TVA déductible au paiement des dépenses de la période, part professionnelle seulement. "
                 "Lignes de la déclaration mensuelle CA3 (n° 3310-CA3-SD), montants arrondis à l'euro, à "
                 "déclarer et payer en ligne sur %1.")
            .arg(host);
    return L(
        "Prestations de services : TVA due sur les encaissements (sauf option pour les débits) ; TVA "
        "déductible au paiement des dépenses de la période, part professionnelle seulement. Lignes de la "
        "déclaration CA3 (n° 3310-CA3-SD), montants arrondis à l'euro, à déclarer et payer en ligne sur %1. "
        "Le régime simplifié (CA12 annuelle) est supprimé le 1er janvier 2027 : ensuite, déclaration "
        "trimestrielle jusqu'à 1 million d'euros de chiffre d'affaires, mensuelle au-delà ou sur option.")
        .arg(host);
}

QString onIssueNote()
{
    return L(
        "Livraisons de biens, et prestations sous l'option pour les débits : TVA due à la date de la "
        "facture, qu'elle soit payée ou non, et reprise à la date de l'avoir. Une facture mixte (biens et "
        "services) est déclarée en entier à sa date.");
}

QString emptyYearText()
{
    return L("Aucune TVA encaissée ni payée cette année.");
}

} // namespace tavolin::VATReturnCardModel
