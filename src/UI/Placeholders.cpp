#include "UI/Placeholders.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace tavolin {

QAction* MenuItem::makeAction(QObject* parent) const
{
    auto* result = new QAction(paletteSymbolImage(icon, color), title, parent);
    result->setIconVisibleInMenu(true);
    if (action) QObject::connect(result, &QAction::triggered, result, [run = action] { run(); });
    return result;
}

void popUp(QMenu* menu, const QPoint& globalPosition, bool byKeys)
{
    menu->popup(globalPosition);
    if (!byKeys) return;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
            menu->setActiveAction(action);
            return;
        }
}

void popUpMenu(QWidget* owner, const QList<MenuItem>& items, const QPoint& globalPosition, bool byKeys)
{
    auto* menu = new QMenu(owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuItem& item : items) {
        if (item.title.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        MenuItem deferred = item;
        deferred.action = [owner, action = item.action] { QTimer::singleShot(0, owner, action); };
        menu->addAction(deferred.makeAction(menu));
    }
    popUp(menu, globalPosition, byKeys);
}

namespace {
constexpr int messageWidthLimit = 340;
constexpr int shortLastWord = 3;

// A short last word ("+.", "ici.") stays on the line of the word before it: alone on the last line of a
// centred message it reads as a stray sign.
QString withoutOrphan(const QString& message)
{
    const qsizetype space = message.lastIndexOf(u' ');
    if (space <= 0 || message.size() - space - 1 > shortLastWord) return message;
    QString joined = message;
    joined[space] = QChar(QChar::Nbsp);
    return joined;
}
} // namespace

EmptyStateView::EmptyStateView(
    const QString& title, const QString& message, const QString& icon, const QColor& color, QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->setContentsMargins(30, 30, 30, 30);
    outer->addStretch(1);
    auto* stack = new QVBoxLayout;
    stack->setSpacing(12);
    auto* chip = new IconChip(icon, color, 58, this);
    stack->addWidget(chip, 0, Qt::AlignHCenter);
    m_title = new QLabel(title, this);
    m_title->setFont(styleFont(17, QFont::Bold));
    m_title->setAlignment(Qt::AlignHCenter);
    stack->addWidget(m_title, 0, Qt::AlignHCenter);
    m_message = new QLabel(withoutOrphan(message), this);
    m_message->setFont(styleFont(13));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignHCenter);
    m_messageWidth
        = qMin(messageWidthLimit, m_message->fontMetrics().horizontalAdvance(m_message->text()) + 2);
    fitMessage(m_messageWidth);
    setTextColor(m_message, Palette::secondary(isDarkAppearance(this)));
    stack->addWidget(m_message, 0, Qt::AlignHCenter);
    outer->addLayout(stack);
    outer->addStretch(1);
}

QSize EmptyStateView::minimumSizeHint() const
{
    return {0, QWidget::minimumSizeHint().height()};
}

void EmptyStateView::setMessage(const QString& message)
{
    const QString shown = withoutOrphan(message);
    if (shown == m_message->text()) return;
    m_message->setText(shown);
    m_messageWidth = qMin(messageWidthLimit, m_message->fontMetrics().horizontalAdvance(shown) + 2);
    m_message->setMinimumHeight(0); // measured again for the new text
    const QMargins margins = layout()->contentsMargins();
    fitMessage(width() - margins.left() - margins.right());
}

void EmptyStateView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QMargins margins = layout()->contentsMargins();
    fitMessage(event->size().width() - margins.left() - margins.right());
}

// A wrapped label in a centred layout takes its natural width, so the width is given to it: at most the
// 340-point limit, less in a narrow column, where the text wraps onto more lines instead of being cut.
void EmptyStateView::fitMessage(int availableWidth)
{
    const int width = qMax(1, qMin(m_messageWidth, availableWidth));
    if (m_message->width() == width && m_message->minimumHeight() > 0) return;
    m_message->setFixedWidth(width);
    // A label's height for a width is never below its minimum height: the one set for a narrower width
    // would stay. An empty message (one given later) has no height for a width: QLabel answers -1.
    m_message->setMinimumHeight(0);
    m_message->setMinimumHeight(qMax(0, m_message->heightForWidth(width)));
}

NoResultView::NoResultView(const QString& icon, const QColor& color, QWidget* parent)
    : EmptyStateView(L("Aucun résultat"), QString(), icon, color, parent)
{
    // The words are the user's, shown as typed.
    messageLabel()->setTextFormat(Qt::PlainText);
    setSearch(QString());
}

void NoResultView::setSearch(const QString& search)
{
    const QString words = trimmedBlanks(search);
    setMessage(words.isEmpty() ? L("Rien ne correspond aux filtres choisis.")
                               : L("Rien ne correspond à « %1 ».").arg(words));
}

} // namespace tavolin
