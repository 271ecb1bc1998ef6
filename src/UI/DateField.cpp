#include "UI/DateField.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace tavolin {

namespace {

bool isSeparator(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() != 1) return false;
    const QChar character = text.front();
    return character.isPunct() || character.isSymbol() || character == u' ';
}

} // namespace

void DateTyping::focusIn(const QFocusEvent* event)
{
    m_focusedByMouse = event->reason() == Qt::MouseFocusReason;
    m_movedOn = false;
}

// Qt places the cursor where the click fell, inside a full part, where a typed digit has no room.
void DateTyping::afterMousePress(QDateTimeEdit& field)
{
    if (!std::exchange(m_focusedByMouse, false)) return;
    field.setSelectedSection(field.sectionAt(0));
}

bool DateTyping::swallows(const QKeyEvent* event)
{
    const bool movedOn = std::exchange(m_movedOn, false);
    return movedOn && isSeparator(event);
}

QString DateTyping::ownSeparator(const QDateTimeEdit& field, const QKeyEvent* event)
{
    if (!isSeparator(event)) return {};
    // The format's separators between its parts ("dd/MM/yyyy HH:mm": "/", "/", " ", ":").
    QStringList separators;
    QString pending;
    bool inPart = false;
    for (const QChar character : field.displayFormat()) {
        if (character.isLetter()) {
            if (!pending.isEmpty()) separators.append(std::exchange(pending, QString()));
            inPart = true;
        } else if (inPart) {
            pending.append(character);
        }
    }
    const QString own = separators.value(field.currentSectionIndex()).trimmed();
    const QString separator = own.isEmpty() ? separators.value(field.currentSectionIndex()) : own;
    return separator.isEmpty() || separator.contains(event->text()) ? QString() : separator.left(1);
}

void DateTyping::afterKey(const QDateTimeEdit& field, const QKeyEvent* event, int sectionBefore)
{
    const QString text = event->text();
    m_movedOn = text.size() == 1 && text.front().isDigit() && field.currentSectionIndex() != sectionBefore;
}

} // namespace tavolin
