/*
 * Edits one line of a document through fields that write to a shared model. A change made in a
 * field goes through edit(), which stores the whole line back at m_row, then refreshes the amount
 * and the unit from the model. The discount takes a longer way: commitDiscount() reads each
 * keystroke and may refuse it, and showStoredDiscount() ends the entry. arrange() places the same
 * fields in a row or in stacked lines, by the room the environment reports, and paintEvent() draws
 * the frames beneath them.
 */
#include "Documents/views/LineEditorRow.h"

#include "Documents/Editor/DiscountEntry.h"
#include "Documents/Editor/EditorLines.h"
#include "Documents/Editor/EditorLinesModel.h"
#include "Documents/Engine/UnitWords.h"
#include "Foundation/Localization.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/GrowingTextField.h"
#include "UI/KeyboardAccess.h"
#include "UI/LayoutHelpers.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/SoftShadow.h"
#include "UI/SymbolIcon.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr qreal baseFontSize = 12.5;
constexpr qreal detailsFontSize = 11.5;
constexpr qreal stackedDetailsFontSize = 12;

// The fields' rounded frames are painted by the row under them, from a picture kept per look: a style
// sheet of each field's own made every row match and polish a dozen widgets again, and paint through
// the style sheet's rules.
constexpr qreal fieldRadius = 10;
// The room around a field's text inside its frame, which gives the field its height.
constexpr QMargins fieldTextMargins(9, 5, 9, 5);

SurfaceLook fieldLook(bool refused)
{
    SurfaceLook look;
    look.radius = fieldRadius;
    look.fill = withOpacity(Palette::indigo(), 0.04);
    look.border = refused ? Palette::red() : withOpacity(Palette::indigo(), 0.16);
    look.borderWidth = refused ? 2 : 1;
    return look;
}

// Returns the field it was given, so a call can wrap the `new` that makes it. The field's own
// frame and fill are removed because they would cover the frame the row paints beneath.
template <typename Field> Field* styled(Field* field, int width = 0)
{
    field->setFont(styleFont(baseFontSize));
    field->setFrame(false);
    field->setTextMargins(fieldTextMargins);
    clearFieldBackground(field);
    if (width > 0) field->setFixedWidth(width);
    return field;
}

// A width of 0 lets the field take what its row gives it.
void fitWidth(QWidget* widget, int width)
{
    if (width > 0) {
        widget->setFixedWidth(width);
        return;
    }
    // setFixedWidth() pins both the minimum and the maximum, so a field fixed in one arrangement
    // needs both released in the other, or it would keep its old width.
    widget->setMinimumWidth(0);
    widget->setMaximumWidth(QWIDGETSIZE_MAX);
}

} // namespace

// `row` is an index into the model's lines and must name an existing one whenever a field is
// edited, since at() has no fallback. `remove` must hold a function, as calling an empty one
// throws.
LineEditorRow::LineEditorRow(EditorLinesModel* model, qsizetype row, bool vatEnabled,
    const QString& currencyCode, AppLanguage documentLanguage, std::function<void()> remove, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_row(row)
    , m_currency(currencyCode)
    , m_language(documentLanguage)
    , m_vatEnabled(vatEnabled)
{
    const DocumentLine& line = model->lines().at(row);
    // The line's numbers are typed and shown as the document prints them, beside its totals; the
    // captions and hints speak the interface language.
    const QLocale& locale = documentLanguage.locale();

    m_designation = new QWidget(this);
    auto* designation = new QVBoxLayout(m_designation);
    designation->setContentsMargins(0, 0, 0, 0);
    designation->setSpacing(4);
    // Every field is made in its place: a widget moved into the row afterwards resolves its style,
    // font and palette again.
    m_label = styled(new QLineEdit(line.label, m_designation));
    m_label->setPlaceholderText(L("Désignation"));
    m_label->setFont(styleFont(baseFontSize, QFont::DemiBold));
    m_details = new GrowingTextField(line.details, L("Détail (facultatif)"), 1, 3, true, m_designation);
    m_details->setFont(styleFont(detailsFontSize));
    m_details->setTextColor(Palette::secondary());
    designation->addWidget(m_label);
    designation->addWidget(m_details);

    m_quantity = styled(new QuantityField(line.quantityMilli, this));
    m_quantity->setNumberLocale(locale);
    m_unit = styled(new QLineEdit(localizedUnit(line.unit, line.quantityMilli, documentLanguage), this));
    m_unit->setPlaceholderText(L("unité"));
    m_unit->installEventFilter(this);
    m_price = styled(new AmountField(plainAmountText(0, locale), line.unitPriceCents, this));
    m_price->setNumberLocale(locale);
    m_discount = styled(
        new QLineEdit(DiscountEntry::text(line.discountBP, locale), this), EditorLineLayout::discountWidth);
    m_discount->setPlaceholderText(QStringLiteral("0"));
    m_discount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_discount->installEventFilter(this);
    m_discountBeforeEntry = line.discountBP;

    if (vatEnabled) {
        QList<PremiumPicker::Option> options;
        for (qint64 rate : EditorLines::vatRateOptions())
            options.append({rate, percentText(rate, locale)});
        m_vat = new PremiumPicker(
            line.vatRateBP, percentText(line.vatRateBP, locale), true, std::nullopt, options, this);
        // `locale` is captured by copy: in the constructor it is a reference, which this handler
        // may outlive.
        connect(m_vat, &PremiumPicker::selectionChanged, this, [this, locale](const QVariant& value) {
            const qint64 rate = value.toLongLong();
            m_vat->setLabel(percentText(rate, locale));
            edit([rate](DocumentLine& edited) { edited.vatRateBP = rate; });
        });
    }

    m_amount = new QLabel(this);
    m_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // As tall as a field, so that the amount, centred in its own height, stands level with the
    // fields' text when both are aligned at the top.
    m_amount->setMinimumHeight(m_label->sizeHint().height());

    auto* removeButton = new QToolButton(this);
    removeButton->setAutoRaise(true);
    removeButton->setIcon(QIcon(symbolPixmap(
        QStringLiteral("trash.circle.fill"), withOpacity(Palette::red(), 0.8), 18, devicePixelRatioF())));
    removeButton->setIconSize(QSize(18, 18));
    removeButton->setMinimumHeight(m_label->sizeHint().height());
    removeButton->setToolTip(L("Supprimer la ligne"));
    removeButton->setCursor(Qt::PointingHandCursor);
    removeButton->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    connect(removeButton, &QToolButton::clicked, this, [remove] { remove(); });
    m_remove = removeButton;

    // A line edit emits textEdited for the user's typing and not for setText(), so what
    // showPrintedUnit() and showStoredDiscount() write into their fields doesn't come back as an
    // edit.
    connect(m_label, &QLineEdit::textEdited, this,
        [this](const QString& text) { edit([&](DocumentLine& edited) { edited.label = text; }); });
    connect(m_details, &GrowingTextField::edited, this,
        [this](const QString& text) { edit([&](DocumentLine& edited) { edited.details = text; }); });
    connect(m_unit, &QLineEdit::textEdited, this,
        [this](const QString& text) { edit([&](DocumentLine& edited) { edited.unit = text; }); });
    connect(m_quantity, &QuantityField::valueEdited, this,
        [this](qint64 milli) { edit([&](DocumentLine& edited) { edited.quantityMilli = milli; }); });
    connect(m_price, &AmountField::valueEdited, this,
        [this](qint64 cents) { edit([&](DocumentLine& edited) { edited.unitPriceCents = cents; }); });
    connect(m_discount, &QLineEdit::textEdited, this, &LineEditorRow::commitDiscount);
    connect(m_discount, &QLineEdit::editingFinished, this, &LineEditorRow::showStoredDiscount);

    // Each field is named by its column's head, which a screen reader does not see above it (the
    // quantity's written out).
    nameField(m_quantity, L("Quantité"));
    // The designation column holds two fields and its head names the label, so the details get a
    // name of their own.
    nameField(m_details, L("Détail"));
    for (const EditorLineLayout::Column& column : EditorLineLayout::columns(vatEnabled)) {
        QWidget* field
            = column.slot == EditorLineLayout::Slot::designation ? m_label : slotWidget(column.slot);
        if (field && field != m_amount) nameField(field, column.head);
    }
    removeButton->setAccessibleName(L("Supprimer la ligne"));

    // A row made in its place is arranged once, for the room it has there.
    arrange(EditorLineLayout::stacks(Environment::isNarrow(this), Environment::isCompact()));
    refreshAmount();
}

// The designation's widget is the container of both label and details. The result may be null, and
// the callers skip such a slot.
QWidget* LineEditorRow::slotWidget(EditorLineLayout::Slot slot) const
{
    using EditorLineLayout::Slot;
    switch (slot) {
    case Slot::designation:
        return m_designation;
    case Slot::quantity:
        return m_quantity;
    case Slot::unit:
        return m_unit;
    case Slot::price:
        return m_price;
    case Slot::discount:
        return m_discount;
    case Slot::vat:
        return m_vat;
    case Slot::amount:
        return m_amount;
    case Slot::remove:
        return m_remove;
    }
    return nullptr;
}

bool LineEditorRow::event(QEvent* event)
{
    // Narrowness is asked of the row's surroundings, so a new parent can change it just as a
    // change event can. The layout is rebuilt only when the answer differs from the present
    // arrangement.
    if (event->type() == Environment::changeEventType() || event->type() == QEvent::ParentChange) {
        const bool stacked = EditorLineLayout::stacks(Environment::isNarrow(this), Environment::isCompact());
        if (stacked != m_stacked) arrange(stacked);
    }
    return QWidget::event(event);
}

// The old layout has to go before another is made, because a widget holds one layout at a time.
// Deleting it leaves the fields alone: they belong to their parent widgets, not to the layout.
void LineEditorRow::arrange(bool stacked)
{
    m_stacked = stacked;
    // The fields stay; only the layout holding them and the captions are made anew.
    delete layout();
    // Later: the change of width that asked for this arrangement is still being told to every child.
    for (QWidget* caption : std::as_const(m_captions)) {
        // Hidden at once, since the deletion waits for the event loop and the old captions would
        // show among the new ones.
        caption->hide();
        caption->deleteLater();
    }
    m_captions.clear();
    if (stacked)
        arrangeStacked();
    else
        arrangeRow();
    updateGeometry();
}

// Widens the fixed columns to fit their heads. A 60 px column whose head measures 70 px, with no
// inset, becomes 72; one of 100 px stays as it is. A column without a fixed width stretches and is
// left alone. The line's values play no part, so rows with the same VAT setting get the same
// widths and line up.
QList<EditorLineLayout::Column> LineEditorRow::columns(bool vatEnabled)
{
    QList<EditorLineLayout::Column> list = EditorLineLayout::columns(vatEnabled);
    const QFontMetrics metrics(styleFont(headFontSize, QFont::DemiBold));
    for (EditorLineLayout::Column& column : list) {
        if (column.width <= 0 || column.head.isEmpty()) continue;
        const int needed
            = metrics.horizontalAdvance(column.head) + (headOverField(column.slot) ? textInset : 0) + 2;
        column.width = std::max(column.width, needed);
    }
    return list;
}

bool LineEditorRow::headOverField(EditorLineLayout::Slot slot)
{
    return slot != EditorLineLayout::Slot::amount && slot != EditorLineLayout::Slot::remove;
}

void LineEditorRow::arrangeRow()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(EditorLineLayout::inset, 0, EditorLineLayout::inset, 0);
    layout->setSpacing(EditorLineLayout::spacing);
    // Set again at each arrangement, because arrangeStacked() gives the same widgets other sizes.
    m_details->setFont(styleFont(detailsFontSize));
    m_amount->setFont(styleFont(baseFontSize, QFont::DemiBold));
    for (const auto& column : columns(m_vatEnabled)) {
        QWidget* widget = slotWidget(column.slot);
        if (!widget) continue;
        fitWidth(widget, column.width);
        // A column without a width takes the stretch. Aligned at the top, the other fields stay
        // level with the label while the details grow beneath it.
        layout->addWidget(widget, column.width > 0 ? 0 : 1, Qt::AlignTop);
    }
}

void LineEditorRow::arrangeStacked()
{
    using EditorLineLayout::Slot;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_details->setFont(styleFont(stackedDetailsFontSize));
    m_amount->setFont(styleFont(14, QFont::Bold));
    const auto rows = EditorLineLayout::stackedRows(m_vatEnabled);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        auto* line = new QHBoxLayout;
        line->setSpacing(EditorLineLayout::spacing);
        const bool first = index == 0;
        for (const auto& cell : rows[index]) {
            QWidget* widget = slotWidget(cell.slot);
            if (!widget) continue;
            // The free room goes before the amount, which pushes it to the right.
            if (cell.slot == Slot::amount) line->addStretch(1);
            // Only the discount keeps its width; the other fields share the row.
            fitWidth(widget, cell.slot == Slot::discount ? EditorLineLayout::discountWidth : 0);
            if (cell.caption.isEmpty()) {
                const bool grows = cell.slot == Slot::designation;
                line->addWidget(widget, grows ? 1 : 0, first ? Qt::AlignTop : Qt::AlignVCenter);
                continue;
            }
            auto* captioned = new QVBoxLayout;
            captioned->setSpacing(3);
            auto* caption = new QLabel(cell.caption, this);
            caption->setFont(styleFont(11, QFont::DemiBold));
            setTextColor(caption, Palette::secondary());
            // A child made while the row is on screen stays hidden until it is shown. The list
            // lets the next arrange() remove it.
            caption->show();
            m_captions.append(caption);
            captioned->addWidget(caption);
            captioned->addWidget(widget);
            // Quantity, unit and price share the width evenly when they sit on one line; a
            // captioned cell of another slot gets no stretch.
            const bool shares
                = cell.slot == Slot::quantity || cell.slot == Slot::unit || cell.slot == Slot::price;
            line->addLayout(captioned, shares ? 1 : 0);
        }
        column->addLayout(line);
    }
}

void LineEditorRow::refreshAmount()
{
    m_amount->setText(EditorLines::lineAmountText(m_model->lines().at(m_row), m_currency, m_language));
}

void LineEditorRow::edit(const std::function<void(DocumentLine&)>& change)
{
    // A copy, changed and stored whole: starting from the model's present line keeps the values
    // that `change` doesn't touch. The two refreshes follow setLine() because they read the line
    // back from the model.
    DocumentLine line = m_model->lines().at(m_row);
    change(line);
    m_model->setLine(m_row, line);
    refreshAmount();
    showPrintedUnit();
}

void LineEditorRow::showPrintedUnit()
{
    // Rewriting the unit while it is being typed would disturb the entry, so that waits until the
    // focus leaves. Edits of other fields come through here too, since the printed form depends on
    // the quantity.
    if (m_unit->hasFocus()) return;
    const DocumentLine& line = m_model->lines().at(m_row);
    const QString printed = localizedUnit(line.unit, line.quantityMilli, m_language);
    if (m_unit->text() != printed) m_unit->setText(printed);
}

// With 500 stored before the entry, typing "1" then "15" stores 100 and 1500; "150" is refused and
// 500 is stored again. Deleting the last digit makes it 1500 once more and clears the refusal.
void LineEditorRow::commitDiscount(const QString& text)
{
    const auto read = DiscountEntry::read(text, m_language.locale());
    if (!read) {
        // A refused entry changes nothing: the line goes back to the discount it had before this
        // entry began (a digit typed on the way, "15" of "150", is not kept), and the field says why.
        const qint64 before = m_discountBeforeEntry;
        edit([before](DocumentLine& edited) { edited.discountBP = before; });
        setDiscountRefused(true, message(read.error()));
        return;
    }
    setDiscountRefused(false, {});
    const qint64 basisPoints = *read;
    edit([basisPoints](DocumentLine& edited) { edited.discountBP = basisPoints; });
}

void LineEditorRow::showStoredDiscount()
{
    // Return ends an entry without moving the focus, so no FocusIn marks the start of the next
    // one; the value to fall back to is therefore taken here.
    m_discountBeforeEntry = m_model->lines().at(m_row).discountBP;
    const QString stored = DiscountEntry::text(m_model->lines().at(m_row).discountBP, m_language.locale());
    // Leaving the field can bring two calls, from eventFilter() and from editingFinished. The
    // second finds the stored text already shown and changes nothing.
    if (m_discount->text() != stored) m_discount->setText(stored);
    setDiscountRefused(false, {});
}

void LineEditorRow::setDiscountRefused(bool refused, const QString& text)
{
    // This is called at each keystroke in the discount, so nothing is repainted or announced
    // unless the state changes or a refusal gives another reason.
    if (refused == m_discountRefused && (!refused || m_discount->toolTip() == text)) return;
    m_discountRefused = refused;
    // The red frame is drawn by the row, not by the field, so it is the row that must repaint.
    update();
    m_discount->setToolTip(text);
    Q_EMIT discountMessage(text);
}

void LineEditorRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (QWidget* field :
        {static_cast<QWidget*>(m_label), static_cast<QWidget*>(m_quantity), static_cast<QWidget*>(m_unit),
            static_cast<QWidget*>(m_price), static_cast<QWidget*>(m_discount)}) {
        if (field->isHidden()) continue;
        // The label sits inside the designation's container, so its own position is relative to
        // that. With the container at (100, 0) and the label at (0, 0) in it, mapTo() gives (100,
        // 0), where the frame belongs.
        paintSurfaceLook(painter, QRectF(field->mapTo(this, QPoint()), field->size()),
            fieldLook(field == m_discount && m_discountRefused));
    }
}

// Watches the discount and the unit, on which the constructor installed it. The events are passed
// on, so the fields still handle them.
bool LineEditorRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_discount && event->type() == QEvent::FocusIn)
        m_discountBeforeEntry = m_model->lines().at(m_row).discountBP;
    if (watched == m_discount && event->type() == QEvent::FocusOut) showStoredDiscount();
    // The focus has already moved when FocusOut is delivered, so showPrintedUnit() gets past its
    // own focus check.
    if (watched == m_unit && event->type() == QEvent::FocusOut) showPrintedUnit();
    return QWidget::eventFilter(watched, event);
}

} // namespace tavolin
