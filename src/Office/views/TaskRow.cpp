/*
 * Shows one task as a card and applies the quick actions made on it. The constructor reads the
 * task once and builds the widgets to match, so the row has no code to update itself after a
 * change and relies on being rebuilt. Clicks, the menu and the Delete key lead to the same few
 * methods, which change the task through saveChange and so are undone if the save fails. Before a
 * completion change is saved the row emits checking, so that the row built next can be told to
 * play the check's animation through springCheck.
 */
#include "Office/views/TaskRow.h"

#include "Foundation/Localization.h"
#include "Model/TaskItem.h"
#include "Office/DefaultLinks.h"
#include "Office/TaskOrdering.h"
#include "Office/views/OfficeViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/ClampedText.h"
#include "UI/DesktopOpening.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/SpringValue.h"
#include "UI/SymbolIcon.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr qreal rowCornerRadius = 13;
constexpr int inset = 12;
constexpr int checkSize = 20;
constexpr int linkSize = 16;
constexpr int detailLines = 3;
// The check's spring: quick, with the faintest bounce.
constexpr qreal checkResponse = 0.3;
constexpr qreal checkDamping = 0.825;
// The new symbol grows from this share of its size as it springs in.
constexpr qreal checkGrowth = 0.4;

QString checkSymbol(bool done)
{
    return done ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
}

// Completion wins over importance: a task that is both gets green, not orange.
QColor checkColor(bool done, bool important, bool dark)
{
    return done ? Palette::green() : important ? Palette::orange() : Palette::secondary(dark);
}

// The check circle: once the task has been checked or reopened its symbol springs in over the one it
// replaces, which fades out.
class CheckButton final : public QToolButton {
public:
    // The spring is borrowed: the row creates it as its own child and drives it. The two flags are
    // fixed for the button's life and also tell what the previous symbol was.
    CheckButton(SpringValue* spring, bool done, bool important)
        : m_spring(spring)
        , m_done(done)
        , m_important(important)
    {
        connect(spring, &SpringValue::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect box(QPoint(), iconSize());
        const QPointF centre = QRectF(rect()).center();
        // Moves the icon's box to the middle of the button: a box of 20 in a button of 24 shifts
        // by 2 each way.
        painter.translate(centre - QRectF(box).center());
        const qreal shown = m_spring->value();
        // Below 1 the animation is still running, so the opposite state's symbol is drawn first,
        // underneath and at full size, fading as the new one appears. At rest this is skipped.
        if (shown < 1) {
            painter.setOpacity(1 - qBound(0.0, shown, 1.0));
            paletteSymbolImage(checkSymbol(!m_done), checkColor(!m_done, m_important, isDarkAppearance(this)))
                .paint(&painter, box);
        }
        // The spring can run past its target, and an opacity has to stay between 0 and 1.
        painter.setOpacity(qBound(0.0, shown, 1.0));
        // Not clamped, so the bounce shows in the size: a value of 0 gives 0.6, 0.5 gives 0.8, 1
        // gives 1, and an overshoot to 1.05 gives 1.02.
        const qreal scale = 1 - checkGrowth + checkGrowth * shown;
        // Painters scale about their origin, so the origin is moved to the box's centre and back;
        // otherwise the symbol would grow out of its top left corner.
        painter.translate(QRectF(box).center());
        painter.scale(scale, scale);
        painter.translate(-QRectF(box).center());
        // Paints the icon set by styleSymbolButton, which replaces it when a text tone has to
        // follow the appearance.
        icon().paint(&painter, box);
    }

private:
    SpringValue* m_spring;
    bool m_done;
    bool m_important;
};

} // namespace

QString dueDateText(const Instant& dueDate)
{
    return formattedInAppLocale(dueDate.toDateTime(), QStringLiteral("yMMMd"));
}

TaskRow::TaskRow(
    StoreContext& context, TaskItem& task, const Instant& today, std::function<void()> edit, QWidget* parent)
    : PremiumCard(rowCornerRadius, std::nullopt, parent)
    , m_context(context)
    , m_task(task)
    , m_today(today)
    , m_edit(std::move(edit))
{
    const bool done = task.isDone();
    if (isOverdue()) setHighlighted(Palette::red());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(inset, inset, inset, inset);
    row->setSpacing(12);

    // Starts at rest on 1, so a new row shows its symbol complete; only springCheck sets it
    // moving.
    m_checkSpring = new SpringValue(1, checkResponse, checkDamping, this);
    m_check = styleSymbolButton(new CheckButton(m_checkSpring, done, task.isImportant()), checkSymbol(done),
        checkColor(done, task.isImportant(), isDarkAppearance(nullptr)), checkSize,
        done ? L("Marquer à faire") : L("Marquer comme faite"));
    connect(m_check, &QAbstractButton::clicked, this, &TaskRow::toggleDone);
    // The row is one stop of its list, its body: the check's action is in its menu.
    m_check->setFocusPolicy(Qt::ClickFocus);
    row->addWidget(m_check, 0, Qt::AlignTop);

    auto* body = new AreaButton;
    // The button has no text of its own, as its face is made of child widgets, so a screen reader
    // needs the title given here.
    body->setAccessibleName(task.title());
    auto* summary = new QVBoxLayout(body);
    summary->setContentsMargins(0, 0, 0, 0);
    summary->setSpacing(3);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(6);
    if (task.isImportant())
        titleLine->addWidget(
            symbolLabel(QStringLiteral("flag.fill"), Palette::orange(), 10), 0, Qt::AlignVCenter);
    QFont titleFont = styleFont(13.5, QFont::DemiBold);
    titleFont.setStrikeOut(done);
    m_title = new ClampedText(task.title(), titleFont,
        done ? Palette::secondary(isDarkAppearance(nullptr)) : Palette::primary(isDarkAppearance(nullptr)),
        0);
    titleLine->addWidget(m_title, 1);
    summary->addLayout(titleLine);
    if (!task.details().isEmpty()) {
        m_details = new ClampedText(
            task.details(), styleFont(11.5), Palette::secondary(isDarkAppearance(nullptr)), detailLines);
        summary->addWidget(m_details);
    }
    connect(body, &QAbstractButton::clicked, this, [this] { m_edit(); });
    m_body = body;
    row->addWidget(body, 1);

    // The button exists only when the link can be turned into a URL; a link that can't be stays in
    // the task without a button, and menuItems then leaves out its entry. The click handler keeps
    // its own copy of the URL.
    if (const std::optional<QUrl> url = DefaultLinks::normalizedURL(task.link())) {
        m_link = symbolButton(QStringLiteral("arrow.up.right.square.fill"), Palette::teal(), linkSize,
            L("Ouvrir %1").arg(DefaultLinks::displayAddress(task.link())));
        connect(
            m_link, &QAbstractButton::clicked, this, [this, address = *url] { openAddress(this, address); });
        m_link->setFocusPolicy(Qt::ClickFocus);
        row->addWidget(m_link, 0, Qt::AlignTop);
    }
    // Completion is tested first, so a finished task gets a gray date even when that date has
    // passed; an open one is red when overdue and blue otherwise.
    if (const std::optional<Instant> due = task.dueDate()) {
        m_due = new StatusPill(dueDateText(*due),
            done              ? Palette::gray()
                : isOverdue() ? Palette::red()
                              : Palette::blue());
        row->addWidget(m_due, 0, Qt::AlignTop);
    }
}

// Compares with the moment given to the constructor rather than the clock, so the card's highlight
// and the date's colour agree within one row.
bool TaskRow::isOverdue() const
{
    return TaskOrdering::bucket(TaskOrdering::Item::of(m_task), m_today, Calendar::current())
        == TaskOrdering::Bucket::overdue;
}

// The jump back to 0 is needed because the spring rests at 1 and would have no distance to cover.
// At 0 only the replaced symbol is visible, and the new one then springs in.
void TaskRow::springCheck()
{
    m_checkSpring->settle(0);
    m_checkSpring->setTarget(1);
}

void TaskRow::toggleDone()
{
    // Before the save: the list the save redraws springs the new row's check.
    Q_EMIT checking(&m_task);
    // The result can be ignored: on failure saveChange has already put both values back and shown
    // the error.
    saveChange(this, m_context, [this] {
        // The flag is flipped first because the next statement reads its new value: an open task
        // becomes done and is dated now, a done one becomes open and loses its date.
        m_task.setIsDone(!m_task.isDone());
        // Reopened and done again, the task gets a new completion date.
        m_task.setDoneAt(m_task.isDone() ? std::optional<Instant>(Instant::now()) : std::nullopt);
    });
}

void TaskRow::toggleImportant()
{
    saveChange(this, m_context, [this] { m_task.setIsImportant(!m_task.isImportant()); });
}

// Removes the task at once, without the question the editor asks first.
void TaskRow::deleteTask()
{
    saveChange(this, m_context, [this] { m_context.remove(&m_task); });
}

QList<MenuItem> TaskRow::menuItems() const
{
    // The menu's actions change the task, so they need a non-const row. They keep a bare pointer
    // to it, so the items must not be used after the row is gone.
    auto* self = const_cast<TaskRow*>(this);
    QList<MenuItem> items{
        {L("Modifier"), QStringLiteral("pencil"), Palette::blue(), [self] { self->edit(); }},
        {m_task.isImportant() ? L("Retirer l'importance") : L("Marquer importante"),
            QStringLiteral("flag.fill"), Palette::orange(), [self] { self->toggleImportant(); }},
        // What the row's check and link buttons do, for the keyboard, which reaches the row alone.
        {m_task.isDone() ? L("Marquer à faire") : L("Marquer comme faite"), checkSymbol(!m_task.isDone()),
            Palette::green(), [self] { self->toggleDone(); }},
    };
    // The entry clicks the real button and borrows its tooltip as its label, so the two can't come
    // to open different addresses.
    if (m_link)
        items.append({m_link->toolTip(), QStringLiteral("arrow.up.right.square.fill"), Palette::teal(),
            [link = m_link] { link->click(); }});
    items.append(MenuItem{});
    items.append(
        {L("Supprimer"), QStringLiteral("trash.fill"), Palette::red(), [self] { self->deleteTask(); }});
    return items;
}

void TaskRow::keyPressEvent(QKeyEvent* event)
{
    // Delete does what the menu's "Supprimer" does.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Delete) {
        deleteTask();
        return;
    }
    PremiumCard::keyPressEvent(event);
}

void TaskRow::contextMenuEvent(QContextMenuEvent* event)
{
    // The last argument tells whether the menu was asked for from the keyboard rather than with
    // the mouse.
    popUpMenu(this, menuItems(), event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
}

} // namespace tavolin
