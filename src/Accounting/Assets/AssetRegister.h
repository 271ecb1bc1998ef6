// The fixed-asset register of a year: which assets it lists, each one's depreciation of the year and
// net book value, and the register's CSV file and printed table (French whatever the interface
// language). The register screen and the declarations read the same figures.
#pragma once

#include "Accounting/Assets/Depreciation.h"
#include "Documents/Rendering/ReportTable.h"
#include "Foundation/Money.h"

#include <QByteArray>
#include <expected>

namespace tavolin {

namespace AssetRegister {

struct Row {
    QString label;
    FixedAssetKind kind = FixedAssetKind::other;
    Depreciation::Asset asset;
};

Row row(const FixedAsset& asset);
QList<Row> rows(const QList<FixedAsset*>& assets);

// Held during the year: in service by its end and not disposed of before it began.
bool isListed(const Depreciation::Asset& asset, int year, const Calendar& calendar);
// The rows the register of the year lists, by day put in service (rows of one day keep their order).
QList<Row> listedRows(const QList<Row>& rows, int year, const Calendar& calendar);
// The schedule's line of the year, if the schedule has one.
std::optional<Depreciation::Annuity> annuity(
    const Depreciation::Asset& asset, int year, const Calendar& calendar);
// After the year: the last line on or before it, or the cost before the first line.
qint64 netBookValue(const Depreciation::Asset& asset, int year, const Calendar& calendar);
// The deductible depreciation of the year over the assets listed; an overflow is the only failure.
MoneyResult deductibleTotal(const QList<Row>& rows, int year, const Calendar& calendar);

// The register's file: one line per listed asset with its rate, private share, figures of the year and,
// for a disposal within the year, its day, price and gain or loss.
std::expected<QByteArray, MoneyError> csv(
    const QList<Row>& rows, int year, const Calendar& calendar = Calendar::current());
// The printed register; a total beyond 64 bits is the only failure.
std::expected<ReportTable, MoneyError> table(
    const QList<Row>& rows, int year, const Calendar& calendar = Calendar::current());
// "Registre des immobilisations 2025", the exports' file name without extension.
QString fileBaseName(int year);

} // namespace AssetRegister

} // namespace tavolin
