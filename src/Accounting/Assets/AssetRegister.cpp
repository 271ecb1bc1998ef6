/*
 * Turns fixed assets into the register of one year. Callers convert the stored assets with `rows`;
 * `listedRows` then keeps those held during the year, and `figures` replays each one's
 * depreciation schedule to get the year's line, the earlier total, the net value and a disposal.
 * `csv` and `table` lay the same figures out in two formats, and a money error on one row ends the
 * whole export instead of leaving that row out. Nothing is stored between calls: each figure is
 * worked out again from the asset, the year and the calendar, so the same calendar must be used
 * throughout for days and years to agree.
 */
#include "Accounting/Assets/AssetRegister.h"

#include "Accounting/Assets/AssetEditing.h"
#include "Accounting/Assets/AssetFromExpense.h"
#include "Accounting/Registers/RegisterFiles.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Try.h"
#include "Model/FixedAsset.h"

#include <QLocale>
#include <algorithm>

namespace tavolin::AssetRegister {

namespace {

// The figures of one listed asset for the year.
struct YearFigures {
    qint64 previousCents = 0; // depreciation of the years before
    std::optional<Depreciation::Annuity> year;
    // Stays at the cost while the schedule has no line up to the year, which includes an asset
    // whose schedule is empty.
    qint64 netCents = 0;
    std::optional<Depreciation::Disposal> disposal; // only a disposal within the year
};

// The year's depreciation; the disposal is added by `withDisposal`.
YearFigures depreciationFigures(const Depreciation::Asset& asset, int year, const Calendar& calendar)
{
    // Walks the schedule, which comes in rising years, and stops after the wanted one. For 1
    // 200,00 € over 36 months from 1 January 2024, the year 2025 gives 400,00 € before, a line of
    // 400,00 € and 400,00 € net. For 2028 the schedule is over: there is no line of the year, 1
    // 200,00 € before and 0 net.
    YearFigures found;
    found.netCents = asset.costCents;
    for (const Depreciation::Annuity& line : Depreciation::annuities(asset, calendar)) {
        if (line.year > year) break;
        if (line.year == year)
            found.year = line;
        else
            found.previousCents = line.accumulatedCents;
        // Updated by earlier lines too, so a year after the last line still gets the final net
        // value and not the cost.
        found.netCents = line.netBookValueCents;
    }
    return found;
}

// Adds the disposal to the depreciation figures, and so can fail where `depreciationFigures`
// can't. A sale in a later year is left out: the 2025 register of an asset sold in 2026 shows it
// as still held.
std::expected<YearFigures, MoneyError> figures(
    const Depreciation::Asset& asset, int year, const Calendar& calendar)
{
    YearFigures found = depreciationFigures(asset, year, calendar);
    if (asset.disposalDate && calendar.day(*asset.disposalDate).year() == year)
        TRY_ASSIGN(found.disposal, Depreciation::disposal(asset, calendar));
    return found;
}

QString rowLabel(const Row& row)
{
    // An asset without a name is shown under its kind, in the language in force at the time of the
    // call.
    return row.label.isEmpty() ? label(row.kind) : row.label;
}

// The day bought, else the day put in service: a register line always carries its purchase day.
Instant acquisitionDay(const Depreciation::Asset& asset)
{
    return asset.acquisition.value_or(asset.inService);
}

// Built once and shared, so the percentages of the file keep French number formatting whatever the
// interface locale.
const QLocale& frenchLocale()
{
    static const QLocale locale(QStringLiteral("fr_FR"));
    return locale;
}

// The 15 cells must stay in the order of the header in `csv`, as nothing but position ties them
// together. A year without a schedule line gives amounts of 0 here, where the printed table leaves
// its cells blank.
std::expected<QStringList, MoneyError> csvRow(const Row& row, int year, const Calendar& calendar)
{
    YearFigures figures_;
    TRY_ASSIGN(figures_, figures(row.asset, year, calendar));
    const Depreciation::Asset& asset = row.asset;
    // Set only when the asset has a disposal date within the year, which is what makes reading
    // `*asset.disposalDate` below valid.
    const std::optional<Depreciation::Disposal>& sold = figures_.disposal;
    return QStringList{rowLabel(row), label(row.kind), Registers::csvDate(acquisitionDay(asset), calendar),
        Registers::csvDate(asset.inService, calendar), Registers::csvAmount(asset.costCents),
        QString::number(asset.durationMonths),
        percentText(AssetTexts::annualRateBP(asset.durationMonths), frenchLocale()),
        percentText(asset.professionalShareBP, frenchLocale()), Registers::csvAmount(figures_.previousCents),
        Registers::csvAmount(figures_.year ? figures_.year->amountCents : 0),
        Registers::csvAmount(figures_.year ? figures_.year->deductibleCents : 0),
        Registers::csvAmount(figures_.netCents),
        sold ? Registers::csvDate(*asset.disposalDate, calendar) : QString(),
        sold ? Registers::csvAmount(sold->priceCents) : QString(),
        sold ? Registers::csvAmount(sold->gainCents) : QString()};
}

// "30/06/2026 · 1 300,00 € · +1 017,78 €": a result of zero or more carries its plus sign.
QString disposalCell(
    const Depreciation::Asset& asset, const Depreciation::Disposal& sold, const Calendar& calendar)
{
    const QString separator = QStringLiteral(" · ");
    return Registers::csvDate(*asset.disposalDate, calendar) + separator
        + Registers::tableAmount(sold.priceCents) + separator
        + (sold.gainCents >= 0 ? QStringLiteral("+") : QString()) + Registers::tableAmount(sold.gainCents);
}

} // namespace

Row row(const FixedAsset& asset)
{
    // Takes the values out of the model object, so the rest of the register works on plain data
    // and a later change to the asset doesn't reach a row already made.
    return {asset.label(), kind(asset), Depreciation::of(asset)};
}

QList<Row> rows(const QList<FixedAsset*>& assets)
{
    // Keeps the order of the input. Each pointer is dereferenced, so the list must hold no null.
    QList<Row> made;
    made.reserve(assets.size());
    for (const FixedAsset* asset : assets)
        made.append(row(*asset));
    return made;
}

bool isListed(const Depreciation::Asset& asset, int year, const Calendar& calendar)
{
    // Compares calendar years only: an asset in service in 2024 and sold in 2026 is listed for
    // 2024, 2025 and 2026, but not 2027. One that is fully depreciated and never disposed of stays
    // listed, with no depreciation of the year.
    if (calendar.day(asset.inService).year() > year) return false;
    return !asset.disposalDate || calendar.day(*asset.disposalDate).year() >= year;
}

QList<Row> listedRows(const QList<Row>& rows, int year, const Calendar& calendar)
{
    QList<Row> kept;
    for (const Row& row : rows)
        if (isListed(row.asset, year, calendar)) kept.append(row);
    std::stable_sort(kept.begin(), kept.end(),
        [](const Row& a, const Row& b) { return a.asset.inService < b.asset.inService; });
    return kept;
}

std::optional<Depreciation::Annuity> annuity(
    const Depreciation::Asset& asset, int year, const Calendar& calendar)
{
    // Gives nothing for a year before entry into service, after the disposal, or after the cost
    // has been used up.
    for (const Depreciation::Annuity& line : Depreciation::annuities(asset, calendar))
        if (line.year == year) return line;
    return std::nullopt;
}

qint64 netBookValue(const Depreciation::Asset& asset, int year, const Calendar& calendar)
{
    // Goes through `depreciationFigures` and not `figures`, so a disposal result that overflows
    // can't make this fail.
    return depreciationFigures(asset, year, calendar).netCents;
}

MoneyResult deductibleTotal(const QList<Row>& rows, int year, const Calendar& calendar)
{
    // Adds the share already rounded on each line instead of taking a share of the sum, so it
    // matches the deductible total of `table` to the cent. The order of the rows doesn't matter,
    // hence no call to `listedRows`.
    qint64 total = 0;
    for (const Row& row : rows) {
        if (!isListed(row.asset, year, calendar)) continue;
        if (const auto line = annuity(row.asset, year, calendar))
            TRY_ASSIGN(total, checkedAdd(total, line->deductibleCents));
    }
    return total;
}

std::expected<QByteArray, MoneyError> csv(const QList<Row>& rows, int year, const Calendar& calendar)
{
    // Must be in place before the rows are built, because `label` gives its text in the current
    // language; it lasts until the function returns.
    AppLanguage::Override french(AppLanguage::french);
    QList<QStringList> lines;
    for (const Row& row : listedRows(rows, year, calendar)) {
        QStringList line;
        TRY_ASSIGN(line, csvRow(row, year, calendar));
        lines.append(line);
    }
    // One heading per cell of `csvRow`, in the same order; a column added or moved here has to be
    // added or moved there.
    const QStringList header{QStringLiteral("Désignation"), QStringLiteral("Nature"),
        QStringLiteral("Date d'acquisition"), QStringLiteral("Date de mise en service"),
        QStringLiteral("Prix de revient"), QStringLiteral("Durée (mois)"), QStringLiteral("Taux linéaire"),
        QStringLiteral("Part professionnelle"), QStringLiteral("Amortissements antérieurs"),
        QStringLiteral("Dotation de l'exercice"), QStringLiteral("dont déductible"),
        QStringLiteral("Valeur nette comptable"), QStringLiteral("Date de cession"),
        QStringLiteral("Prix de cession"), QStringLiteral("Plus ou moins-value")};
    return Registers::ledgerCSVData(header, lines);
}

std::expected<ReportTable, MoneyError> table(const QList<Row>& rows, int year, const Calendar& calendar)
{
    // Covers the kind labels and the duration texts of the rows below, so it comes before any of
    // them is made.
    AppLanguage::Override french(AppLanguage::french);
    ReportTable made;
    made.title = QStringLiteral("Registre des immobilisations et des amortissements %1").arg(year);
    made.subtitle
        = QStringLiteral("Biens affectés à l'activité (art. 99 du CGI) : date d'achat, mise en service, base "
                         "amortissable hors TVA déductible, amortissement linéaire (durée), amortissements "
                         "antérieurs, dotation de l'année, valeur nette comptable (VNC), cession");
    // Shares of the width that keep the disposal cell ("date · price · gain") and the headings whole in
    // the PDF's font; a long designation or kind is the one that gives way.
    made.columns = {{QStringLiteral("Désignation"), 0.095, false}, {QStringLiteral("Nature"), 0.09, false},
        {QStringLiteral("Achat"), 0.08, false}, {QStringLiteral("Service"), 0.08, false},
        {QStringLiteral("Base"), 0.075, true}, {QStringLiteral("Durée"), 0.055, false},
        {QStringLiteral("Antérieurs"), 0.08, true}, {QStringLiteral("Dotation"), 0.07, true},
        {QStringLiteral("Déductible"), 0.08, true}, {QStringLiteral("VNC"), 0.07, true},
        {QStringLiteral("Cession · prix · résultat"), 0.225, false}};
    // Totals in cents, added up from the exact values and not from the formatted cells. Earlier
    // depreciation and net value get no total.
    qint64 cost = 0, dotation = 0, deductible = 0;
    for (const Row& row : listedRows(rows, year, calendar)) {
        YearFigures figures_;
        TRY_ASSIGN(figures_, figures(row.asset, year, calendar));
        const Depreciation::Asset& asset = row.asset;
        const std::optional<Depreciation::Annuity>& line = figures_.year;
        // The deductible part is shown only where the private share makes it differ from the depreciation.
        made.rows.append({rowLabel(row), label(row.kind), Registers::csvDate(acquisitionDay(asset), calendar),
            Registers::csvDate(asset.inService, calendar), Registers::tableAmount(asset.costCents),
            FixedAssetStore::durationText(asset.durationMonths),
            Registers::tableAmount(figures_.previousCents),
            line ? Registers::tableAmount(line->amountCents) : QString(),
            line && line->deductibleCents != line->amountCents ? Registers::tableAmount(line->deductibleCents)
                                                               : QString(),
            Registers::tableAmount(figures_.netCents),
            figures_.disposal ? disposalCell(asset, *figures_.disposal, calendar) : QString()});
        // Counts the cost of each listed asset, including those with no depreciation left to take
        // in the year.
        TRY_ASSIGN(cost, checkedAdd(cost, asset.costCents));
        // The deductible part is added even when its cell is blank because it equals the
        // depreciation, so the total of that column can exceed the sum of the cells that show.
        if (line) {
            TRY_ASSIGN(dotation, checkedAdd(dotation, line->amountCents));
            TRY_ASSIGN(deductible, checkedAdd(deductible, line->deductibleCents));
        }
    }
    // Eleven cells to match the eleven columns, with empty ones where a total is not given.
    made.totals = QStringList{QStringLiteral("Total"), QString(), QString(), QString(),
        Registers::tableAmount(cost), QString(), QString(), Registers::tableAmount(dotation),
        Registers::tableAmount(deductible), QString(), QString()};
    return made;
}

QString fileBaseName(int year)
{
    return QStringLiteral("Registre des immobilisations %1").arg(year);
}

} // namespace tavolin::AssetRegister
