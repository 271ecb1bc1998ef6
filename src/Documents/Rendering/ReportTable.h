// A titled table of finished texts that a register, a declaration or a report prints.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavolin {

struct ReportTable {
    struct Column {
        QString title;
        double width = 0; // fraction of the printable width of the page
        bool alignRight = false;

        bool operator==(const Column&) const = default;
    };

    QString title;
    QString subtitle;
    QList<Column> columns;
    QList<QStringList> rows;
    std::optional<QStringList> totals;

    bool operator==(const ReportTable&) const = default;
};

} // namespace tavolin
