/*
 * Builds modal sheets, keeps them inside the screen, and asks before a close would lose what was
 * typed. sheetColumn() gives a sheet its size and a keeper; the keeper refits it on show and after
 * later resizes, and a sheet too short for its rows gets its middle rows moved into a scroll area.
 * On the typing side, a guard compares the fields with their state at the first show and hangs a
 * rule on the sheet that holdsTypingToDrop() can ask. What these functions share about a sheet is
 * kept on the sheet itself, as dynamic properties and named children, so it goes away with it.
 */
#include "UI/Sheets.h"

#include "Foundation/Localization.h"
#include "UI/Environment.h"
#include "UI/FormControls.h"
#include "UI/LayoutHelpers.h"
#include "UI/PremiumAlert.h"
#include "UI/Surfaces.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// The limit itself is not narrow: a sheet asked for at 499 is, one at 500 is not.
constexpr int narrowSheetWidth = 500;

// One area for all sheets, standing in for their screen while it holds a value.
std::optional<QRect>& givenArea()
{
    static std::optional<QRect> area;
    return area;
}
// Set once the middle rows have moved and not cleared here, so that a later fit does not wrap them
// a second time.
constexpr const char* scrollingProperty = "tavolinSheetScrolls";
constexpr const char* keptProperty = "tavolinSheetKeptOnScreen";
// Present only while closeForQuit() runs; askToDropTyping() then closes without a question.
constexpr const char* quittingProperty = "tavolinSheetClosesForQuit";
const QString typingRuleName = QStringLiteral("tavolinTypingToDrop");

// What says whether a sheet's close would drop typing, a child of the sheet.
class TypingRule final : public QObject {
public:
    // Parented to the sheet, so the rule and whatever its function captured are released with it.
    TypingRule(QDialog& sheet, std::function<bool()> holds)
        : QObject(&sheet)
        , holds(std::move(holds))
    {
        setObjectName(typingRuleName);
    }
    const std::function<bool()> holds;
};

// The room the window frame takes around a sheet: the sheet's own once shown, else its parent's.
QMargins frameAround(const QDialog& sheet)
{
    // The sheet comes first, but before it is visible its frame is unknown, so the parent's window
    // serves as the estimate. With a frame top at 100 and a content top at 130, the top margin is
    // 30. A window without any frame yields null margins and passes the turn on.
    const QWidget* windows[] = {&sheet, sheet.parentWidget()};
    for (const QWidget* window : windows) {
        if (!window || !window->window()->isVisible()) continue;
        const QWidget* top = window->window();
        const QRect frame = top->frameGeometry();
        const QRect inner = top->geometry();
        const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
            frame.right() - inner.right(), frame.bottom() - inner.bottom());
        if (!margins.isNull()) return margins;
    }
    return {};
}

// The layout holding the sheet's rows: under the frames that hold a single widget each.
QVBoxLayout* rowsOf(QDialog& sheet)
{
    // For a sheet made by sheetColumn() this steps from the outer layout, which holds only the
    // background, down to the column. It stops at a scroll area, whose content already scrolls,
    // and gives null when the layout reached is not vertical.
    QLayout* layout = sheet.layout();
    while (layout && layout->count() == 1) {
        QWidget* only = layout->itemAt(0)->widget();
        if (!only || !only->layout() || qobject_cast<QScrollArea*>(only)) break;
        layout = only->layout();
    }
    return qobject_cast<QVBoxLayout*>(layout);
}

// Looks into widgets and nested layouts at any depth; a spacer counts as no button.
bool holdsButton(QLayoutItem* item)
{
    if (QWidget* widget = item->widget())
        return qobject_cast<QAbstractButton*>(widget) || widget->findChild<QAbstractButton*>();
    if (QLayout* layout = item->layout()) {
        for (int index = 0; index < layout->count(); ++index)
            if (holdsButton(layout->itemAt(index))) return true;
    }
    return false;
}

// Moves the rows between the header and the last row of buttons into a scroll area in their place.
void scrollTheMiddle(QDialog& sheet, QVBoxLayout& rows)
{
    // Row 0 stays as the header. With five rows ending in buttons, last is 3 and rows 1 to 3 move;
    // without buttons, rows 1 to 4 do. With just two rows the second moves even if it holds
    // buttons, and a single row leaves nothing to move.
    const int count = rows.count();
    const int last = count >= 3 && holdsButton(rows.itemAt(count - 1)) ? count - 2 : count - 1;
    if (last < 1) return;
    auto* body = new QWidget;
    auto* bodyRows = new QVBoxLayout(body);
    bodyRows->setContentsMargins(0, 0, 0, 0);
    bodyRows->setSpacing(rows.spacing());
    for (int index = 1; index <= last; ++index) {
        // Taking a row shifts the next one to index 1, so the index stays fixed; the stretch has
        // to be read before the row that carries it is taken.
        const int stretch = rows.stretch(1);
        QLayoutItem* item = rows.takeAt(1);
        if (QWidget* widget = item->widget()) {
            bodyRows->addWidget(widget, stretch, item->alignment());
            // takeAt() hands over the item, and addWidget() made a new one for the widget. A
            // nested layout is its own item, so the branch below must not delete it.
            delete item;
        } else if (QLayout* layout = item->layout()) {
            bodyRows->addLayout(layout, stretch);
        } else {
            bodyRows->addItem(item);
        }
    }
    Environment::setNarrow(body, Environment::isNarrow(rows.parentWidget() ? rows.parentWidget() : &sheet));
    QScrollArea* scroller = transparentScroller(body);
    rows.insertWidget(1, scroller, 1);
    // At once, not when the layout would show them after the event that fitted the sheet.
    scroller->show();
    body->show();
    sheet.setProperty(scrollingProperty, true);
}

// Refits its sheet from an event filter, which never swallows an event.
class SheetKeeper final : public QObject {
public:
    explicit SheetKeeper(QDialog& sheet)
        : QObject(&sheet)
        , m_sheet(&sheet)
    {
        sheet.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the pointer is compared: the sheet also sends events as it is destroyed, when it is no
        // longer a dialog.
        if (watched != m_sheet || m_fitting) return false;
        // Before QDialog's own show places the sheet, so that it places the fitted size.
        if (event->type() == QEvent::Show) fit();
        // Once the change that resized it is whole: setFixedHeight() resizes the sheet to its new
        // minimum before it sets the maximum, when the sheet is neither fixed nor free.
        if (event->type() == QEvent::Resize && m_sheet->isVisible() && !m_fitPending) {
            m_fitPending = true;
            // Several resizes before the event loop runs again share one fit. With the keeper as
            // context, the call is dropped if the sheet is destroyed first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_fitPending = false;
                    if (m_sheet->isVisible()) fit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void fit()
    {
        // The fit resizes the sheet itself; without this flag those resize events would queue yet
        // another fit.
        m_fitting = true;
        fitSheetToScreen(*m_sheet, sheetArea(*m_sheet));
        m_fitting = false;
    }

    QDialog* const m_sheet; // the keeper's parent, which outlives it
    bool m_fitting = false;
    bool m_fitPending = false;
};

} // namespace

// The caller fills the returned column with the header first and any buttons last, since those are
// the rows that stay put when the middle has to scroll.
QVBoxLayout* sheetColumn(QDialog* sheet, QSize size)
{
    sheet->setModal(true);
    sheet->setFixedSize(size);
    keepSheetOnScreen(*sheet);
    auto* background = new PremiumBackground(sheet);
    auto* outer = new QVBoxLayout(sheet);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
    // A sheet is outside the window's detail column: its header stays in the sheet.
    Environment::setHeaderInNavigationBar(background, false);
    // Judged on the width asked for, not the fitted one: a sheet of 520 cut to 480 by a small
    // screen is still not narrow.
    Environment::setNarrow(background, size.width() < narrowSheetWidth);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

// The scroller owns the content but has no parent yet, so the caller must place it in a layout.
QScrollArea* transparentScroller(QWidget* content)
{
    auto* scroller = new QScrollArea;
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(content);
    showBackgroundThrough(scroller);
    return scroller;
}

// Without a screen the result is an invalid rectangle, which makes fitSheetToScreen() leave the
// sheet alone.
QRect sheetArea(const QWidget& sheet)
{
    if (givenArea()) return *givenArea();
    const QScreen* screen = sheet.screen();
    return screen ? screen->availableGeometry() : QRect();
}

// Read at the next fit; sheets already open are not refitted by this call. An empty value goes
// back to the screen.
void setSheetArea(std::optional<QRect> area)
{
    givenArea() = area;
}

void keepSheetOnScreen(QDialog& sheet)
{
    if (sheet.property(keptProperty).toBool()) return;
    sheet.setProperty(keptProperty, true);
    new SheetKeeper(sheet);
}

// With an area of 1280 by 720 and a frame taking 30 at the top, the room is 1280 by 690, and a
// fixed sheet of 600 by 800 becomes 600 by 690. That is then its fixed size, so a larger area
// later does not grow it back.
void fitSheetToScreen(QDialog& sheet, const QRect& available)
{
    if (!available.isValid()) return;
    const QMargins frame = frameAround(sheet);
    const QSize room = available.size().shrunkBy(frame);
    const bool fixed = sheet.minimumSize() == sheet.maximumSize();
    // The size the sheet gave itself last.
    const QSize wanted = fixed ? sheet.maximumSize() : sheet.size();
    const QSize bounded = wanted.boundedTo(room);
    if (fixed) {
        if (sheet.size() != bounded || sheet.maximumSize() != bounded) sheet.setFixedSize(bounded);
    } else {
        // A free sheet stays resizable up to the room; this replaces any maximum it had.
        sheet.setMaximumSize(room);
        if (sheet.width() > room.width() || sheet.height() > room.height()) sheet.resize(bounded);
    }
    if (!sheet.property(scrollingProperty).toBool()) {
        if (QVBoxLayout* rows = rowsOf(sheet)) {
            // Brings the layout up to date before measuring. The height needed is taken from the
            // outermost layout, so that the margins of the frames around the rows count too.
            rows->activate();
            const QSize needed
                = sheet.layout() ? sheet.layout()->totalMinimumSize() : rows->totalMinimumSize();
            if (needed.height() > bounded.height()) scrollTheMiddle(sheet, *rows);
        }
    }
    // A sheet already on screen that outgrew its place moves back inside.
    if (sheet.isVisible()) {
        const QRect outer = sheet.frameGeometry();
        QPoint topLeft = outer.topLeft();
        // QRect::right() is left plus width minus one, hence the + 1: in an area from 0 to 1279, a
        // sheet 600 wide may start at 680 at most. The inner max keeps the upper bound from
        // falling below the lower one, which std::clamp does not allow; a sheet larger than the
        // area lines up with its left and top.
        topLeft.setX(std::clamp(topLeft.x(), available.left(),
            std::max(available.left(), available.right() + 1 - outer.width())));
        topLeft.setY(std::clamp(topLeft.y(), available.top(),
            std::max(available.top(), available.bottom() + 1 - outer.height())));
        if (topLeft != outer.topLeft()) sheet.move(topLeft);
    }
}

// One entry per field, without its name. Snapshots are compared as whole lists, so a field added
// or removed also counts as a change.
QStringList typedState(const QWidget& sheet)
{
    QStringList state;
    for (const QWidget* widget : sheet.findChildren<QWidget*>()) {
        // Leaves out the fields of other windows that have the sheet as an ancestor.
        if (widget->window() != &sheet) continue;
        if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            // A spin box's line is the spin box's text.
            state.append(line->text());
        } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) {
            state.append(text->toPlainText());
        } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            state.append(QString::number(box->currentIndex()));
        } else if (const auto* picker = qobject_cast<const PremiumPicker*>(widget)) {
            state.append(picker->selection().toString());
        } else if (const auto* segmented = qobject_cast<const PremiumSegmented*>(widget)) {
            state.append(segmented->selection().toString());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
                   button && button->isCheckable()) {
            state.append(button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    return state;
}

// The optional function adds the state of content that typedState() cannot read from widgets. The
// rule calls back into this guard; both are children of the sheet.
TypingGuard::TypingGuard(QDialog& sheet, std::function<QStringList()> drawn)
    : QObject(&sheet)
    , m_sheet(sheet)
    , m_drawn(std::move(drawn))
{
    sheet.installEventFilter(this);
    setTypingToDrop(sheet, [this] { return typed(); });
}

bool TypingGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Only the first show is recorded: fields must be filled in before it, as a value set later
    // counts as typing, and hiding and showing the sheet again keeps the first state.
    if (watched == &m_sheet && event->type() == QEvent::Show && !m_opened) m_opened = state();
    return false;
}

QStringList TypingGuard::state() const
{
    QStringList held = typedState(m_sheet);
    if (m_drawn) held += m_drawn();
    return held;
}

// Compares values rather than edits, so a text typed and then put back is not typing. Before the
// first show the answer is no.
bool TypingGuard::typed() const
{
    return m_opened && state() != *m_opened;
}

void TypingGuard::close(std::function<void()> close)
{
    if (!typed()) {
        close();
        return;
    }
    askToDropTyping(m_sheet, std::move(close));
}

void askToDropTyping(QDialog& sheet, std::function<void()> close)
{
    const QString name = QStringLiteral("tavolinDropTyping");
    // An earlier question is removed first, so that asking twice does not stack two alerts.
    if (auto* asked = sheet.findChild<PremiumAlertModifier*>(name, Qt::FindDirectChildrenOnly)) delete asked;
    if (sheet.property(quittingProperty).toBool()) {
        close();
        return;
    }
    PremiumAlertModifier* alert = premiumAlert(&sheet, L("Abandonner la saisie ?"),
        L("Ce que vous avez saisi dans cette fenêtre sera perdu."), L("Abandonner"), true,
        QStringLiteral("exclamationmark.triangle.fill"), true, std::move(close));
    alert->setObjectName(name);
    alert->setCancelTitle(L("Continuer la saisie"));
    alert->setPresented(true);
}

// The latest rule replaces the one before, including a TypingGuard's. The function must be
// callable: an empty one would throw when holdsTypingToDrop() asks it.
void setTypingToDrop(QDialog& sheet, std::function<bool()> holds)
{
    delete sheet.findChild<QObject*>(typingRuleName, Qt::FindDirectChildrenOnly);
    new TypingRule(sheet, std::move(holds));
}

bool holdsTypingToDrop(const QDialog& sheet)
{
    const auto* rule = dynamic_cast<const TypingRule*>(
        sheet.findChild<QObject*>(typingRuleName, Qt::FindDirectChildrenOnly));
    return rule && rule->holds();
}

bool closeForQuit(QWidget& window)
{
    // Closing may destroy the window, so it is not touched again until this pointer has been
    // checked; a destroyed window counts as closed.
    const QPointer<QWidget> closing(&window);
    window.setProperty(quittingProperty, true);
    if (auto* sheet = qobject_cast<QDialog*>(&window))
        sheet->reject();
    else
        window.close();
    if (!closing) return true;
    // A sheet kept open goes on asking as before.
    window.setProperty(quittingProperty, QVariant());
    return !window.isVisible();
}

} // namespace tavolin
