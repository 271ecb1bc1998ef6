// Imports a bank statement into stored movements, one per line, never storing again a line whose
// fingerprint an earlier import stored; and the account name the next statement is filed under.
#pragma once

#include "Accounting/Bank/BankStatementParser.h"
#include "Store/SavedElsewhere.h"
#include "Store/StoreContext.h"
#include "Store/StoreError.h"

#include <QSet>
#include <atomic>
#include <expected>
#include <functional>

namespace tavolin {

class StoreContext;
class UserDefaults;

struct BankImportSummary {
    int imported = 0;
    int duplicates = 0; // lines whose fingerprint was already stored
    int unreadable = 0;
    int cutLabels = 0; // lines stored whose label was cut to BankStatementParser::maximumLabelLength

    bool operator==(const BankImportSummary&) const = default;
    // "3 mouvement(s) importé(s), 1 déjà présent(s), 0 ligne(s) illisible(s) ignorée(s).", then the
    // labels cut when there were any.
    QString message() const;
    // The summary of the new lines `fresh`, the others being `duplicates` and `unreadable`.
    static BankImportSummary of(const QList<ParsedBankLine>& fresh, int duplicates, int unreadable);
};

// Why nothing of a statement was imported, whichever way the import ran.
struct BankImportError {
    enum class Kind {
        unreadableFile, // not readable, or not text (a NUL or another control character)
        tooLarge, // past maximumFileBytes
        notAFile, // a device, a pipe or a folder
        interrupted, // cancelled before anything was written
        store, // the store could not be read or written: `store` says how
    };
    Kind kind = Kind::store;
    StoreError store = StoreError::readFailed;

    bool operator==(const BankImportError&) const = default;
    static BankImportError of(StoreError error) { return {Kind::store, error}; }
    // The sentence the bank screen shows.
    QString message() const;
};

namespace BankStatementImport {

// The stored account name, trimmed; "Compte professionnel" when none was ever set.
QString accountName(const UserDefaults& defaults);
// Kept trimmed: the field may hold spaces around the name while it is typed.
void setAccountName(UserDefaults& defaults, const QString& name);
// Names the account in the current language (the first start's) when no name was ever set and the store
// holds no movement yet: a store whose movements were filed under "Compte professionnel" keeps that
// name, which their fingerprints hold. A store that cannot be counted is left as it is.
void nameNewStoresAccount(UserDefaults& defaults, StoreContext& context);

// A statement or payment export larger than this is refused before it is read: a busy year of
// statements weighs a few megabytes.
inline constexpr qint64 maximumFileBytes = 10'000'000;
// The file's text, or why it cannot be imported: larger than the limit, unreadable, or not text at all
// (a NUL or another control character: a picture, an archive, a spreadsheet's own format).
std::expected<OutsideText::Decoded, BankImportError> readText(const QString& path);
// A statement's rows and the encoding they were read in (for the lines' fingerprints).
struct StatementTable {
    CSVTable rows;
    OutsideText::Encoding encoding = OutsideText::Encoding::utf8;
};
std::expected<StatementTable, BankImportError> readTable(const QString& path);
// "Fichier illisible."
QString unreadableFileMessage();
QString tooLargeMessage();
// A device, a pipe or a folder chosen in place of a file.
QString notAFileMessage();

// The lines whose fingerprint no stored movement has, and the count of the others.
struct NewLines {
    QList<ParsedBankLine> lines;
    int duplicates = 0;
};
// What the stored movements say of the lines already imported: their fingerprints, and the spellings
// of the accounts they were filed under.
struct StoredLines {
    QSet<QString> fingerprints;
    QSet<QString> accounts;
};
// The lines of `account` that no stored movement has: neither under their fingerprint nor under the
// one an older release gave them, keyed on a spelling of the account that the bank screen merges with
// this one (stored with the movements).
NewLines newLines(const BankStatementParser::Lines& lines, const QString& account, const StoredLines& stored);

// What a worker prepares of an import, away from the interface's thread: the file read and parsed, its
// lines sorted against the fingerprints stored in the file at `storePath` (read through a connection
// of its own). The worker then saves the new lines (saveElsewhere).
struct PreparedImport {
    std::expected<NewLines, BankImportError> fresh; // or why nothing can be imported
    int unreadable = 0;
    // The file's title row was not recognised: its table, for the columns to be chosen.
    std::optional<StatementTable> unmapped;
};
PreparedImport prepareFile(
    const QString& path, const QString& account, const QString& storePath, const Calendar& calendar);
// A table whose columns were chosen.
PreparedImport prepareTable(const CSVTable& table, const BankColumnMapping& mapping, const QString& account,
    const QString& storePath, const Calendar& calendar,
    OutsideText::Encoding read = OutsideText::Encoding::utf8);

// What the worker did: the new lines saved in one transaction through a store context of its own, and
// the movements saved, for the window's context to take in (StoreContext::adoptSavedElsewhere).
struct WrittenImport {
    std::expected<BankImportSummary, BankImportError> summary; // or why nothing was imported
    std::optional<StatementTable> unmapped; // as PreparedImport's: nothing was written
    SavedElsewhere saved;
};
// Saves the prepared new lines under the account to the store file at `storePath`, all or none. The
// window's context may be saving meanwhile: the save waits for it (SQLite lets one connection write at
// a time) and is tried again while the file stays busy. Nothing is written once `cancelled` is set.
WrittenImport saveElsewhere(PreparedImport prepared, const QString& account, const QString& storePath,
    const std::atomic_bool& cancelled);
// Prepares an import then saves it (saveElsewhere), one import at a time in the program: an import
// sorts its lines against what the one before it saved.
WrittenImport importElsewhere(const std::function<PreparedImport()>& prepare, const QString& account,
    const QString& storePath, const std::atomic_bool& cancelled);

} // namespace BankStatementImport

} // namespace tavolin
