// The company's identity as the links page shows it for copying: labelled rows, without the empty
// ones, and the whole card as one text.
#pragma once

#include <QList>
#include <QString>

namespace tavolin {

class Company;

namespace CompanyCardRows {

struct Row {
    QString label;
    QString value;

    bool operator==(const Row&) const = default;
};

// Names, numbers, address, start of activity, form and capital (companies) or regime (sole traders),
// VAT, bank and contact details; a row whose value is blank (spaces and tabs) is left out.
QList<Row> rows(const Company& company);
// One "label : value" line per row, joined by line feeds.
QString fullText(const QList<Row>& rows);

} // namespace CompanyCardRows

} // namespace tavolin
