// Imports a bank statement into stored movements, one per line, never storing again a line whose
// fingerprint an earlier import stored; and the account name the next statement is filed under.
#pragma once

#include "Accounting/Bank/BankStatementParser.h"
#include "Store/StoreError.h"

#include <QSet>
#include <expected>

namespace tavolin {

class StoreContext;
class UserDefaults;

struct BankImportSummary {
    int imported = 0;
    int duplicates = 0; // lines whose fingerprint was already stored
    int unreadable = 0;

    bool operator==(const BankImportSummary&) const = default;
    // "3 mouvement(s) importé(s), 1 déjà présent(s), 0 ligne(s) illisible(s) ignorée(s)."
    QString message() const;
};

namespace BankStatementImport {

inline constexpr const char* accountNameKey = "bankAccountName";
// The stored account name, "Compte professionnel" when none was ever set.
QString accountName(const UserDefaults& defaults);
void setAccountName(UserDefaults& defaults, const QString& name);

// The file's table, or none when it cannot be read ("Fichier illisible.").
std::optional<CSVTable> readTable(const QString& path);
QString unreadableFileMessage();

// The lines whose fingerprint no stored movement has, and the count of the others.
struct NewLines {
    QList<ParsedBankLine> lines;
    int duplicates = 0;
};
std::expected<NewLines, StoreError> newLines(const QList<ParsedBankLine>& lines, StoreContext& context);
// The same against fingerprints already gathered.
NewLines newLines(const QList<ParsedBankLine>& lines, const QSet<QString>& stored);
// Inserts the lines not stored yet under the account and saves them in one go. When the save fails
// nothing stays in the context, so that importing again stores each line once.
std::expected<BankImportSummary, StoreError> insertTransactions(
    const BankStatementParser::Lines& lines, const QString& account, StoreContext& context);
// The same for lines already sorted (`unreadable`: the statement's lines that could not be read).
std::expected<BankImportSummary, StoreError> insertNewLines(
    const NewLines& fresh, int unreadable, const QString& account, StoreContext& context);
// Reads the lines of a table whose first row is the title row, then inserts them.
std::expected<BankImportSummary, StoreError> importRows(const CSVTable& table, const BankColumnMapping& mapping,
    const QString& account, StoreContext& context, const Calendar& calendar = Calendar::current());

// What a worker prepares of an import, away from the interface's thread: the file read and parsed, its
// lines sorted against the fingerprints stored in the file at `storePath` (read through a connection
// of its own). The interface's thread then saves the new lines (insertNewLines).
struct PreparedImport {
    std::expected<NewLines, QString> fresh; // or the message saying why nothing can be imported
    int unreadable = 0;
    // The file's title row was not recognised: its table, for the columns to be chosen.
    std::optional<CSVTable> unmapped;
};
PreparedImport prepareFile(const QString& path, const QString& account, const QString& storePath, const Calendar& calendar);
// A table whose columns were chosen.
PreparedImport prepareTable(const CSVTable& table, const BankColumnMapping& mapping, const QString& account,
    const QString& storePath, const Calendar& calendar);

} // namespace BankStatementImport

} // namespace tavolin
