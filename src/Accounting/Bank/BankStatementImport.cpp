/*
 * Turns a statement file into stored movements in two stages: preparing parses the file and sorts
 * its lines against what the store holds, then saving writes the new ones in one go. prepareFile
 * goes through readTable and the title row to prepareTable; when no title row is recognised, the
 * table itself comes back so that prepareTable can be called with chosen columns. saveElsewhere
 * accepts each of these outcomes and writes only when there are new lines. importElsewhere runs
 * both stages under one lock. Failures travel as BankImportError values and become sentences in
 * message().
 */
#include "Accounting/Bank/BankStatementImport.h"

#include "Accounting/Bank/BankAccounts.h"
#include "Foundation/ChosenFile.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/Trimming.h"
#include "Foundation/UserDefaults.h"
#include "Model/BankTransaction.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QFile>
#include <QMutex>
#include <QSet>
#include <algorithm>

namespace tavolin {

QString BankImportSummary::message() const
{
    const QString counts
        = L("%1 mouvement(s) importé(s), %2 déjà présent(s), %3 ligne(s) illisible(s) ignorée(s).")
              .arg(countText(imported), countText(duplicates), countText(unreadable));
    if (cutLabels == 0) return counts;
    return counts + u' '
        + L("%1 libellé(s) de plus de %2 caractères coupé(s).")
              .arg(countText(cutLabels), countText(BankStatementParser::maximumLabelLength));
}

BankImportSummary BankImportSummary::of(const QList<ParsedBankLine>& fresh, int duplicates, int unreadable)
{
    // Counts among the new lines alone: a duplicate whose label was cut is not reported, since
    // nothing of it is stored this time.
    const auto cut
        = std::count_if(fresh.begin(), fresh.end(), [](const ParsedBankLine& line) { return line.labelCut; });
    return {int(fresh.size()), duplicates, unreadable, int(cut)};
}

QString BankImportError::message() const
{
    // Without a default case, a kind added later can be flagged by the compiler. The store kind
    // leaves the switch because its sentence depends on the StoreError it carries.
    switch (kind) {
    case Kind::unreadableFile:
        return BankStatementImport::unreadableFileMessage();
    case Kind::tooLarge:
        return BankStatementImport::tooLargeMessage();
    case Kind::notAFile:
        return BankStatementImport::notAFileMessage();
    case Kind::interrupted:
        return L("L'import a été interrompu : aucun mouvement n'a été enregistré.");
    case Kind::store:
        break;
    }
    return tavolin::message(store);
}

namespace BankStatementImport {

namespace {
// These leave `store` at its default. The defaulted equality compares that field too, so an error
// of the same kind built with another store value would not compare equal.
const BankImportError unreadableFile{BankImportError::Kind::unreadableFile};
const BankImportError tooLarge{BankImportError::Kind::tooLarge};
const BankImportError notAFile{BankImportError::Kind::notAFile};
const BankImportError interrupted{BankImportError::Kind::interrupted};
} // namespace

QString accountName(const UserDefaults& defaults)
{
    // A name kept by an older release may end with the spaces typed around it.
    const QVariant stored = defaults.value(SettingKeys::bankAccountName);
    // Tests whether a value exists, not whether it has text: a name saved as empty comes back
    // empty. The fallback is a fixed literal rather than a localized one, so the account does not
    // change name, and lines do not change fingerprint, with the language.
    return stored.isValid() ? trimmedWhitespace(stored.toString()) : QStringLiteral("Compte professionnel");
}

void setAccountName(UserDefaults& defaults, const QString& name)
{
    defaults.setValue(SettingKeys::bankAccountName, trimmedWhitespace(name));
}

void nameNewStoresAccount(UserDefaults& defaults, StoreContext& context)
{
    if (defaults.contains(SettingKeys::bankAccountName)) return;
    const auto movements = context.countChecked<BankTransaction>();
    // A failed count and a store with movements both end here without writing, so accountName()
    // goes on giving its fixed fallback.
    if (!movements || *movements > 0) return;
    setAccountName(defaults, L("Compte professionnel"));
}

std::expected<OutsideText::Decoded, BankImportError> readText(const QString& path)
{
    const auto bytes = ChosenFile::read(path, maximumFileBytes);
    if (!bytes) {
        switch (bytes.error().kind) {
        case ChosenFileFailure::tooLarge:
            return std::unexpected(tooLarge);
        case ChosenFileFailure::notAFile:
            return std::unexpected(notAFile);
        case ChosenFileFailure::unreadable:
            break;
        }
        return std::unexpected(unreadableFile);
    }
    OutsideText::Decoded decoded = OutsideText::decode(*bytes);
    // Looks at the decoded characters, so it must follow the decoding. The result is the same
    // error as for a file that could not be read.
    if (OutsideText::hasBinary(decoded.text)) return std::unexpected(unreadableFile);
    return decoded;
}

std::expected<StatementTable, BankImportError> readTable(const QString& path)
{
    const auto text = readText(path);
    if (!text) return std::unexpected(text.error());
    return StatementTable{BankStatementParser::rows(text->text), text->encoding};
}

QString unreadableFileMessage()
{
    return L("Fichier illisible.");
}

QString tooLargeMessage()
{
    // clang-format off
    return L("Ce fichier dépasse 10 Mo, bien plus qu'une année de relevés : exportez une période plus courte.");
    // clang-format on
}

QString notAFileMessage()
{
    return L("Ce n'est pas un fichier ordinaire : choisissez un fichier CSV enregistré sur le disque.");
}

NewLines newLines(const BankStatementParser::Lines& lines, const QString& account, const StoredLines& stored)
{
    // Older releases keyed a line on the account as it was typed: the spellings the screen merges with
    // this account give the fingerprints they stored.
    const QString key = tavolin::accountNameKey(account);
    // Holds the other spellings to try. The one equal to the key is left out because the line's
    // own fingerprint is already computed under that key. If "Café" and "CAFE" both fold to
    // "cafe", importing under "Café" tries whichever of the two the store holds.
    QStringList spellings;
    for (const QString& spelling : stored.accounts)
        if (spelling != key && tavolin::accountNameKey(spelling) == key) spellings.append(spelling);
    NewLines sorted;
    // Fingerprints within one statement always differ: the set keeps what was stored before.
    for (qsizetype index = 0; index < lines.lines.size(); ++index) {
        const ParsedBankLine& line = lines.lines[index];
        bool known = stored.fingerprints.contains(line.fingerprint);
        // Stops at the first spelling that matches, so a line counts as one duplicate at most. The
        // tail is found by the line's index, which relies on both lists being in the same order; a
        // line without a tail is judged on its own fingerprint alone.
        for (qsizetype at = 0; !known && at < spellings.size() && index < lines.keyTails.size(); ++at)
            known = stored.fingerprints.contains(
                BankStatementParser::fingerprintUnder(spellings[at], lines.keyTails[index]));
        if (known)
            ++sorted.duplicates;
        else
            sorted.lines.append(line);
    }
    return sorted;
}

namespace {

// The fingerprints and accounts of the movements stored in the file; none of them when it cannot be
// read, since every line would then look new.
std::expected<StoredLines, BankImportError> storedLines(const QString& storePath)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::unexpected(BankImportError::of(StoreError::readFailed));
    reader.begin();
    StoredRows rows(reader, "SELECT \"fingerprint\" FROM \"BankTransaction\"");
    StoredLines known;
    while (rows.next())
        known.fingerprints.insert(rows.text(0));
    // The loop ends both when the rows run out and when reading fails, so the failure is tested
    // afterwards: a partial set would let stored lines be imported again.
    if (!rows.valid() || rows.failed()) return std::unexpected(BankImportError::of(StoreError::readFailed));
    StoredRows accounts(reader, "SELECT DISTINCT \"account\" FROM \"BankTransaction\"");
    while (accounts.next())
        known.accounts.insert(accounts.text(0));
    if (!accounts.valid() || accounts.failed())
        return std::unexpected(BankImportError::of(StoreError::readFailed));
    return known;
}

} // namespace

PreparedImport prepareTable(const CSVTable& table, const BankColumnMapping& mapping, const QString& account,
    const QString& storePath, const Calendar& calendar, OutsideText::Encoding read)
{
    const BankStatementParser::Lines lines
        = BankStatementParser::lines(table, mapping, account, calendar, read);
    const auto known = storedLines(storePath);
    // The unreadable count is kept beside the error, since parsing was done before the store was
    // read.
    if (!known) return {std::unexpected(known.error()), lines.unreadable, {}};
    return {newLines(lines, account, *known), lines.unreadable, {}};
}

PreparedImport prepareFile(
    const QString& path, const QString& account, const QString& storePath, const Calendar& calendar)
{
    const auto table = readTable(path);
    if (!table) return {std::unexpected(table.error()), 0, {}};
    const auto title = BankStatementParser::titleRow(table->rows);
    // An unrecognised table is not an error: `fresh` holds an empty success and the whole table
    // goes along, leading rows included, with the encoding that prepareTable will need.
    if (!title) return {NewLines{}, 0, *table};
    // Drops the rows above the titles, because lines() takes the first row as the title row. With
    // the titles at index 3 of 10 rows, 7 are passed on and 6 are read as lines; the 3 dropped do
    // not count as unreadable.
    return prepareTable(
        table->rows.mid(title->index), title->mapping, account, storePath, calendar, table->encoding);
}

namespace {

// How often a save finding the store busy (another connection writing for longer than the busy
// timeout) is tried again before the import gives up.
constexpr int busyAttempts = 3;

} // namespace

WrittenImport saveElsewhere(PreparedImport prepared, const QString& account, const QString& storePath,
    const std::atomic_bool& cancelled)
{
    // Tested before the result itself: an unmapped table comes with an empty success, which would
    // otherwise pass for an import of no lines.
    if (prepared.unmapped) return {BankImportSummary{}, std::move(prepared.unmapped), {}};
    if (!prepared.fresh) return {std::unexpected(prepared.fresh.error()), {}, {}};
    const NewLines& fresh = *prepared.fresh;
    const BankImportSummary summary
        = BankImportSummary::of(fresh.lines, fresh.duplicates, prepared.unreadable);
    // With nothing new the summary is returned without opening the store, even if the import was
    // cancelled, so the duplicates and unreadable lines are still told.
    if (fresh.lines.isEmpty()) return {summary, {}, {}};
    if (cancelled) return {std::unexpected(interrupted), {}, {}};
    // Opening makes a store where none is: the file must still be there.
    if (!QFile::exists(storePath))
        return {std::unexpected(BankImportError::of(StoreError::cannotOpen)), {}, {}};
    auto opened = StoreContext::open(storePath);
    if (!opened) return {std::unexpected(BankImportError::of(opened.error())), {}, {}};
    StoreContext& context = **opened;
    // The movements are made before the transaction starts, so that the window's saves wait only for
    // the rows being written.
    for (const ParsedBankLine& line : fresh.lines)
        context.create<BankTransaction>(account, line.date, line.label, line.amountCents, line.fingerprint);
    // The movements stay in the context between tries, so a new try saves the same ones and must
    // not create them again. Cancelling is looked at before each try; once a save has succeeded it
    // no longer has an effect.
    for (int attempt = 1;; ++attempt) {
        if (cancelled) return {std::unexpected(interrupted), {}, {}};
        const auto saved = context.save();
        if (saved) break;
        // Only a busy store is worth another try. With three attempts, the third busy answer is
        // returned as the error.
        if (saved.error() != StoreError::busy || attempt == busyAttempts)
            return {std::unexpected(BankImportError::of(saved.error())), {}, {}};
    }
    return {summary, {}, context.handOver(BankTransaction::staticKind)};
}

WrittenImport importElsewhere(const std::function<PreparedImport()>& prepare, const QString& account,
    const QString& storePath, const std::atomic_bool& cancelled)
{
    // Shared by all calls, from whichever thread. It is not recursive: a `prepare` that itself
    // called importElsewhere would wait for ever.
    static QMutex oneAtATime;
    const QMutexLocker locker(&oneAtATime);
    // `prepare` runs here, inside the lock, so it must do the reading of the store itself rather
    // than return a result made earlier. The flag is not passed to it: cancelling takes effect in
    // saveElsewhere, once preparing is over.
    return saveElsewhere(prepare(), account, storePath, cancelled);
}

} // namespace BankStatementImport

} // namespace tavolin
