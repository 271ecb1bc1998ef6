#include "Accounting/Assets/AssetRegister.h"

#include "Accounting/Assets/AssetEditing.h"
#include "Accounting/Assets/AssetFromExpense.h"
#include "Accounting/Registers/RegisterFiles.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Try.h"
#include "Model/FixedAsset.h"

namespace tavolin::AssetRegister {

namespace {

// The figures of one listed asset for the year.
struct YearFigures {
    qint64 previousCents = 0; // depreciation of the years before
    qint64 yearCents = 0;
    qint64 deductibleCents = 0;
    qint64 accumulatedCents = 0;
    qint64 netCents = 0;
};

YearFigures figures(const Depreciation::Asset& asset, int year, const Calendar& calendar)
{
    YearFigures found;
    found.netCents = asset.costCents;
    for (const Depreciation::Annuity& line : Depreciation::annuities(asset, calendar)) {
        if (line.year > year) break;
        if (line.year == year) {
            found.yearCents = line.amountCents;
            found.deductibleCents = line.deductibleCents;
        } else {
            found.previousCents = line.accumulatedCents;
        }
        found.accumulatedCents = line.accumulatedCents;
        found.netCents = line.netBookValueCents;
    }
    return found;
}

QStringList header(int year)
{
    return {QStringLiteral("Désignation"), QStringLiteral("Nature"), QStringLiteral("Acquisition"),
        QStringLiteral("Mise en service"), QStringLiteral("Valeur d'origine"), QStringLiteral("Durée"),
        QStringLiteral("Amortissements antérieurs"), QStringLiteral("Dotation %1").arg(year),
        QStringLiteral("Dont déductible"), QStringLiteral("Cumul des amortissements"),
        QStringLiteral("Valeur nette"), QStringLiteral("Cession"), QStringLiteral("Prix de cession")};
}

QString rowLabel(const Row& row)
{
    return row.label.isEmpty() ? label(row.kind) : row.label;
}

} // namespace

Row row(const FixedAsset& asset)
{
    return {asset.label(), kind(asset), Depreciation::of(asset)};
}

QList<Row> rows(const QList<FixedAsset*>& assets)
{
    QList<Row> made;
    made.reserve(assets.size());
    for (const FixedAsset* asset : assets)
        made.append(row(*asset));
    return made;
}

bool isListed(const Depreciation::Asset& asset, int year, const Calendar& calendar)
{
    if (calendar.day(asset.inService).year() > year) return false;
    return !asset.disposalDate || calendar.day(*asset.disposalDate).year() >= year;
}

std::optional<Depreciation::Annuity> annuity(const Depreciation::Asset& asset, int year, const Calendar& calendar)
{
    for (const Depreciation::Annuity& line : Depreciation::annuities(asset, calendar))
        if (line.year == year) return line;
    return std::nullopt;
}

qint64 netBookValue(const Depreciation::Asset& asset, int year, const Calendar& calendar)
{
    return figures(asset, year, calendar).netCents;
}

MoneyResult deductibleTotal(const QList<Row>& rows, int year, const Calendar& calendar)
{
    qint64 total = 0;
    for (const Row& row : rows)
        if (isListed(row.asset, year, calendar)) TRY_ASSIGN(total, checkedAdd(total, figures(row.asset, year, calendar).deductibleCents));
    return total;
}

QByteArray csv(const QList<Row>& rows, int year, const Calendar& calendar)
{
    AppLanguage::Override french(AppLanguage::french);
    QList<QStringList> lines;
    for (const Row& row : rows) {
        if (!isListed(row.asset, year, calendar)) continue;
        const YearFigures year_ = figures(row.asset, year, calendar);
        const Depreciation::Asset& asset = row.asset;
        lines.append({rowLabel(row), label(row.kind), asset.acquisition ? Registers::csvDate(*asset.acquisition, calendar) : QString(),
            Registers::csvDate(asset.inService, calendar), Registers::csvAmount(asset.costCents),
            QString::number(asset.durationMonths), Registers::csvAmount(year_.previousCents),
            Registers::csvAmount(year_.yearCents), Registers::csvAmount(year_.deductibleCents),
            Registers::csvAmount(year_.accumulatedCents), Registers::csvAmount(year_.netCents),
            asset.disposalDate ? Registers::csvDate(*asset.disposalDate, calendar) : QString(),
            asset.disposalDate ? Registers::csvAmount(asset.disposalPriceCents) : QString()});
    }
    QStringList columns = header(year);
    columns[5] = QStringLiteral("Durée (mois)");
    return Registers::ledgerCSVData(columns, lines);
}

std::expected<ReportTable, MoneyError> table(const QList<Row>& rows, int year, const Calendar& calendar)
{
    AppLanguage::Override french(AppLanguage::french);
    ReportTable made;
    made.title = fileBaseName(year);
    made.subtitle = QStringLiteral("Amortissement linéaire, prorata temporis depuis la mise en service");
    // The page's width shared by twelve columns: short titles, the accumulated depreciation left to the CSV.
    const QList<ReportTable::Column> columns {{QStringLiteral("Désignation"), 0.164, false},
        {QStringLiteral("Nature"), 0.10, false}, {QStringLiteral("Acquis le"), 0.082, false},
        {QStringLiteral("En service"), 0.082, false}, {QStringLiteral("Origine"), 0.075, true},
        {QStringLiteral("Durée"), 0.05, false}, {QStringLiteral("Antér."), 0.07, true},
        {QStringLiteral("Dot. %1").arg(year), 0.075, true}, {QStringLiteral("Déduct."), 0.07, true},
        {QStringLiteral("Val. nette"), 0.075, true}, {QStringLiteral("Cédé le"), 0.082, false},
        {QStringLiteral("Prix"), 0.075, true}};
    made.columns = columns;
    qint64 cost = 0, previous = 0, dotation = 0, deductible = 0, net = 0;
    for (const Row& row : rows) {
        if (!isListed(row.asset, year, calendar)) continue;
        const YearFigures year_ = figures(row.asset, year, calendar);
        const Depreciation::Asset& asset = row.asset;
        made.rows.append({rowLabel(row), label(row.kind), asset.acquisition ? Registers::csvDate(*asset.acquisition, calendar) : QString(),
            Registers::csvDate(asset.inService, calendar), Registers::tableAmount(asset.costCents),
            FixedAssetStore::durationText(asset.durationMonths), Registers::tableAmount(year_.previousCents),
            Registers::tableAmount(year_.yearCents), Registers::tableAmount(year_.deductibleCents),
            Registers::tableAmount(year_.netCents),
            asset.disposalDate ? Registers::csvDate(*asset.disposalDate, calendar) : QString(),
            asset.disposalDate ? Registers::tableAmount(asset.disposalPriceCents) : QString()});
        TRY_ASSIGN(cost, checkedAdd(cost, asset.costCents));
        TRY_ASSIGN(previous, checkedAdd(previous, year_.previousCents));
        TRY_ASSIGN(dotation, checkedAdd(dotation, year_.yearCents));
        TRY_ASSIGN(deductible, checkedAdd(deductible, year_.deductibleCents));
        TRY_ASSIGN(net, checkedAdd(net, year_.netCents));
    }
    made.totals = QStringList {QStringLiteral("Total"), QString(), QString(), QString(), Registers::tableAmount(cost),
        QString(), Registers::tableAmount(previous), Registers::tableAmount(dotation), Registers::tableAmount(deductible),
        Registers::tableAmount(net), QString(), QString()};
    return made;
}

QString fileBaseName(int year)
{
    return QStringLiteral("Registre des immobilisations %1").arg(year);
}

} // namespace tavolin::AssetRegister
