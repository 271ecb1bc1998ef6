// The live totals of the document being edited: net, VAT by rate and total, and their texts.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavolin {

struct EditorTotals {
    bool vatEnabled = false;
    // None when a sum leaves the range of cents; the screen then says so instead of a wrong figure.
    std::optional<qint64> netCents;
    QList<VATPart> parts;
    std::optional<qint64> totalCents;

    static EditorTotals of(const QList<DocumentLine>& lines, bool vatEnabled);

    struct Row {
        enum class Kind { net, vat, total } kind;
        QString text; // net and VAT rows: one sentence; total row: the label
        QString amount; // total row only
    };
    // The rows shown under the lines: their words in the interface language, their figures as the
    // document prints them in `documentLanguage`.
    QList<Row> rows(const QString& currencyCode, AppLanguage documentLanguage) const;

    bool operator==(const EditorTotals&) const = default;
};

} // namespace tavolin
