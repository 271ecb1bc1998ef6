#include "Accounting/Bank/BankStatementImport.h"

#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/Try.h"
#include "Foundation/UserDefaults.h"
#include "Model/BankTransaction.h"
#include "Store/StoreContext.h"

#include <QFile>
#include <QSet>

namespace tavolin {

QString BankImportSummary::message() const
{
    return L("%1 mouvement(s) importé(s), %2 déjà présent(s), %3 ligne(s) illisible(s) ignorée(s).")
        .arg(countText(imported), countText(duplicates), countText(unreadable));
}

namespace BankStatementImport {

QString accountName(const UserDefaults& defaults)
{
    const QVariant stored = defaults.value(QString::fromLatin1(accountNameKey));
    return stored.isValid() ? stored.toString() : QStringLiteral("Compte professionnel");
}

void setAccountName(UserDefaults& defaults, const QString& name)
{
    defaults.setValue(QString::fromLatin1(accountNameKey), name);
}

std::optional<CSVTable> readTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return BankStatementParser::rows(BankStatementParser::decodeText(bytes));
}

QString unreadableFileMessage()
{
    return L("Fichier illisible.");
}

std::expected<NewLines, StoreError> newLines(const QList<ParsedBankLine>& lines, StoreContext& context)
{
    // A movement list that could not be read would make every line look new.
    bool readFailed = false;
    const QMetaObject::Connection watch
        = QObject::connect(&context, &StoreContext::readFailed, [&readFailed] { readFailed = true; });
    const QList<BankTransaction*> stored = context.fetch<BankTransaction>();
    QObject::disconnect(watch);
    if (readFailed) return std::unexpected(StoreError::readFailed);
    QSet<QString> known;
    known.reserve(stored.size());
    for (const BankTransaction* transaction : stored)
        known.insert(transaction->fingerprint());
    NewLines sorted;
    // Fingerprints within one statement always differ: the set keeps what was stored before.
    for (const ParsedBankLine& line : lines) {
        if (known.contains(line.fingerprint))
            ++sorted.duplicates;
        else
            sorted.lines.append(line);
    }
    return sorted;
}

std::expected<BankImportSummary, StoreError> insertTransactions(
    const BankStatementParser::Lines& lines, const QString& account, StoreContext& context)
{
    NewLines fresh;
    TRY_ASSIGN(fresh, newLines(lines.lines, context));
    BankImportSummary summary{int(fresh.lines.size()), fresh.duplicates, lines.unreadable};
    StoreContext::ChangeScope scope(context);
    for (const ParsedBankLine& line : fresh.lines)
        context.create<BankTransaction>(account, line.date, line.label, line.amountCents, line.fingerprint);
    if (auto saved = context.save(); !saved) return std::unexpected(saved.error());
    scope.commit();
    return summary;
}

std::expected<BankImportSummary, StoreError> importRows(const CSVTable& table, const BankColumnMapping& mapping,
    const QString& account, StoreContext& context, const Calendar& calendar)
{
    return insertTransactions(BankStatementParser::lines(table, mapping, account, calendar), account, context);
}

} // namespace BankStatementImport

} // namespace tavolin
