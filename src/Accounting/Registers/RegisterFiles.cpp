/*
 * Writes the receipts and expenses registers as CSV bytes and as tables with a totals row. The CSV
 * builders turn entries into rows of plain text and pass them down through ledgerCSVData and
 * ledgerCSVText to appendField, the one place where quoting happens. The table builders fill a
 * ReportTable directly, and their total is the step that can fail. FrenchLabels and DayTexts live
 * for one builder call and spare repeated lookups of labels and days.
 */
#include "Accounting/Registers/RegisterFiles.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Try.h"

namespace tavolin::Registers {

namespace {

// A field a;b comes out as "a;b", and 5" pipe as "5"" pipe". A field without special characters is
// appended as it is, so an empty one adds nothing between its separators.
void appendField(QString& text, const QString& field)
{
    const bool quoted
        = field.contains(u';') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r');
    if (!quoted) {
        text += field;
        return;
    }
    text += u'"';
    for (const QChar c : field) {
        if (c == u'"') text += u'"';
        text += c;
    }
    text += u'"';
}

// The separator goes before each field but the first, so none trails; an empty list gives a bare
// line end.
void appendLine(QString& text, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) text += u';';
        appendField(text, fields[i]);
    }
    text += QStringLiteral("\r\n");
}

// The titles stand in the order in which receiptsCSV fills its cells; a column moved or added here
// has to move there too.
const QStringList& receiptsHeader()
{
    static const QStringList header{QStringLiteral("Date"), QStringLiteral("Client"),
        QStringLiteral("Nature"), QStringLiteral("Facture"), QStringLiteral("Référence"),
        QStringLiteral("Mode de règlement"), QStringLiteral("Montant")};
    return header;
}

// Tied in the same way to the cells of expensesCSV.
const QStringList& expensesHeader()
{
    static const QStringList header{QStringLiteral("Date"), QStringLiteral("Fournisseur"),
        QStringLiteral("Objet"), QStringLiteral("Catégorie"), QStringLiteral("Mode de règlement"),
        QStringLiteral("Justificatif"), QStringLiteral("Montant")};
    return header;
}

QString attachmentCell(bool hasAttachment)
{
    return hasAttachment ? QStringLiteral("oui") : QStringLiteral("non");
}

// Rows come in date order: the day of the previous row serves again until a row leaves it, so that a
// year of rows converts each day once instead of each row.
class DayTexts {
public:
    // Only a reference is kept, so the calendar has to outlive this object.
    explicit DayTexts(const Calendar& calendar)
        : m_calendar(calendar)
    { }
    // The text serves for instants from m_start up to, but not including, m_end; an empty text
    // marks the first call. Rows out of date order still get the right day, at the cost of more
    // conversions. The reference shows another day after a later call, so callers copy it at once.
    const QString& of(const Instant& date)
    {
        if (m_text.isEmpty() || date < m_start || !(date < m_end)) {
            const QDate day = m_calendar.day(date);
            m_start = m_calendar.startOfDay(day);
            // Taken from the next calendar day, not by adding 24 hours, because a day on which the
            // clocks change is shorter or longer.
            m_end = m_calendar.startOfDay(day.addDays(1));
            m_text = csvDate(date, m_calendar);
        }
        return m_text;
    }

private:
    const Calendar& m_calendar;
    Instant m_start;
    Instant m_end;
    QString m_text;
};

// The labels are looked up once per file, not once per row.
struct FrenchLabels {
    // Held as a member so that the override lasts as long as the two caches, whose labels are
    // looked up on first use.
    AppLanguage::Override french{AppLanguage::french};
    QHash<int, QString> methods;
    QHash<int, QString> categories;

    const QString& of(PaymentMethod method)
    {
        // The reference points into the hash, and a later insertion may move its contents: copy
        // the text before asking for another method.
        auto found = methods.find(int(method));
        if (found == methods.end()) found = methods.insert(int(method), label(method));
        return *found;
    }
    const QString& of(ExpenseCategory category)
    {
        auto found = categories.find(int(category));
        if (found == categories.end()) found = categories.insert(int(category), label(category));
        return *found;
    }
};

} // namespace

QString ledgerCSVText(const QStringList& header, const QList<QStringList>& rows)
{
    QString text;
    // An estimate of 96 characters a line, header included, to avoid repeated growth; longer texts
    // still fit, as the string grows when needed.
    text.reserve((rows.size() + 1) * 96);
    appendLine(text, header);
    for (const QStringList& row : rows)
        appendLine(text, row);
    return text;
}

QByteArray ledgerCSVData(const QStringList& header, const QList<QStringList>& rows)
{
    return QByteArray("\xEF\xBB\xBF") + ledgerCSVText(header, rows).toUtf8();
}

QString csvDate(const Instant& date, const Calendar& calendar)
{
    const QDate day = calendar.day(date);
    // Ten slashes to begin with: digits written at 0, 3 and 6 leave those at 2 and 5 as
    // separators.
    QString text(10, u'/');
    // Fills from the last digit back, with leading zeros: put(3, 3, 2) writes 3 at index 4, then 0
    // at index 3. Digits beyond the given width would be lost, and a negative value would not give
    // digits.
    const auto put = [&text](qsizetype at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i) {
            text[at + i] = QChar(u'0' + value % 10);
            value /= 10;
        }
    };
    put(0, day.day(), 2);
    put(3, day.month(), 2);
    // Such a year does not suit the four places of put, so it is written at its own length after
    // the day and month, as in 05/03/12025.
    if (day.year() < 0 || day.year() > 9999) return text.left(6) + QString::number(day.year());
    put(6, day.year(), 4);
    return text;
}

QString csvAmount(qint64 cents)
{
    // Built by hand: this runs for every row of a year's register.
    const bool negative = cents < 0;
    // Negated as an unsigned number, because the smallest qint64 has no positive counterpart and
    // negating it as signed would overflow.
    const quint64 magnitude = negative ? 0 - quint64(cents) : quint64(cents);
    QString text = QString::number(magnitude / 100);
    text += u',';
    // The sign is put back at the end, from `negative`: -5 cents gives 0 and 05, hence -0,05,
    // where the whole part alone would have lost the minus.
    const quint64 fraction = magnitude % 100;
    text += QChar(u'0' + int(fraction / 10));
    text += QChar(u'0' + int(fraction % 10));
    return negative ? u'-' + text : text;
}

QString tableAmount(qint64 cents)
{
    static const QLocale french(QStringLiteral("fr_FR"));
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), french);
}

QByteArray receiptsCSV(const QList<ReceiptEntry>& entries, const Calendar& calendar)
{
    FrenchLabels labels;
    DayTexts days(calendar);
    QList<QStringList> rows;
    rows.reserve(entries.size());
    for (const ReceiptEntry& entry : entries) {
        // The order follows receiptsHeader. The day and label references are copied into the row
        // here, before the next entry can change what they point to.
        rows.append({days.of(entry.date), entry.payer, entry.nature, entry.invoiceNumber, entry.reference,
            labels.of(entry.method), csvAmount(entry.amountCents)});
    }
    return ledgerCSVData(receiptsHeader(), rows);
}

QByteArray expensesCSV(const QList<ExpenseEntry>& entries, const Calendar& calendar)
{
    FrenchLabels labels;
    DayTexts days(calendar);
    QList<QStringList> rows;
    rows.reserve(entries.size());
    for (const ExpenseEntry& entry : entries) {
        rows.append({days.of(entry.date), entry.supplier, entry.label, labels.of(entry.category),
            labels.of(entry.method), attachmentCell(entry.hasAttachment), csvAmount(entry.amountCents)});
    }
    return ledgerCSVData(expensesHeader(), rows);
}

std::expected<ReportTable, MoneyError> receiptsReportTable(const QList<ReceiptEntry>& entries,
    const QString& title, const QString& subtitle, const Calendar& calendar)
{
    FrenchLabels labels;
    ReportTable table;
    table.title = title;
    table.subtitle = subtitle;
    // The six fractions add up to 1, and the columns are in the order of the cells appended below.
    table.columns = {{QStringLiteral("Date"), 0.11, false}, {QStringLiteral("Client"), 0.20, false},
        {QStringLiteral("Nature"), 0.30, false}, {QStringLiteral("Pièce"), 0.12, false},
        {QStringLiteral("Mode"), 0.12, false}, {QStringLiteral("Montant"), 0.15, true}};
    for (const ReceiptEntry& entry : entries) {
        // One column serves for both identifiers: the invoice number when there is one, otherwise
        // the reference. The CSV keeps them apart.
        table.rows.append({csvDate(entry.date, calendar), entry.payer, entry.nature,
            entry.invoiceNumber.isEmpty() ? entry.reference : entry.invoiceNumber, labels.of(entry.method),
            tableAmount(entry.amountCents)});
    }
    qint64 total = 0;
    // Adds the entries' cents, not the formatted cells. On failure the caller gets the error alone
    // and the rows already built are dropped.
    TRY_ASSIGN(total, amountTotal(entries));
    // The empty cells keep the sum under the amount column.
    table.totals = QStringList{
        QStringLiteral("Total"), QString(), QString(), QString(), QString(), tableAmount(total)};
    return table;
}

// Gives the same seven cells as a row of expensesReportTable, so a change of columns concerns
// both. With no FrenchLabels here, it sets the language override itself for the two label lookups.
QStringList tableRow(const ExpenseEntry& entry, const Calendar& calendar)
{
    AppLanguage::Override french(AppLanguage::french);
    return {csvDate(entry.date, calendar), entry.supplier, entry.label, label(entry.category),
        label(entry.method), attachmentCell(entry.hasAttachment), tableAmount(entry.amountCents)};
}

std::expected<ReportTable, MoneyError> expensesReportTable(const QList<ExpenseEntry>& entries,
    const QString& title, const QString& subtitle, const Calendar& calendar)
{
    FrenchLabels labels;
    ReportTable table;
    table.title = title;
    table.subtitle = subtitle;
    // Seven fractions that again add up to 1; tableRow follows this order too.
    table.columns = {{QStringLiteral("Date"), 0.11, false}, {QStringLiteral("Fournisseur"), 0.20, false},
        {QStringLiteral("Objet"), 0.25, false}, {QStringLiteral("Catégorie"), 0.17, false},
        {QStringLiteral("Mode"), 0.10, false}, {QStringLiteral("Justif."), 0.06, false},
        {QStringLiteral("Montant"), 0.11, true}};
    for (const ExpenseEntry& entry : entries) {
        table.rows.append({csvDate(entry.date, calendar), entry.supplier, entry.label,
            labels.of(entry.category), labels.of(entry.method), attachmentCell(entry.hasAttachment),
            tableAmount(entry.amountCents)});
    }
    qint64 total = 0;
    TRY_ASSIGN(total, amountTotal(entries));
    table.totals = QStringList{
        QStringLiteral("Total"), QString(), QString(), QString(), QString(), QString(), tableAmount(total)};
    return table;
}

} // namespace tavolin::Registers
