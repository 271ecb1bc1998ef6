/*
 * Holds what several screens share: a delayed search, a scroll column, a card that acts as a
 * button, and the saving of sheets. TypingPause turns the field's textChanged signals into calls
 * of one function, now or after a pause. The two sheet helpers end in reportSave, which turns a
 * store error into an alert and a false result.
 */
#include "Parties/views/PartiesViewSupport.h"

#include "Foundation/Localization.h"
#include "Store/StoreContext.h"
#include "UI/Fonts.h"
#include "UI/KeyboardAccess.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/WindowSearchField.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayoutItem>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

TypingPause::TypingPause(WindowSearchField& field, std::function<void(const QString&)> apply, QObject* parent)
    : QObject(parent)
    , m_field(field)
    , m_apply(std::move(apply))
{
    m_timer.setSingleShot(true);
    // The text is read from the field when the timer fires, so the latest typing is applied. The
    // field must outlive this object.
    connect(&m_timer, &QTimer::timeout, this, [this] { m_apply(m_field.text()); });
    connect(&m_field, &WindowSearchField::textChanged, this, &TypingPause::typed);
}

void TypingPause::typed(const QString& text)
{
    if (text.isEmpty()) {
        // A wait left running would apply the field a second time after this immediate call.
        m_timer.stop();
        m_apply(text);
        return;
    }
    // Starting again restarts the wait: letters at 0, 100 and 200 ms with a pause of 180 apply
    // once, at 380 ms.
    m_timer.start(std::max(0, pauseMs));
}

void TypingPause::setText(const QString& text)
{
    m_timer.stop();
    if (m_field.text() != text) {
        // With its signals blocked the field does not reach typed, which would apply the same text
        // twice.
        const QSignalBlocker quiet(&m_field);
        m_field.setText(text);
    }
    m_apply(text);
}

bool reportSave(QWidget* view, const std::expected<void, StoreError>& result)
{
    if (result) return true;
    showFailure(view, L("Enregistrement impossible"), message(result.error()));
    return false;
}

QScrollArea* makeScrollColumn(
    QWidget* parent, QBoxLayout*& column, int left, int top, int right, int bottom, int spacing)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    column = new QVBoxLayout(content);
    column->setContentsMargins(left, top, right, bottom);
    column->setSpacing(spacing);
    // The content keeps the height its rows need, so a long list scrolls instead of squeezing.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    // The scroll area takes ownership of the content here, once its layout is in place.
    scroll->setWidget(content);
    // The list lies on the screen background.
    showBackgroundThrough(scroll);
    return scroll;
}

ClickableCard::ClickableCard(
    qreal cornerRadius, std::function<void()> action, const QColor& tint, std::optional<QColor> highlighted)
    : PremiumCard(cornerRadius, highlighted)
    , m_action(std::move(action))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFocusRingRadius(this, cornerRadius);
    premiumHover(this, tint, 1.01);
}

bool ClickableCard::event(QEvent* event)
{
    // The name is gathered at polish rather than in the constructor, because the labels are added
    // to the card after it is built. A name set before then is kept.
    if (event->type() == QEvent::Polish && accessibleName().isEmpty()) {
        QStringList texts;
        for (const QLabel* label : findChildren<QLabel*>())
            if (!label->text().isEmpty() && !Qt::mightBeRichText(label->text())) texts.append(label->text());
        setAccessibleName(texts.join(QStringLiteral(", ")));
    }
    return PremiumCard::event(event);
}

void ClickableCard::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_action();
        return;
    }
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    if (!back && key != Qt::Key_Right && key != Qt::Key_Down) {
        PremiumCard::keyPressEvent(event);
        return;
    }
    // The cards of one row or column, as they stand.
    QList<ClickableCard*> cards;
    // Siblings are taken in tab order, so the arrows follow the keyboard's path. There is no
    // wrapping: on the last of three cards, Right gives index 3 and the focus stays.
    for (QWidget* stop : tabOrder(window()))
        if (auto* card = dynamic_cast<ClickableCard*>(stop); card && card->parentWidget() == parentWidget())
            cards.append(card);
    const qsizetype index = cards.indexOf(this);
    const qsizetype next = back ? index - 1 : index + 1;
    if (index >= 0 && next >= 0 && next < cards.size()) cards[next]->setFocus(Qt::TabFocusReason);
}

void ClickableCard::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the card cancels the click, as on a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_action();
}

void autoSaveNamedRecord(
    QWidget* sheet, StoreContext& context, bool named, const std::function<void()>& beforeSave)
{
    if (!named || !context.hasChanges()) return;
    if (beforeSave) beforeSave();
    reportSave(sheet, context.save());
}

void saveAndClose(QDialog* sheet, const std::expected<void, StoreError>& saved)
{
    // The alert needs a view that is still on screen after done closes the sheet, so the parent is
    // chosen beforehand; a sheet without a parent serves itself.
    QWidget* behind = sheet->parentWidget() ? sheet->parentWidget() : sheet;
    sheet->done(QDialog::Accepted);
    reportSave(behind, saved);
}

void clearLayout(QBoxLayout* layout)
{
    // takeAt hands over each item, so the widget or the nested rows go first and then the item
    // itself. Widgets are deleted at once, not deferred: do not call this from a signal of a
    // widget in the layout.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            delete widget;
        else if (auto* inner = qobject_cast<QBoxLayout*>(item->layout()))
            clearLayout(inner);
        delete item;
    }
}

} // namespace tavolin
