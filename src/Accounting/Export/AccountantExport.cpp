/*
 * Decides whether a company's fiscal year can be exported as a FEC, builds the file with its
 * French notice, and words the titles and the mail that go with it. Readiness separates blocking
 * messages, which stop the export, from warnings, which do not. Building applies the blocking
 * checks again, writes the bytes, validates those same bytes, and returns either the finished file
 * or the reasons for refusing it. The micro regime is turned away before any books are read. Texts
 * meant for the accountant are in French, while messages to the user go through the app's
 * localisation.
 */
#include "Accounting/Export/AccountantExport.h"

#include "Accounting/Books/ChartOfAccounts.h"
#include "Accounting/Books/Input.h"
#include "Accounting/Books/Run.h"
#include "Accounting/Export/ExportBooks.h"
#include "Accounting/Export/FEC.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/ClosureLedger.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Store/StoreError.h"
#include "Store/UnreadableRecords.h"

#include <QCoreApplication>
#include <QSet>

namespace tavolin::AccountantExport {

namespace {

// Applied separately to the sentences about unwritable fields and to the raw format issues, so a
// refusal by the format check holds at most 10 + 1 + 10 messages, the middle one being the
// heading.
constexpr int shownIssues = 10;

} // namespace

// Gives std::nullopt both when the records can be read and when the basis is micro, which has no
// FEC to protect. A check that itself fails is also a refusal, carrying the error instead of a
// record.
std::optional<BooksRefusal> unreadableRefusal(StoreContext& context, const Company& company)
{
    if (accountingBasis(company) == AccountingBasis::micro) return std::nullopt;
    const auto unreadable = Accounting::unreadableInput(context, company);
    if (!unreadable) return BooksRefusal{std::nullopt, unreadable.error()};
    // The outer level tells whether the check ran, the inner one whether it found an unreadable
    // record, hence the double dereference.
    if (*unreadable) return BooksRefusal{**unreadable};
    return std::nullopt;
}

namespace {

// The label with its first letter lowered: "Exercice 2024" reads "exercice 2024" inside a sentence.
QString lowerFirst(const QString& text)
{
    if (text.isEmpty()) return text;
    return text.left(1).toLower() + text.mid(1);
}

// The override lasts until the function returns, so the title is made in French even when the app
// runs in another language.
QString frenchLabel(const PackagePeriod& period, const Calendar& calendar)
{
    const AppLanguage::Override french(AppLanguage::french);
    return period.title(calendar, frenchLocale());
}

QString frenchYearLabel(const FiscalYear& year, const Calendar& calendar)
{
    const AppLanguage::Override french(AppLanguage::french);
    return year.label(calendar, frenchLocale());
}

// The first line with an auxiliary number stands for the entry's client or supplier. The pointer
// leads into entry.lines, so it must not outlive the entry; it is null when no line has such a
// number.
const Accounting::Line* partyLine(const Accounting::Entry& entry)
{
    for (const Accounting::Line& line : entry.lines)
        if (!line.auxNumber.isEmpty()) return &line;
    return nullptr;
}

// The piece as the user knows it: an invoice by its number, a receipt or an expense by its day and amount.
QString pieceName(const Accounting::Entry& entry, const Calendar& calendar)
{
    using Accounting::Origin;
    // Credit notes are told from invoices only by the start of the entry's label, so this prefix
    // must stay the same as the one the sale entries are labelled with.
    if (entry.origin.kind == Origin::sale)
        return (entry.label.startsWith(u"Avoir ") ? L("Avoir %1") : L("Facture %1")).arg(entry.pieceRef);
    // Adding up the debit side alone gives the piece's amount, since the credits balance it:
    // debits of 10000 and 2000 cents give 12000. If a sum overflows, the total stays as it was
    // before that line.
    qint64 total = 0;
    for (const Accounting::Line& line : entry.lines)
        total = checkedAdd(total, line.debitCents).value_or(total);
    const QString amount
        = NumberFormats::currencyText(total, QStringLiteral("EUR"), AppLanguage::current().locale());
    if (entry.origin.kind == Origin::receipt)
        return L("Recette du %1 (%2)").arg(numericDayText(calendar.day(entry.date)), amount);
    // Whatever is neither a sale nor a receipt is named as an expense, by the date of its piece
    // and not the date of the entry.
    return L("Dépense du %1 (%2)").arg(numericDayText(calendar.day(entry.pieceDate)), amount);
}

// The parts of one sentence for the user: the piece and the field fill its two places, and the
// change is added after it. Sentences with the same key are shown once.
struct Unwritable {
    QString key; // one sentence per client, supplier or account, else per piece and field
    QString piece;
    QString field;
    QString change;
};

// Translates a FEC zone into the field the user can edit. It gives std::nullopt when the zone
// matches no such field, and the issue is then reported only by its FEC text.
std::optional<Unwritable> unwritable(const Accounting::Entry& entry, const Accounting::Line& line,
    const QString& zone, const Calendar& calendar)
{
    using Accounting::Origin;
    // Receipts count as sales here: their party is a client, so the advice leads to the client's
    // record and not to an expense.
    const bool sale = entry.origin.kind == Origin::sale || entry.origin.kind == Origin::receipt;
    const Accounting::Line* party = partyLine(entry);
    // The label is cleaned first, so a name made only of characters the FEC drops counts as empty
    // although the user sees something in it.
    const bool partyUnwritable = party && FEC::cleaned(party->auxLabel).isEmpty();
    const bool partyZone = zone == u"CompAuxNum" || zone == u"CompAuxLib";
    // A purchase's entry label starts with its supplier, so an unwritable supplier empties it too.
    if ((partyZone || (zone == u"EcritureLib" && !sale)) && partyUnwritable) {
        const QString piece = pieceName(entry, calendar);
        if (sale)
            return Unwritable{u"client:" + party->auxNumber, piece, L("le nom du client"),
                L("Changez-le dans la fiche du client.")};
        // Keyed by supplier and not by piece, so ten expenses from one supplier give a single
        // sentence, naming the first of them.
        return Unwritable{
            u"fournisseur:" + party->auxNumber, piece, L("le fournisseur"), L("Changez-le dans la dépense.")};
    }
    if (zone == u"CompteLib")
        return Unwritable{u"compte:" + line.account.number, L("Compte %1").arg(line.account.number),
            L("l'intitulé du compte"), L("Changez-le dans le plan de comptes.")};
    // The zone is part of the key, so a receipt with both a bad reference and a bad description
    // gets two sentences, one for each correction.
    const QString key = entry.origin.id.toString() + zone;
    // An invoice issued by the company matches neither case below and falls through to
    // std::nullopt.
    if (zone == u"PieceRef") {
        if (entry.origin.kind == Origin::receipt)
            return Unwritable{key, pieceName(entry, calendar), L("la référence de la pièce"),
                L("Changez-la dans la recette.")};
        if (!sale)
            return Unwritable{key, pieceName(entry, calendar), L("le n° de la facture du fournisseur"),
                L("Changez-le dans la dépense.")};
    }
    if (zone == u"EcritureLib" && entry.origin.kind == Origin::receipt)
        return Unwritable{
            key, pieceName(entry, calendar), L("la nature de la recette"), L("Changez-la dans la recette.")};
    return std::nullopt;
}

} // namespace

// Turns format issues into sentences about the user's own pieces. The entries must be the ones the
// validated bytes were written from, in the same order, because an issue identifies its record
// only by line number.
QStringList unwritableTexts(
    const QList<Accounting::Entry>& entries, const QList<FEC::Issue>& issues, const Calendar& calendar)
{
    // The file's records in order: line k of the file (from 2) is the record k - 2.
    QList<std::pair<const Accounting::Entry*, const Accounting::Line*>> records;
    for (const Accounting::Entry& entry : entries)
        for (const Accounting::Line& line : entry.lines)
            records.append({&entry, &line});
    QStringList messages;
    QSet<QString> named;
    for (const FEC::Issue& issue : issues) {
        // Only an absent value can come from characters that were cleaned away; other kinds of
        // issue, and those without a line, are left to the raw list.
        if ((issue.kind != FEC::Issue::missing && issue.kind != FEC::Issue::pairedFields) || !issue.line)
            continue;
        const qint64 record = *issue.line - 2;
        if (record < 0 || record >= records.size()) continue;
        const auto [entry, line] = records[record];
        const auto found = unwritable(*entry, *line, issue.field, calendar);
        if (!found || named.contains(found->key)) continue;
        named.insert(found->key);
        // clang-format off
        const QString text = L("%1 : %2 ne contient que des caractères que le FEC ne peut pas écrire (emoji, caractères invisibles).");
        // clang-format on
        messages << text.arg(found->piece, found->field) + u' ' + found->change;
        // The limit counts sentences, not issues, so repeated issues about one client do not use
        // it up.
        if (messages.size() == shownIssues) break;
    }
    return messages;
}

// Removes whitespace only. Letters and punctuation stay in the result, so that hasValidSiren
// refuses them instead of silently dropping them.
QString sirenDigits(const QString& siren)
{
    QString kept;
    for (const QChar c : siren)
        if (!c.isSpace()) kept.append(c);
    return kept;
}

bool hasValidSiren(const QString& siren)
{
    const QString digits = sirenDigits(siren);
    // The comparison admits ASCII digits alone; the subtraction of u'0' below relies on that, as
    // digits of other scripts would give wrong values.
    if (digits.size() != 9
        || !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    // The last digit is a Luhn key: a mistyped SIREN would name the FEC after another company.
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        int digit = digits[i].unicode() - u'0';
        // With nine digits, the odd indexes are every second digit counted from the right, as Luhn
        // requires. For 123456782, the doubled digits 2, 4, 6, 8 become 4, 8, 3, 7; with 1, 3, 5,
        // 7, 2 the sum is 40, so it passes. Ending in 3 it would be 41 and fail.
        if (i % 2 == 1) digit = digit * 2 > 9 ? digit * 2 - 9 : digit * 2;
        sum += digit;
    }
    return sum % 10 == 0;
}

// Pass a null result when there are no books to judge: the checks on the company still run, and
// the warnings drawn from the books are left out.
Readiness blockingMessages(const Company& company, const Accounting::Result* result)
{
    Readiness readiness;
    if (!hasValidSiren(company.siren()))
        readiness.blocking <<
            // clang-format off
        L("SIREN absent ou invalide : indiquez les 9 chiffres du SIREN dans Entreprise (il donne son nom au FEC).")
            // clang-format on
            ;
    if (accountingBasis(company) == AccountingBasis::micro)
        readiness.blocking <<
            // clang-format off
        L("Au régime de la micro-entreprise, le livre des recettes et le registre des achats suffisent : l'export pour l'expert-comptable (FEC) concerne les sociétés et l'entrepreneur individuel au régime réel.")
            // clang-format on
            ;
    const QList<AccountOverride> overrides = company.accountOverrides();
    // Goes through the whole plan with the company's overrides applied, so a bad number blocks the
    // export even if no entry of the year uses that account.
    for (const AccountKey key : AccountKey::allCases()) {
        const Account account = key.account(overrides);
        if (!AccountNumber::isPlanNumber(account.number))
            readiness.blocking <<
                // clang-format off
        L("Compte « %1 » (%2) : ses trois premiers caractères doivent être des chiffres du plan comptable (art. A47 A-1 du LPF). Corrigez-le dans le plan de comptes.")
                    // clang-format on

                    .arg(account.number, key.label());
    }
    if (!result) return readiness;
    if (result->entries.isEmpty())
        readiness.warnings <<
            // clang-format off
        L("Aucune écriture sur cet exercice : le FEC ne contiendra que la ligne des noms de zones.")
            // clang-format on
            ;
    for (const auto& warning : result->warnings)
        readiness.warnings << warning.text();
    return readiness;
}

// Compares the last closed day with the year. For a calendar year 2024, a closure through 31
// December gives no message, one through 30 June gives the partial message, and one through 31
// December 2023, or no closure at all, gives the last message.
std::optional<QString> closureMessage(
    const Company& company, const FiscalYear& year, qsizetype provisionalEntries, const Calendar& calendar)
{
    const auto through = closureLedger(company, calendar).lastClosedThrough();
    if (through && *through >= year.end) return std::nullopt;
    const QString end = numericDayText(calendar.day(year.end));
    const QString count = QString::number(provisionalEntries);
    if (through && *through >= year.start)
        return
            // clang-format off
        L("Exercice clos jusqu'au %1 seulement : les %2 écriture(s) suivantes sont provisoires (modifiables). Clôturez jusqu'au %3 avant l'envoi définitif.")
                // clang-format on

                .arg(numericDayText(calendar.day(*through)), count, end);
    return
        // clang-format off
        L("Exercice pas encore clos : ses %1 écriture(s) sont provisoires (modifiables). Clôturez les comptes jusqu'au %2 (Déclarations › Clôture des comptes) avant l'envoi définitif.")
            // clang-format on

            .arg(count, end);
}

// The micro test comes first so that the books are not looked at for a regime whose export is
// blocked anyway.
Readiness readiness(
    const Company& company, const FiscalYear& year, const ExportBooks::Books& books, const Calendar& calendar)
{
    if (accountingBasis(company) == AccountingBasis::micro) return blockingMessages(company, nullptr);
    if (!books) {
        // Books made from part of the store would mislead: the refusal blocks the export.
        Readiness readiness = blockingMessages(company, nullptr);
        readiness.blocking << books.error().message();
        return readiness;
    }
    Readiness readiness = blockingMessages(company, &*books);
    // An unclosed year is only a warning: the export remains possible, with its entries announced
    // as provisional.
    if (auto text
        = closureMessage(company, year, Accounting::provisionalEntryCount(books->entries), calendar))
        readiness.warnings << *text;
    return readiness;
}

Readiness readiness(
    StoreContext& context, const Company& company, const FiscalYear& year, const Calendar& calendar)
{
    if (accountingBasis(company) == AccountingBasis::micro) return blockingMessages(company, nullptr);
    return readiness(company, year, *ExportBooks::of(context).booksNow(company, year, calendar), calendar);
}

// Does not depend on readiness having been called: the blocking checks run again here. Warnings do
// not stop it; those of the books go into the notice. The time and version are parameters, so the
// caller decides what the notice states.
std::expected<Built, NotReady> build(const Company& company, const Accounting::Result* result,
    const FiscalYear& year, const Calendar& calendar, const Instant& now, const QString& version)
{
    const AccountingBasis basis = accountingBasis(company);
    const Readiness ready = blockingMessages(company, result);
    if (!ready.blocking.isEmpty()) return std::unexpected(NotReady{ready.blocking});
    // A null result is treated as books without entries. The micro caller that passes null never
    // gets this far, since its regime is a blocking message.
    const Accounting::Result books = result ? *result : Accounting::Result{};

    const QByteArray data = FEC::bytes(books.entries, basis, calendar);
    // The check reads the finished bytes, not the entries, so it covers what the writing step
    // cleaned or left empty.
    const QList<FEC::Issue> issues = FEC::validate(data, basis, year, calendar);
    if (!issues.isEmpty()) {
        // What to change first, in the user's words; the file's lines after it.
        QStringList messages = unwritableTexts(books.entries, issues, calendar);
        messages << L("Le FEC produit ne passe pas le contrôle de son format :");
        for (qsizetype i = 0; i < issues.size() && i < shownIssues; ++i)
            messages << FEC::issueText(issues[i]);
        return std::unexpected(NotReady{messages});
    }

    Built built;
    built.fileName = FEC::fileName(company.siren(), year.end, calendar);
    built.data = data;
    built.result = books;
    // Set only after the last refusal, so that error messages keep the user's language while the
    // notice is written in French.
    const AppLanguage::Override french(AppLanguage::french);
    FEC::NoticeInput notice;
    notice.entries = books.entries;
    notice.warnings = books.warnings;
    notice.closures = books.closures;
    notice.legalName = legalName(company);
    notice.siren = sirenDigits(company.siren());
    notice.fiscalYear = year;
    notice.fileName = built.fileName;
    notice.basis = basis;
    notice.version = version;
    notice.writtenAt = now;
    built.description = FEC::notice(notice, calendar);
    return built;
}

std::expected<Built, NotReady> build(
    StoreContext& context, const Company& company, const FiscalYear& year, const Calendar& calendar)
{
    // Null books are enough here: the call returns the blocking message for the micro regime
    // without reading the store.
    if (accountingBasis(company) == AccountingBasis::micro)
        return build(
            company, nullptr, year, calendar, Instant::now(), QCoreApplication::applicationVersion());
    // The books the card showed, when the store has not changed since. Books are kept only once every
    // value of their records was read (from the file, else through the context, which refuses naming
    // the value): the file that leaves lacks none of them.
    const auto books = ExportBooks::of(context).booksNow(company, year, calendar);
    if (!*books) return std::unexpected(NotReady{{books->error().message()}});
    return build(company, &**books, year, calendar, Instant::now(), QCoreApplication::applicationVersion());
}

// The label is lowered because it stands mid-title, and its slashes become hyphens: "Exercice
// 2023/2024" would read "exercice 2023-2024".
QString title(const FiscalYear& year, const Calendar& calendar)
{
    return QStringLiteral("Tavolin – ") + lowerFirst(frenchYearLabel(year, calendar)).replace(u'/', u'-')
        + QStringLiteral(" – pour l'expert-comptable");
}

QString piecesTitle(const PackagePeriod& period, const Calendar& calendar)
{
    // A whole fiscal year takes the same title as the FEC export; other periods get the "pièces"
    // wording, with the label's capital kept.
    if (period.scope == PackageScope::fiscalYear) return title(period.span, calendar);
    return QStringLiteral("Tavolin – pièces – ") + frenchLabel(period, calendar).replace(u'/', u'-')
        + QStringLiteral(" – pour l'expert-comptable");
}

// Unlike the titles, the subject keeps any slash in the label.
QString mailSubject(const Company& company, const PackagePeriod& period, const Calendar& calendar)
{
    const QString label = frenchLabel(period, calendar);
    if (period.scope == PackageScope::fiscalYear)
        return legalName(company) + QStringLiteral(" – ") + lowerFirst(label)
            + QStringLiteral(" – FEC et pièces");
    return legalName(company) + QStringLiteral(" – pièces comptables – ") + label;
}

QString mailBody(const Company& company, const PackagePeriod& period, const Calendar& calendar)
{
    const QString label = frenchLabel(period, calendar);
    // The elided "de l'" fits only a label that begins with a vowel sound, as "exercice" does once
    // lowered. Other periods are quoted between guillemets, so the sentence needs no agreement
    // with them.
    const QString contents = period.scope == PackageScope::fiscalYear
        ? QStringLiteral("le fichier des écritures comptables (FEC) de l'") + lowerFirst(label)
            + QStringLiteral(
                " et sa description, la liste des pièces, les factures en PDF et les justificatifs des "
                "dépenses")
        : QStringLiteral("les pièces de la période « ") + label
            + QStringLiteral(
                " » : la liste des pièces, les factures en PDF et les justificatifs des dépenses");
    // The parts are joined with + and not with arg(), so a percent sign in the company's name is
    // kept as it is. The literals bypass L(), which keeps the mail in French whatever the app's
    // language.
    return QStringLiteral("Bonjour,\n\nVous trouverez ci-joint ") + contents + QStringLiteral(" de ")
        + legalName(company) + QStringLiteral(".\n\nCordialement,\n") + legalName(company);
}

} // namespace tavolin::AccountantExport
