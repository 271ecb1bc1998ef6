// The phrases that count records ("3 clients"), as the backup sheets and the data check show them.
#pragma once

#include "Model/Schema.h"

#include <QList>
#include <QString>
#include <array>

namespace tavolin {

struct BackupDocument;

namespace CountText {

enum class Kind {
    company,
    documents,
    clients,
    payments,
    expenses,
    attachments,
    bankTransactions,
    catalogItems,
    brands,
    timeEntries,
    recurring,
    recurringInvoices,
    recurringExpenses,
    contacts,
    contactNotes,
    tasks,
    memos,
    linksAndInfos,
    links,
    infos,
    fixedAssets,
    bankAccounts,
};

// How a line groups the classes: a backup's counts the recurring invoices and expenses as one, and the
// links and infos as one; the store's own counts each class apart.
enum class Grouping { backup, eachClass };

QString summary(qint64 count, Kind kind);
// The counts per entity class in one line ("2 devis, factures et avoirs · 2 clients"), leaving out the
// company and the classes without records.
QString joined(const std::array<qint64, entityKindCount>& counts, Grouping grouping = Grouping::eachClass);
// What a backup holds, as a backup's line.
QString joined(const BackupDocument& document);

} // namespace CountText

} // namespace tavolin
