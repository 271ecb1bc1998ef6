/*
 * Adds up one year of cash-basis books into the figures of the 2035 and turns them into ordered
 * rows. summary() goes through expenses, assets and receipts, using lineOf() to choose each
 * expense's line, and fills a Summary whose methods work out the totals from its fields when
 * called. entries() then reads fields and totals in form order. lineTable is what the order, codes
 * and groups of the expense lines rest on. The filing deadlines stand apart and come from the rule
 * table.
 */
#include "Accounting/Declarations/Form2035.h"

#include "Foundation/Localization.h"
#include "Foundation/Rules.h"

#include <algorithm>

namespace tavolin::Form2035 {

namespace {

// `code` is null for a line with no letters of its own, and `group` is set when the line counts in
// a subtotal. The two are independent: dues has both its own code and a group.
struct LineInfo {
    Line line;
    const char* code;
    std::optional<Group> group;
};

// Declaration order.
const LineInfo lineTable[]{
    {Line::purchases, "BA", std::nullopt},
    {Line::vat, "BD", std::nullopt},
    {Line::cet, "JY", std::nullopt},
    {Line::otherTaxes, "BS", std::nullopt},
    {Line::csg, "BV", std::nullopt},
    {Line::rent, "BF", std::nullopt},
    {Line::rental, "BG", std::nullopt},
    {Line::maintenance, nullptr, Group::externalServices},
    {Line::temporaryStaff, nullptr, Group::externalServices},
    {Line::smallTools, nullptr, Group::externalServices},
    {Line::energy, nullptr, Group::externalServices},
    {Line::fees, nullptr, Group::externalServices},
    {Line::insurance, nullptr, Group::externalServices},
    {Line::vehicle, nullptr, Group::transport},
    {Line::travel, nullptr, Group::transport},
    {Line::social, "BK", std::nullopt},
    {Line::reception, nullptr, Group::management},
    {Line::office, nullptr, Group::management},
    {Line::legalCosts, nullptr, Group::management},
    {Line::dues, "BY", Group::management},
    {Line::otherManagement, nullptr, Group::management},
    {Line::financial, "BN", std::nullopt},
    {Line::losses, "BP", std::nullopt},
};

// Each Line has a row today. A new one needs its row too, or the fallback would quietly give it
// the code and group of purchases.
const LineInfo& info(Line line)
{
    for (const LineInfo& row : lineTable)
        if (row.line == line) return row;
    return lineTable[0];
}

// The professional part of an amount, rounded half away from zero.
qint64 professionalPart(qint64 amountCents, qint64 shareBP)
{
    // A share outside 0 to 10000 is brought back to the nearer bound. For 10050 cents at 8000 the
    // result is 8040.
    return shareOfAmount(amountCents, std::clamp<qint64>(shareBP, 0, 10000)).value_or(0);
}

} // namespace

QList<Line> allLines()
{
    QList<Line> all;
    for (const LineInfo& row : lineTable)
        all.append(row.line);
    return all;
}

// Searches the table instead of casting, so a number without a line gives none rather than an
// invalid Line.
std::optional<Line> lineFromNumber(int number)
{
    for (const LineInfo& row : lineTable)
        if (int(row.line) == number) return row.line;
    return std::nullopt;
}

// The switch has no default, which lets the compiler warn when a new Line lacks a label. The empty
// text at the end is reached only by a value outside the enum.
QString label(Line line)
{
    switch (line) {
    case Line::purchases:
        return L("Achats");
    case Line::vat:
        return L("Taxe sur la valeur ajoutée");
    case Line::cet:
        return L("Contribution économique territoriale");
    case Line::otherTaxes:
        return L("Autres impôts");
    case Line::csg:
        return L("Contribution sociale généralisée déductible");
    case Line::rent:
        return L("Loyer et charges locatives");
    case Line::rental:
        return L("Location de matériel et de mobilier");
    case Line::maintenance:
        return L("Entretien et réparations");
    case Line::temporaryStaff:
        return L("Personnel intérimaire");
    case Line::smallTools:
        return L("Petit outillage");
    case Line::energy:
        return L("Chauffage, eau, gaz, électricité");
    case Line::fees:
        return L("Honoraires ne constituant pas des rétrocessions");
    case Line::insurance:
        return L("Primes d'assurances");
    case Line::vehicle:
        return L("Frais de véhicules");
    case Line::travel:
        return L("Autres frais de déplacements");
    case Line::social:
        return L("Charges sociales personnelles");
    case Line::reception:
        return L("Frais de réception, de représentation et de congrès");
    case Line::office:
        return L("Fournitures de bureau, frais de documentation, de correspondance et de téléphone");
    case Line::legalCosts:
        return L("Frais d'actes et de contentieux");
    case Line::dues:
        return L("Cotisations syndicales et professionnelles");
    case Line::otherManagement:
        return L("Autres frais divers de gestion");
    case Line::financial:
        return L("Frais financiers");
    case Line::losses:
        return L("Pertes diverses");
    }
    return {};
}

std::optional<QString> code(Line line)
{
    const char* text = info(line).code;
    if (!text) return std::nullopt;
    return QString::fromLatin1(text);
}

std::optional<Group> group(Line line)
{
    return info(line).group;
}

// Several categories may share a line, so a line's amount cannot be traced back to one category.
// summary() therefore keeps the three social amounts in fields of their own.
std::optional<Line> lineOf(ExpenseCategory category)
{
    using C = ExpenseCategory;
    switch (category) {
    case C::purchases:
        return Line::purchases;
    case C::cfe:
        return Line::cet;
    // Expenses filed under plain taxes join the other taxes here, and summary() also counts them
    // in toClassifyCount.
    case C::taxes:
    case C::otherTaxes:
        return Line::otherTaxes;
    case C::csg:
        return Line::csg;
    case C::rent:
        return Line::rent;
    case C::equipmentRental:
        return Line::rental;
    case C::maintenance:
        return Line::maintenance;
    case C::software:
    case C::hardware:
    case C::smallEquipment:
        return Line::smallTools;
    case C::energy:
        return Line::energy;
    case C::fees:
        return Line::fees;
    case C::insurance:
        return Line::insurance;
    case C::vehicle:
        return Line::vehicle;
    case C::travel:
        return Line::travel;
    case C::socialMandatory:
    case C::socialMadelin:
    case C::socialRetirementPlan:
        return Line::social;
    case C::meals:
    case C::reception:
        return Line::reception;
    case C::telecom:
    case C::office:
        return Line::office;
    case C::legalCosts:
        return Line::legalCosts;
    case C::professionalDues:
        return Line::dues;
    case C::subscriptions:
    case C::hosting:
    case C::training:
    case C::bank:
    case C::marketing:
    case C::other:
        return Line::otherManagement;
    case C::financialCharges:
        return Line::financial;
    case C::vatPayment:
        return std::nullopt; // a payment of VAT to the treasury is no expense of the return
    }
    // Reached only by a value outside the enum; its money still lands on a line instead of
    // dropping out of the total.
    return Line::otherManagement;
}

QString label(Group group)
{
    switch (group) {
    case Group::externalServices:
        return L("Travaux, fournitures et services extérieurs");
    case Group::transport:
        return L("Transport et déplacements");
    case Group::management:
        return L("Frais divers de gestion");
    }
    return {};
}

QString code(Group group)
{
    switch (group) {
    case Group::externalServices:
        return QStringLiteral("BH");
    case Group::transport:
        return QStringLiteral("BJ");
    case Group::management:
        return QStringLiteral("BM");
    }
    return {};
}

// An empty group never equals `which`, so ungrouped lines are left out. The result keeps table
// order, and entries() relies on its last element to place the subtotal.
QList<Line> lines(Group which)
{
    QList<Line> found;
    for (const LineInfo& row : lineTable)
        if (row.group == which) found.append(row.line);
    return found;
}

// The call is qualified because the member map `lines` hides the function of that name. Members
// without an expense count as 0 through line().
qint64 Summary::groupTotal(Group which) const
{
    qint64 sum = 0;
    for (Line member : Form2035::lines(which))
        sum += line(member);
    return sum;
}

// Iterates over the map's values. Group subtotals are not stored in it, so a grouped line is
// counted once. Depreciation is not included; it comes in at line45().
qint64 Summary::totalExpenses() const
{
    qint64 sum = 0;
    for (qint64 amount : lines)
        sum += amount;
    return sum;
}

// Only a surplus counts here, as a shortfall goes to line45(). With receipts of 100000, expenses
// of 60000 and 5000 added back, the result is 40000 + 5000 = 45000.
qint64 Summary::line38() const
{
    return std::max<qint64>(0, receiptsCents - totalExpenses()) + shortTermGainsCents + reintegrationCents;
}

// The mirror of line38(): only a shortfall counts. With receipts of 100000, expenses of 120000 and
// depreciation of 10000, the result is 20000 + 10000 = 30000.
qint64 Summary::line45() const
{
    return std::max<qint64>(0, totalExpenses() - receiptsCents) + depreciationCents + shortTermLossesCents;
}

// At most one of profit() and deficit() is above zero, and both are 0 when the two lines are
// equal. Lines of 45000 and 10000 give a profit of 35000 and no deficit.
qint64 Summary::profit() const
{
    return std::max<qint64>(0, line38() - line45());
}

qint64 Summary::deficit() const
{
    return std::max<qint64>(0, line45() - line38());
}

// The code and label tell apart rows that have no number, such as the group totals. The label is a
// localized text, so an id should not be compared across languages.
QString Entry::id() const
{
    return (number ? QString::number(*number) : QString()) + u'-' + code.value_or(QString()) + u'-' + label;
}

// An expense or receipt belongs to the year its own date falls in. Amounts stay in cents; rounding
// to euros is left to the help table.
Summary summary(const RealAccountsData& data, int year, const Calendar& calendar)
{
    Summary made;
    made.year = year;
    const DateInterval span = DateInterval::year(year, calendar);
    for (const RealExpense& expense : data.expenses) {
        if (!span.contains(expense.date)) continue;
        // The count and the two flags are set before the skip below, so a vehicle held as a fixed
        // asset still sets hasVehicle.
        if (expense.category == ExpenseCategory::taxes) ++made.toClassifyCount;
        made.hasVehicle = made.hasVehicle || expense.category == ExpenseCategory::vehicle;
        made.hasMeals = made.hasMeals || expense.category == ExpenseCategory::meals;
        const auto line = lineOf(expense.category);
        // A fixed asset is deducted through its annuities further down; adding its price here as
        // well would deduct it twice.
        if (expense.isFixedAsset || !line) continue;
        const qint64 net = expense.amountCents - expense.vatCents;
        // The whole amount goes to its line; the personal share is added back below the expenses.
        made.lines[*line] += net;
        // The personal share is the remainder, not a second rounding, so both shares add up
        // exactly to the net. An expense of 12000 with 2000 of VAT at 8000 puts 10000 on its line,
        // 2000 here and 1600 in the VAT on purchases, which leaves 8000 deducted.
        made.reintegrationCents += net - professionalPart(net, expense.professionalShareBP);
        made.vatOnPurchasesCents += professionalPart(expense.vatCents, expense.professionalShareBP);
        // These three amounts are already in the social line. They only feed its detail rows and
        // must not be added to a total.
        if (expense.category == ExpenseCategory::socialMandatory) made.socialMandatoryCents += net;
        if (expense.category == ExpenseCategory::socialMadelin) made.socialMadelinCents += net;
        if (expense.category == ExpenseCategory::socialRetirementPlan) made.socialRetirementCents += net;
    }
    for (const Depreciation::Asset& asset : data.assets) {
        // Same scheme as for expenses: the full annuity is deducted and its non-deductible part
        // added back. An annuity of 100000 with 80000 deductible adds 20000 back. The loop stops
        // at the first annuity of the year.
        for (const Depreciation::Annuity& annuity : Depreciation::annuities(asset, calendar)) {
            if (annuity.year != year) continue;
            made.depreciationCents += annuity.amountCents;
            made.reintegrationCents += annuity.amountCents - annuity.deductibleCents;
            break;
        }
        if (const auto disposal = Depreciation::disposal(asset, calendar);
            disposal && disposal->year == year) {
            // Losses are kept as a positive figure, since line45() adds them: a result of -5000
            // raises the losses by 5000.
            if (disposal->shortTermCents >= 0)
                made.shortTermGainsCents += disposal->shortTermCents;
            else
                made.shortTermLossesCents -= disposal->shortTermCents;
            made.longTermGainsCents += disposal->longTermCents;
        }
        // An asset counts at full cost from the year it enters service through the year it is
        // disposed of. In service in 2023 and sold in 2025, it counts for 2023, 2024 and 2025, but
        // not for 2026.
        const bool inServiceByYear = calendar.day(asset.inService).year() <= year;
        const bool heldInYear = !asset.disposalDate || calendar.day(*asset.disposalDate).year() >= year;
        if (inServiceByYear && heldInYear) made.fixedAssetsCents += asset.costCents;
    }
    for (const RealReceipt& receipt : data.receipts) {
        if (!span.contains(receipt.date)) continue;
        qint64 vat = 0;
        for (const VATPart& part : receipt.vat)
            vat += part.vatCents;
        // The client's money paid beyond what was owed is no receipt of the profession.
        made.receiptsCents += receipt.netCents();
        made.vatOnReceiptsCents += vat;
    }
    return made;
}

// Builds the rows in form order. The receipts and the main totals are always present, while the
// other rows appear only when they hold an amount.
QList<Entry> entries(const Summary& summary)
{
    QList<Entry> rows;
    const auto add = [&rows](std::optional<int> number, const char* code, const QString& label, qint64 amount,
                         bool isDetail = false, bool isTotal = false) {
        rows.append(Entry{number, code ? std::optional<QString>(QString::fromLatin1(code)) : std::nullopt,
            label, amount, isDetail, isTotal});
    };
    // A Summary keeps a single receipts figure, so these three rows show the same amount.
    add(1, "AA", L("Recettes encaissées y compris les remboursements de frais"), summary.receiptsCents);
    add(4, "AD", L("Montant net des recettes"), summary.receiptsCents);
    add(7, "AG", L("Total des recettes"), summary.receiptsCents, false, true);
    for (const LineInfo& row : lineTable) {
        const qint64 amount = summary.line(row.line);
        // The subtotal is tested at the group's last member even when that member is zero: with
        // only maintenance filled in, the "BH" total is added on reaching insurance. Splitting a
        // group's lines in lineTable would push its subtotal behind foreign rows.
        if (row.group) {
            if (amount != 0) add(int(row.line), row.code, label(row.line), amount, true);
            const QList<Line> members = lines(*row.group);
            const qint64 total = summary.groupTotal(*row.group);
            if (members.last() == row.line && total != 0)
                rows.append(
                    Entry{std::nullopt, code(*row.group), L("Total : %1").arg(label(*row.group)), total});
            continue;
        }
        if (amount == 0) continue;
        add(int(row.line), row.code, label(row.line), amount);
        // The detail rows must follow the social line directly, as "dont" refers to the row above.
        // Each is flagged as a detail because its amount is already counted there.
        if (row.line != Line::social) continue;
        if (summary.socialMandatoryCents != 0)
            add(std::nullopt, "BT", L("dont obligatoires"), summary.socialMandatoryCents, true);
        if (summary.socialMadelinCents != 0)
            add(std::nullopt, "BZ", L("dont cotisations facultatives Madelin"), summary.socialMadelinCents,
                true);
        if (summary.socialRetirementCents != 0)
            add(std::nullopt, "BU", L("dont facultatives aux nouveaux plans d'épargne retraite"),
                summary.socialRetirementCents, true);
    }
    const qint64 expenses = summary.totalExpenses();
    add(33, "BR", L("Total des dépenses (lignes 8 à 32)"), expenses, false, true);
    // Rows 34 and 39 repeat the surplus and shortfall computed inside line38() and line45(), so a
    // change to one must be made in the other. When receipts equal expenses, neither row appears.
    if (summary.receiptsCents - expenses > 0)
        add(34, "CA", L("Excédent (ligne 7 – ligne 33)"), summary.receiptsCents - expenses);
    if (summary.shortTermGainsCents > 0)
        add(35, "CB", L("Plus-values à court terme"), summary.shortTermGainsCents);
    if (summary.reintegrationCents > 0)
        add(36, "CC",
            L("Divers à réintégrer (part personnelle des dépenses et amortissements à usage mixte)"),
            summary.reintegrationCents);
    add(38, "CE", L("Total (lignes 34 à 37)"), summary.line38(), false, true);
    if (expenses - summary.receiptsCents > 0)
        add(39, "CF", L("Insuffisance (ligne 33 – ligne 7)"), expenses - summary.receiptsCents);
    if (summary.depreciationCents > 0)
        add(41, "CH", L("Dotation aux amortissements"), summary.depreciationCents);
    if (summary.shortTermLossesCents > 0)
        add(42, "CK", L("Moins-values à court terme"), summary.shortTermLossesCents);
    add(45, "CN", L("Total (lignes 39 à 44)"), summary.line45(), false, true);
    // Exactly one closing row is added. A balanced year takes the second branch and shows a profit
    // of 0.
    if (summary.deficit() != 0)
        add(47, "CR", L("Déficit (ligne 45 – ligne 38)"), summary.deficit(), false, true);
    else
        add(46, "CP", L("Bénéfice (ligne 38 – ligne 45)"), summary.profit(), false, true);
    return rows;
}

std::optional<Instant> returnDeadline(int incomeYear, const Calendar& calendar)
{
    const auto& table = Rules::form2035Deadlines();
    const auto found = table.constFind(incomeYear);
    if (found == table.constEnd()) return std::nullopt;
    return calendar.startOfDay(*found);
}

// `from` is moved back to the start of its day, so at 15:00 on a deadline's own day that deadline
// is still found. `through` needs no such step, as any time on the last day is at or after its
// start. Nothing is sorted here: the order is that of the rule table.
QList<Deadline> deadlines(const Instant& from, const Instant& through, const Calendar& calendar)
{
    QList<Deadline> found;
    const Instant start = calendar.startOfDay(from);
    const auto& table = Rules::form2035Deadlines();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const Instant date = calendar.startOfDay(it.value());
        if (start <= date && date <= through) found.append(Deadline{date, it.key()});
    }
    return found;
}

QString title(int year)
{
    return L("Déclaration 2035 des revenus %1").arg(QString::number(year));
}

} // namespace tavolin::Form2035
