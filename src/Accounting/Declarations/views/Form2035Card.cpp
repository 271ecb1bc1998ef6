/*
 * Lays out the 2035 figures of one chosen year on a card and exports them. The constructor,
 * setYear and setFigures first settle the data, the year and the list of years, then hand a
 * summary to showSummary, which alone rebuilds the body under the title. What it drew stays in
 * m_summary, m_rowTexts and m_warnings, so the help PDF prints the figures on screen, while the
 * two journal exports start again from m_data. A sum that fails takes the table's place as a
 * message; an export that fails is sent out through exportFailed.
 */
#include "Accounting/Declarations/views/Form2035Card.h"

#include "Accounting/Declarations/DeclarationExports.h"
#include "Accounting/Declarations/DeclarationReports.h"
#include "Accounting/Declarations/Form2035CardModel.h"
#include "Accounting/Declarations/views/DeadlineRow.h"
#include "Accounting/Declarations/views/DeclarationCards.h"
#include "Accounting/views/RegisterControls.h"
#include "Documents/views/PDFExportSheet.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Model/Company.h"
#include "Shell/ExportCenter.h"
#include "UI/ButtonStyles.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// Rounds to the euro first and scales back to cents, because formattedEuros takes cents: 123456
// becomes 1235, then 123500, shown as 1235 euros.
QString wholeEuros(qint64 cents)
{
    return formattedEuros(roundedDivision(cents, 100).value_or(0) * 100, AppLanguage::current().locale());
}

// Plain text keeps Qt from reading a label that contains markup characters as rich text.
QLabel* plain(const QString& text, qreal size, QFont::Weight weight, const QColor& color, QWidget* parent)
{
    QLabel* label = makeLabel(text, size, weight, color, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The box code on a pale red capsule; an empty capsule keeps the column when a row has none.
QLabel* boxCode(const std::optional<QString>& code, QWidget* parent)
{
    // The monospace font is set again on the finished label because plain gives it the ordinary
    // style font. The fixed width below applies with or without a code, so the labels of column 2
    // start at the same place.
    QFont font = styleFont(10.5, QFont::Bold);
    font.setFamilies({QStringLiteral("Noto Sans Mono"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::Monospace);
    QLabel* label = plain(code.value_or(QString()), 10.5, QFont::Bold, Palette::red(), parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedWidth(40);
    if (code) {
        const QColor wash = withOpacity(Palette::red(), 0.12);
        label->setStyleSheet(
            QStringLiteral("QLabel { background: rgba(%1,%2,%3,%4); border-radius: 8px; padding: 1px 0; }")
                .arg(wash.red())
                .arg(wash.green())
                .arg(wash.blue())
                .arg(wash.alphaF()));
    }
    return label;
}

} // namespace

Form2035Card::Form2035Card(const Company& company, const RealAccountsData& data, QWidget* parent,
    std::optional<Instant> now, std::optional<Form2035CardModel::Opening> opening)
    : QWidget(parent)
    , m_company(company)
    , m_data(data)
    , m_now(now.value_or(Instant::now()))
    , m_year(Form2035CardModel::defaultYear(m_now, Calendar::current()))
{
    // Without a ready-made opening the same one is worked out here from the data, so both paths go
    // on with a year, its list of years and its summary.
    if (!opening) opening = Form2035CardModel::opening(m_data, m_now, Calendar::current());
    m_year = opening->year;
    m_years = opening->years;
    auto* exporter = new QPushButton(
        QIcon(symbolPixmap(QStringLiteral("square.and.arrow.up.fill"), Qt::white, 14, 2)), L("Exporter"));
    exporter->setObjectName(QStringLiteral("form2035Export"));
    PremiumButtonStyle::apply(exporter, Palette::red(), true, false);
    exporter->setCursor(Qt::PointingHandCursor);
    auto* menu = new QMenu(exporter);
    menu->addAction(MenuItem{
        L("Aide à la 2035 en PDF…"), QStringLiteral("doc.richtext.fill"), Palette::red(), [this] {
            exportHelpPDF();
        }}.makeAction(menu));
    menu->addSeparator();
    menu->addAction(MenuItem{
        L("Livre-journal en PDF…"), QStringLiteral("book.pages.fill"), Palette::indigo(), [this] {
            exportJournalPDF();
        }}.makeAction(menu));
    menu->addAction(MenuItem{
        L("Livre-journal en CSV (tableur)…"), QStringLiteral("tablecells.fill"), Palette::green(), [this] {
            exportJournalCSV();
        }}.makeAction(menu));
    connect(exporter, &QPushButton::clicked, this,
        [exporter, menu] { menu->popup(exporter->mapToGlobal(QPoint(0, exporter->height()))); });
    // The frame creates the title, selector and body that showSummary writes to, so it has to come
    // before the first layout at the end of the constructor.
    const YearCardFrame frame = makeYearCardFrame(this, Form2035CardModel::title(m_year),
        QStringLiteral("doc.text.fill"), Palette::red(), m_year, m_years, {exporter});
    m_title = frame.title;
    m_selector = frame.selector;
    m_body = frame.body;
    m_body->setSpacing(10);
    connect(m_selector, &YearSelector::yearChanged, this, &Form2035Card::setYear);
    showSummary(opening->summary);
}

void Form2035Card::setYear(int year)
{
    // Stops a repeated choice, and also ends the loop if setYears below makes the selector report
    // the year again: m_year is already the new one by then.
    if (year == m_year) return;
    m_year = year;
    // When the change came from the selector it already shows the year; only a call from code has
    // to move it.
    if (m_selector->year() != year) m_selector->setYears(year, m_years);
    showSummary(Form2035::summary(m_data, m_year, Calendar::current()));
}

void Form2035Card::setFigures(const RealAccountsData& data, const Form2035CardModel::Opening& opening)
{
    // Replaced before anything else, since the summary of a year other than the opening's is
    // worked out from m_data below.
    m_data = data;
    if (opening.years != m_years) {
        m_years = opening.years;
        m_selector->setYears(m_year, m_years);
    }
    // The opening's summary serves only if it is for the year on screen. With an opening on 2025
    // while the user is looking at 2024, the 2024 summary is worked out from the new data and the
    // card stays on 2024.
    showSummary(
        opening.year == m_year ? opening.summary : Form2035::summary(m_data, m_year, Calendar::current()));
}

void Form2035Card::showSummary(const std::expected<Form2035::Summary, MoneyError>& summary)
{
    // Equal figures leave the widgets alone. m_laidOut is needed for the first call: a default
    // m_summary holds an empty Summary, which could equal the first one given and leave the body
    // blank.
    if (m_laidOut && summary == m_summary) return;
    m_laidOut = true;
    const Calendar calendar = Calendar::current();
    m_summary = summary;
    m_title->setText(Form2035CardModel::title(m_year));
    clearYearCardBody(m_body);
    QWidget* host = m_body->parentWidget();
    const bool dark = isDarkAppearance(this);
    m_body->addWidget(declarationNote(Form2035CardModel::fillingNote(m_company.vatFranchise()), host));

    // The deadline flag, row texts and warnings are reset before the early return below, so the
    // accessors never report rows of the previous figures when the new ones fail. The deadline
    // comes first and therefore stays visible beside an error.
    m_showsDeadline = false;
    if (const auto deadline = Form2035::returnDeadline(m_year, calendar)) {
        m_body->addWidget(new DeadlineRow(*deadline, Form2035::title(m_year),
            Form2035CardModel::deadlineDetails(), Palette::red(), host, m_now));
        m_showsDeadline = true;
    }
    m_rowTexts.clear();
    m_warnings.clear();
    // Brings two failures into one test: a summary that could not be made, and lines that could
    // not be derived from it.
    const auto entries = m_summary ? Form2035::entries(*m_summary) : std::unexpected(m_summary.error());
    if (!entries) {
        // Figures that cannot be added up are not shown: the card says so in their place.
        m_body->addWidget(declarationNote(message(entries.error()), host));
        return;
    }

    auto* tableCard = new PremiumCard(12, std::nullopt, host);
    auto* grid = new QGridLayout(tableCard);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    grid->setColumnMinimumWidth(0, 34);
    grid->setColumnStretch(2, 1);
    QList<Form2035::Entry> rows = *entries;
    // Counted before the closing rows are appended, so dividers follow the annex's lines, the last
    // one included, but not the closing rows.
    const int dividedRows = int(rows.size());
    rows << Form2035CardModel::closingRows(*m_summary);
    // Runs ahead of i because a divider takes a grid row of its own. With 3 entries and 2 closing
    // rows, the texts land on grid rows 0, 2, 4, 6 and 7.
    int gridRow = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const Form2035::Entry& entry = rows[i];
        const QString number = entry.number ? L("l. %1").arg(*entry.number) : QString();
        QLabel* numberLabel = plain(number, 11, QFont::Normal, Palette::secondary(dark), tableCard);
        QLabel* label = plain(entry.label, 12.5, entry.isTotal ? QFont::DemiBold : QFont::Normal,
            entry.isDetail ? Palette::secondary(dark) : Palette::primary(dark), tableCard);
        label->setWordWrap(true);
        if (entry.isDetail) label->setIndent(12);
        const QString amount = wholeEuros(entry.amountCents);
        QLabel* amountLabel = plain(
            amount, 12.5, entry.isTotal ? QFont::Bold : QFont::Medium, Palette::primary(dark), tableCard);
        amountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Reserves the amount's full width plus 8 pixels, so the stretching label column wraps
        // instead of squeezing the figure.
        amountLabel->setMinimumWidth(amountLabel->sizeHint().width() + 8);
        // The row height comes from these margins, as the grid's vertical spacing is 0 to keep
        // dividers tight against the rows.
        for (QLabel* cell : {numberLabel, label, amountLabel})
            cell->setContentsMargins(0, 5, 0, 5);
        grid->addWidget(numberLabel, gridRow, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(boxCode(entry.code, tableCard), gridRow, 1, Qt::AlignVCenter);
        grid->addWidget(label, gridRow, 2);
        grid->addWidget(amountLabel, gridRow, 3);
        ++gridRow;
        // Missing parts stay as empty strings, so a row keeps its four fields even without a
        // number or a box.
        m_rowTexts << QStringList{number, entry.code.value_or(QString()), entry.label, amount}.join(
            QStringLiteral(" | "));
        if (i < dividedRows) {
            auto* divider = new QFrame(tableCard);
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: rgba(128,128,128,0.25);"));
            grid->addWidget(divider, gridRow++, 0, 1, 4);
        }
    }
    m_body->addWidget(tableCard);

    m_warnings = Form2035CardModel::warnings(*m_summary, calendar);
    for (const QString& warning : m_warnings) {
        auto* line = new QWidget(host);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        auto* symbol = new QLabel(line);
        symbol->setPixmap(symbolPixmap(
            QStringLiteral("exclamationmark.triangle.fill"), Palette::orange(), 13, devicePixelRatioF()));
        row->addWidget(symbol, 0, Qt::AlignTop);
        QLabel* text = plain(warning, 11.5, QFont::Normal, Palette::orange(), line);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        m_body->addWidget(line);
    }
    m_body->addWidget(declarationNote(Form2035CardModel::closingNote(), host));
}

void Form2035Card::exportHelpPDF()
{
    // The help PDF needs a valid summary. Its MoneyError is turned into a RenderError so that both
    // failures share one type and one exit below.
    const auto made = m_summary ? DeclarationExports::form2035HelpPDF(m_company, *m_summary)
                                : std::unexpected(RenderError::amountOverflow);
    if (!made) {
        Q_EMIT exportFailed(message(made.error()));
        return;
    }
    PDFExportSheet::present(window(), made);
}

void Form2035Card::exportJournalPDF()
{
    // Works from m_data and the chosen year, not from m_summary, so it does not depend on the
    // table having been shown.
    const auto made = DeclarationExports::cashJournalPDF(m_company, m_data, m_year);
    if (!made) {
        Q_EMIT exportFailed(message(made.error()));
        return;
    }
    PDFExportSheet::present(window(), made);
}

void Form2035Card::exportJournalCSV()
{
    // Stays in force until the function returns, which covers the journal lines, the CSV and the
    // file name alike.
    const AppLanguage::Override french(AppLanguage::french);
    const auto lines = CashJournal::lines(m_data, m_year, Calendar::current());
    if (!lines) {
        Q_EMIT exportFailed(message(lines.error()));
        return;
    }
    const QByteArray bytes = DeclarationReports::cashJournalCSV(*lines);
    ExportCenter::exportData(
        bytes, DeclarationReports::cashJournalFileName(m_year, QStringLiteral("csv")), QStringLiteral("csv"));
}

} // namespace tavolin
