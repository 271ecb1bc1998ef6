/*
 * Holds the common machinery of the office screens: guarded saving, styled symbol buttons, a
 * wrapping grid layout, a clickable area and the base sheet for editing one record. A sheet's
 * fields write straight into the live record, so saving only has to persist the context, and the
 * baseline captured when the sheet is shown decides whether there is anything to save. A subclass
 * fills the form column in its constructor and calls refresh after each write, which brings the
 * header and the save button up to date. Closing saves as well, while deletion goes through
 * saveChange so that a failed save brings the record back.
 */
#include "Office/views/OfficeViewSupport.h"

#include "Foundation/Localization.h"
#include "Model/Entity.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/AppearanceFollower.h"
#include "UI/DateField.h"
#include "UI/EditorToolbar.h"
#include "UI/IconChip.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/SymbolIcon.h"

#include <QDateEdit>
#include <QLayout>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tavolin {

namespace {
constexpr int formInset = 22;
constexpr int formSpacing = 14;
} // namespace

// The scope is opened before the change runs, so a rollback covers everything the change did to
// the context. The result tells the caller whether to go on: deleteRecord closes its sheet only on
// true.
bool saveChange(QWidget* view, StoreContext& context, const std::function<void()>& change)
{
    StoreContext::ChangeScope scope(context);
    change();
    const std::expected<void, StoreError> saved = context.save();
    if (saved) {
        scope.commit();
        return true;
    }
    // The undo comes before the report, so the record already has its former values when the
    // failure is shown.
    scope.rollback();
    reportSave(view, saved);
    return false;
}

QDateEdit* dayPicker(const QDate& day)
{
    auto* picker = new DateField(day);
    picker->setCalendarPopup(true);
    return picker;
}

QDateTimeEdit* momentPicker(const QDateTime& moment)
{
    auto* picker = new DateTimeField(moment);
    picker->setCalendarPopup(true);
    return picker;
}

QToolButton* symbolButton(const QString& symbol, const QColor& color, int size, const QString& help)
{
    return styleSymbolButton(new QToolButton, symbol, color, size, help);
}

QToolButton* styleSymbolButton(
    QToolButton* button, const QString& symbol, const QColor& color, int size, const QString& help)
{
    // A text tone depends on the light or dark appearance, so its icon is drawn again whenever
    // that changes; any other colour is drawn once.
    if (isTextTone(color))
        followAppearance(button, [button, symbol, color](bool dark) {
            button->setIcon(paletteSymbolImage(symbol, inAppearance(color, dark)));
        });
    else
        button->setIcon(paletteSymbolImage(symbol, color));
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    button->setToolTip(help);
    button->setAccessibleName(help);
    return button;
}

AdaptiveGrid::AdaptiveGrid(int minimumWidth, std::optional<int> maximumWidth, int spacing, QWidget* parent)
    : QLayout(parent)
    , m_minimumWidth(minimumWidth)
    , m_maximumWidth(maximumWidth)
    , m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

AdaptiveGrid::~AdaptiveGrid()
{
    // The layout owns its items but not the widgets they wrap: those belong to the parent widget
    // and are deleted with it.
    qDeleteAll(m_items);
}

void AdaptiveGrid::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem* AdaptiveGrid::takeAt(int index)
{
    // Qt empties a layout by calling takeAt(0) until it gets null, so an index out of range has to
    // return null. The caller owns the item it receives.
    if (index < 0 || index >= m_items.size()) return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

QList<QWidget*> AdaptiveGrid::items() const
{
    QList<QWidget*> widgets;
    for (QLayoutItem* item : m_items)
        if (QWidget* widget = item->widget()) widgets.append(widget);
    return widgets;
}

int AdaptiveGrid::columnCount(int width) const
{
    // Each column needs its minimum width plus a gap, except the last, which has no gap; adding
    // one spacing to the width evens this out. With a minimum of 200, spacing 12 and width 640,
    // 652 / 212 gives 3 columns. A width too narrow for one column still gives 1, which keeps
    // arrange from dividing by zero.
    return std::max(1, (width + m_spacing) / (m_minimumWidth + m_spacing));
}

int AdaptiveGrid::arrange(const QRect& rect, bool apply) const
{
    // An empty grid must stop here: with a maximum width the row count below would be 0 and then
    // be divided by, and the final height would be minus one spacing.
    if (m_items.isEmpty()) return 0;
    const int width = rect.width();
    // As many columns as fit, even when fewer items fill them: tiles keep one width across the page.
    // A grid of small centred cells balances its rows instead (ten and ten rather than nineteen and one).
    int columns = columnCount(width);
    if (m_maximumWidth) {
        // Both divisions round up. Twenty items where 19 columns fit need 2 rows, and 20 items
        // over 2 rows give 10 columns.
        const int rows = int((m_items.size() + columns - 1) / columns);
        columns = int((m_items.size() + rows - 1) / rows);
    }
    // The division rounds down, so a few pixels may stay free on the right: 640 wide with 3
    // columns and spacing 12 gives cells of 205 and leaves 1 pixel.
    int cellWidth = (width - (columns - 1) * m_spacing) / columns;
    if (m_maximumWidth) cellWidth = std::min(cellWidth, *m_maximumWidth);
    const int usedColumns = std::min<int>(columns, int(m_items.size()));
    const int rowWidth = usedColumns * cellWidth + (usedColumns - 1) * m_spacing;
    // Only a grid with a maximum width is centred, and as one block: a shorter last row starts at
    // the same left edge as the rows above it.
    const int left = rect.left() + (m_maximumWidth ? std::max(0, (width - rowWidth) / 2) : 0);
    int y = rect.top();
    for (qsizetype start = 0; start < m_items.size(); start += columns) {
        const qsizetype end = std::min<qsizetype>(start + columns, m_items.size());
        int rowHeight = 0;
        for (qsizetype i = start; i < end; ++i) {
            const QLayoutItem* item = m_items[i];
            const int height
                = item->hasHeightForWidth() ? item->heightForWidth(cellWidth) : item->sizeHint().height();
            // The row takes the height of its tallest cell, and no cell goes below its item's
            // minimum height.
            rowHeight = std::max({rowHeight, height, item->minimumSize().height()});
        }
        // Placing needs a second pass, because the row's height is known only once all its cells
        // have been measured.
        if (apply) {
            for (qsizetype i = start; i < end; ++i) {
                const int column = int(i - start);
                m_items[i]->setGeometry(
                    QRect(left + column * (cellWidth + m_spacing), y, cellWidth, rowHeight));
            }
        }
        y += rowHeight + m_spacing;
    }
    // The loop adds a spacing after the last row too, which is taken off here: two rows of 50 with
    // spacing 10 take 110, not 120.
    return y - m_spacing - rect.top();
}

int AdaptiveGrid::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // A dry run: nothing moves, and the rectangle's height may be 0 because arrange never reads
    // it.
    return arrange(QRect(0, 0, width - margins.left() - margins.right(), 0), false) + margins.top()
        + margins.bottom();
}

QSize AdaptiveGrid::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // The hint starts from the width the grid has now, so its height matches the columns shown;
    // before the first layout it falls back to one column of the minimum width.
    const int width = std::max(m_minimumWidth + margins.left() + margins.right(), geometry().width());
    return QSize(width, heightForWidth(width));
}

QSize AdaptiveGrid::minimumSize() const
{
    const QMargins margins = contentsMargins();
    // The minimum height is left at 0 because the real height depends on the width and comes from
    // heightForWidth.
    return QSize(
        std::min(m_minimumWidth, m_maximumWidth.value_or(m_minimumWidth)) + margins.left() + margins.right(),
        0);
}

void AdaptiveGrid::setGeometry(const QRect& rect)
{
    // The base class stores the rectangle first: contentsRect and the width read by sizeHint both
    // come from it.
    QLayout::setGeometry(rect);
    arrange(contentsRect(), true);
}

AreaButton::AreaButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

QSize AreaButton::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QAbstractButton::sizeHint();
}

QSize AreaButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QAbstractButton::minimumSizeHint();
}

// Only builds the frame. The title stays empty here because headerTitle and snapshot are pure
// virtual and can't be called before the subclass is constructed.
OfficeEditor::OfficeEditor(
    StoreContext& context, Entity& record, bool createdHere, const Frame& frame, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_record(record)
    , m_createdHere(createdHere)
    , m_deleteQuestion(frame.deleteQuestion)
{
    QVBoxLayout* root = sheetColumn(this, frame.size);
    m_toolbar = new EditorToolbar(frame.deleteHelp);
    connect(m_toolbar, &EditorToolbar::deleteRequested, this, &OfficeEditor::requestDelete);
    connect(m_toolbar, &EditorToolbar::saveRequested, this, &OfficeEditor::save);
    connect(m_toolbar, &EditorToolbar::closeRequested, this, &OfficeEditor::closeEditor);
    PremiumHeader::CustomChip chip;
    // Without a live icon the chip function stays empty and the header has just the frame's fixed
    // icon and colour.
    if (frame.liveIcon) {
        chip = [icon = frame.liveIcon, color = frame.liveColor](
                   qreal size) -> QWidget* { return new LiveChip(icon, color, size); };
    }
    m_header = new PremiumHeader(QString(), QString(), frame.icon, frame.color, {m_toolbar}, {}, chip);
    root->addWidget(m_header);
    auto* content = new QWidget;
    m_form = new QVBoxLayout(content);
    m_form->setContentsMargins(formInset, formInset, formInset, formInset);
    m_form->setSpacing(formSpacing);
    root->addWidget(content, 1);
}

bool OfficeEditor::canSave() const
{
    return m_baseline.isChanged(snapshot()) && isValid();
}

void OfficeEditor::refresh()
{
    const QString title = headerTitle();
    // This runs on every keystroke, so the labels are set only when their text really differs.
    if (m_header->titleLabel()->text() != title) m_header->setTitle(title);
    const QString subtitle = headerSubtitle();
    if (m_header->subtitleLabel()->text() != subtitle) m_header->setSubtitle(subtitle);
    if (QWidget* chip = m_header->chip()) chip->update();
    m_toolbar->updateSave(m_baseline, snapshot(), [this] { return isValid(); });
}

void OfficeEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The baseline is captured before refresh, which compares against it. Showing the sheet again
    // takes a new baseline from the values of that moment.
    m_baseline.capture(snapshot());
    refresh();
}

void OfficeEditor::save()
{
    if (!canSave()) return;
    saveAndClose(this, m_context.save());
}

void OfficeEditor::closeEditor()
{
    // The removal and any other pending change go out in the one save that follows. Unlike save,
    // closing asks neither isValid nor whether anything changed.
    if (m_createdHere && isBlank()) m_context.remove(&m_record);
    saveAndClose(this, m_context.save());
}

void OfficeEditor::requestDelete()
{
    auto* alert = premiumAlert(this, m_deleteQuestion, std::nullopt, L("Supprimer"), true,
        QStringLiteral("trash.fill"), true, [this] { deleteRecord(); });
    // One alert per question: it goes once answered.
    connect(alert, &PremiumAlertModifier::presentedChanged, alert, [alert](bool presented) {
        if (!presented) alert->deleteLater();
    });
    alert->setPresented(true);
}

void OfficeEditor::deleteRecord()
{
    // Closes with done rather than reject, since reject is overridden to call closeEditor, which
    // would save again and could touch the removed record.
    if (saveChange(this, m_context, [this] { m_context.remove(&m_record); })) done(QDialog::Accepted);
}

} // namespace tavolin
