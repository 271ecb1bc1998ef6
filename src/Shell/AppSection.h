// The twenty sections of the sidebar, with their titles, symbols, colours and groups.
#pragma once

#include "Foundation/LegalForm.h"
#include "Foundation/RawValue.h"

#include <QColor>
#include <optional>

namespace tavolin {

enum class AppSection {
    dashboard,
    forecast,
    tasks,
    links,
    contacts,
    memos,
    quotes,
    invoices,
    time,
    clients,
    catalog,
    receipts,
    expenses,
    assets,
    bank,
    sales,
    declarations,
    settings,
    preferences,
    about,
};

QString rawValue(AppSection section);
template <> std::optional<AppSection> fromRaw<AppSection>(const QString& raw);
template <> QList<AppSection> allCases<AppSection>();

// The section's own title in the current language.
QString title(AppSection section);
// The title adapted to the company: the receipts book and the declarations change names with the
// legal form and the accounting basis (derived from the form with a BNC activity when not given).
QString title(AppSection section, LegalForm legalForm, std::optional<AccountingBasis> basis = std::nullopt);
// A system symbol name.
QString icon(AppSection section);
QColor color(AppSection section);

struct SectionGroup {
    QString title;
    QList<AppSection> sections;
};

// The five groups of the sidebar and the Go menu; fixed assets only for cash or accrual books.
QList<SectionGroup> sectionGroups(AccountingBasis basis);

} // namespace tavolin
