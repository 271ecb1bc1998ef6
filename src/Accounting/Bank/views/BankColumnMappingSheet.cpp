/*
 * Lets the user say which row of a table holds the titles and which columns hold the date, the
 * label and the amounts, then hands the answer to a callback. The choices live in the member
 * fields, not in the widgets: rebuildForm() replaces the whole form from those fields when the
 * title row or the debit and credit arrangement changes. Picking a column is lighter, as it writes
 * one field and updates that picker's caption. Saving passes the zero-based title row and the
 * mapping on, then accepts the dialog.
 */
#include "Accounting/Bank/views/BankColumnMappingSheet.h"

#include "Foundation/Localization.h"
#include "UI/CircleIconButton.h"
#include "UI/EditorToolbar.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr QSize sheetSize(560, 460);
constexpr int inset = 22;

// A row of the form whose caption names its field for a screen reader.
void addCaptionedRow(QFormLayout& form, QLabel* caption, QWidget* field)
{
    tieCaption(caption, field);
    form.addRow(caption, field);
}

// A row's cells as shown: bounded as labels are, since the file may hold a cell of megabytes.
CSVRow shownCells(const CSVRow& row)
{
    CSVRow shown;
    shown.reserve(row.size());
    for (const QString& cell : row)
        shown.append(BankStatementParser::boundedLabel(cell));
    return shown;
}
} // namespace

ColumnMappingSheet::ColumnMappingSheet(
    const CSVTable& rows, std::function<void(int, const BankColumnMapping&)> done, QWidget* parent)
    : QDialog(parent)
    , m_rows(rows)
    , m_done(std::move(done))
{
    QVBoxLayout* column = sheetColumn(this, sheetSize);
    m_toolbar = new EditorToolbar;
    connect(m_toolbar, &EditorToolbar::saveRequested, this, &ColumnMappingSheet::save);
    connect(m_toolbar, &EditorToolbar::closeRequested, this, &QDialog::reject);
    column->addWidget(
        new PremiumHeader(L("Colonnes du relevé"), L("En-tête non reconnu : indiquez les colonnes"),
            QStringLiteral("tablecells.fill"), Palette::indigo(), {m_toolbar}));
    auto* body = new QWidget;
    m_form = new QVBoxLayout(body);
    m_form->setContentsMargins(inset, 8, inset, inset);
    column->addWidget(body, 1);
    // Needs m_toolbar and m_form, both made above: it sets the state of the save button and fills
    // the layout.
    rebuildForm();
}

int ColumnMappingSheet::highestHeaderRow() const
{
    // The last index allowed as title row, bounded by the search depth and by the table. An empty
    // table would give -1, which is raised to 0, so the result can always serve as the upper end
    // of a range.
    return int(std::max<qsizetype>(
        0, std::min<qsizetype>(BankStatementParser::titleRowSearchDepth - 1, m_rows.size() - 1)));
}

CSVRow ColumnMappingSheet::titleCells() const
{
    // An empty result means there is nothing to map, be it an empty table or a title row without
    // cells; save() and the save button both rest on it.
    if (m_rows.isEmpty()) return {};
    return shownCells(m_rows.value(std::min<qsizetype>(m_headerRow, m_rows.size() - 1)));
}

QString ColumnMappingSheet::exampleText() const
{
    // The example is the row just under the titles. With five rows and a title row of index 4,
    // there is none.
    if (m_headerRow + 1 >= m_rows.size()) return {};
    return L("Exemple : %1").arg(shownCells(m_rows[m_headerRow + 1]).join(QStringLiteral(" | ")));
}

BankColumnMapping ColumnMappingSheet::mapping() const
{
    // Sets either the amount or the debit and credit pair, according to the checkbox. The unused
    // choice stays in its own field, so it is back when the user switches again.
    BankColumnMapping made;
    made.date = m_date;
    made.label = m_label;
    if (m_separateColumns) {
        made.debit = m_debit;
        made.credit = m_credit;
    } else {
        made.amount = m_amount;
    }
    return made;
}

void ColumnMappingSheet::setHeaderRow(int row)
{
    // Takes a zero-based row and brings it into range, so -1 becomes 0. The columns chosen so far
    // are kept, even if the new title row has other cells.
    m_headerRow = std::clamp(row, 0, highestHeaderRow());
    rebuildForm();
}

void ColumnMappingSheet::setSeparateColumns(bool separate)
{
    m_separateColumns = separate;
    rebuildForm();
}

void ColumnMappingSheet::setColumn(const QString& which, int column)
{
    // The same names serve as object names of the pickers. An unknown name changes nothing, and
    // the form is not rebuilt: the picker that calls this sets its own caption.
    if (which == u"date") m_date = column;
    if (which == u"label") m_label = column;
    if (which == u"amount") m_amount = column;
    if (which == u"debit") m_debit = column;
    if (which == u"credit") m_credit = column;
}

void ColumnMappingSheet::save()
{
    // The save button is disabled in this case, but save() is public and can be called without it.
    if (titleCells().isEmpty()) return;
    // Runs before the dialog is accepted, with the sheet still open. The function must not be
    // empty, since calling an empty std::function throws.
    m_done(m_headerRow, mapping());
    accept();
}

void ColumnMappingSheet::rebuildForm()
{
    retireItems(m_form);
    const CSVRow cells = titleCells();
    m_toolbar->saveButton()->setEnabled(!cells.isEmpty());

    auto* card = new PremiumCard(14);
    auto* form = new QFormLayout(card);
    form->setContentsMargins(16, 14, 16, 14);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(10);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* stepper = new QSpinBox;
    // The user counts rows from 1; only the first rows can hold the titles.
    stepper->setRange(1, highestHeaderRow() + 1);
    // Set before the signal is connected. Otherwise filling in the value would itself ask for a
    // rebuild, whose new stepper would ask for the next one.
    stepper->setValue(m_headerRow + 1);
    // Typing 12 reports 12 once the entry is finished. With tracking on, the first digit would
    // already rebuild the form and take the field away from the user.
    stepper->setKeyboardTracking(false);
    auto* stepperLabel
        = makeLabel(L("Ligne des titres : %1").arg(m_headerRow + 1), 13, QFont::Normal, Palette::primary());
    // The rebuild replaces the very stepper that is emitting, so it is queued until the signal has
    // returned. The value shown counts from 1, so 3 becomes index 2.
    connect(stepper, &QSpinBox::valueChanged, this, [this](int value) {
        QMetaObject::invokeMethod(
            this, [this, value] { setHeaderRow(value - 1); }, Qt::QueuedConnection);
    });
    stepper->setObjectName(QStringLiteral("headerRowStepper"));
    addCaptionedRow(*form, stepperLabel, stepper);

    QList<PremiumPicker::Option> options;
    for (qsizetype index = 0; index < cells.size(); ++index)
        options.append({int(index), QStringLiteral("%1. %2").arg(index + 1).arg(cells[index])});
    // Options and cells are captured by reference, which holds because the lambda is used only
    // within this function; the handler connected inside it outlives the call and so copies what
    // it needs.
    const auto picker = [this, &options, &cells](const QString& which, int value) {
        // A column outside the title row gets an empty caption: index 3 with three cells, whose
        // indices end at 2, shows nothing.
        const QString shown = value >= 0 && value < cells.size()
            ? QStringLiteral("%1. %2").arg(value + 1).arg(cells[value])
            : QString();
        auto* made = new PremiumPicker(value, shown, true, std::nullopt, options);
        made->setObjectName(which);
        connect(made, &PremiumPicker::selectionChanged, this, [this, made, which](const QVariant& chosen) {
            setColumn(which, chosen.toInt());
            for (const PremiumPicker::Option& option : made->options())
                if (option.value == chosen) made->setLabel(option.text);
        });
        return made;
    };
    addCaptionedRow(*form, makeLabel(L("Date"), 13, QFont::Normal, Palette::primary()),
        picker(QStringLiteral("date"), m_date));
    addCaptionedRow(*form, makeLabel(L("Libellé"), 13, QFont::Normal, Palette::primary()),
        picker(QStringLiteral("label"), m_label));
    auto* separate = new QCheckBox(L("Débit et crédit dans deux colonnes"));
    separate->setChecked(m_separateColumns);
    separate->setObjectName(QStringLiteral("separateColumns"));
    // Queued for the same reason as the stepper: the rebuild replaces this checkbox while it is
    // still emitting.
    connect(separate, &QCheckBox::toggled, this, [this](bool on) {
        QMetaObject::invokeMethod(
            this, [this, on] { setSeparateColumns(on); }, Qt::QueuedConnection);
    });
    form->addRow(separate);
    if (m_separateColumns) {
        addCaptionedRow(*form, makeLabel(L("Débit"), 13, QFont::Normal, Palette::primary()),
            picker(QStringLiteral("debit"), m_debit));
        addCaptionedRow(*form, makeLabel(L("Crédit"), 13, QFont::Normal, Palette::primary()),
            picker(QStringLiteral("credit"), m_credit));
    } else {
        addCaptionedRow(*form, makeLabel(L("Montant"), 13, QFont::Normal, Palette::primary()),
            picker(QStringLiteral("amount"), m_amount));
    }
    if (const QString example = exampleText(); !example.isEmpty()) {
        auto* line = makeWrappedLabel(example, 11, QFont::Normal, Palette::secondary());
        line->setObjectName(QStringLiteral("example"));
        form->addRow(line);
    }
    m_form->addWidget(card);
    m_form->addStretch(1);
}

} // namespace tavolin
