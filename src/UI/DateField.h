// Date fields that take a date typed right after a single click: the click selects the first part of
// the date, each full part moves on to the next, a separator typed after such a move is the one the
// field already passed, and any separator stands for the field's own ("01/12/2026", "01122026",
// "1.12.2026" all give the 1st of December).
#pragma once

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QKeyEvent>

namespace tavolin {

// What the two fields share: the state between a click or a key and the next.
class DateTyping {
public:
    void focusIn(const QFocusEvent* event);
    void afterMousePress(QDateTimeEdit& field);
    // True when the key is a separator that the field's last move already stands for.
    bool swallows(const QKeyEvent* event);
    // The field's own separator after the current part, for a key that types another one; empty else.
    static QString ownSeparator(const QDateTimeEdit& field, const QKeyEvent* event);
    void afterKey(const QDateTimeEdit& field, const QKeyEvent* event, int sectionBefore);

private:
    bool m_focusedByMouse = false;
    bool m_movedOn = false; // the last digit filled its part and the field moved to the next
};

// The field of `Base` (`QDateEdit`, `QDateTimeEdit`) that takes typing so.
template <typename Base> class DateTypingField : public Base {
public:
    using Base::Base;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        Base::focusInEvent(event);
        m_typing.focusIn(event);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        Base::mousePressEvent(event);
        m_typing.afterMousePress(*this);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_typing.swallows(event)) {
            event->accept();
            return;
        }
        const int before = this->currentSectionIndex();
        if (const QString own = DateTyping::ownSeparator(*this, event); !own.isEmpty()) {
            QKeyEvent typed(event->type(), event->key(), event->modifiers(), own);
            Base::keyPressEvent(&typed);
        } else {
            Base::keyPressEvent(event);
        }
        m_typing.afterKey(*this, event, before);
    }

private:
    DateTyping m_typing;
};

using DateField = DateTypingField<QDateEdit>;
using DateTimeField = DateTypingField<QDateTimeEdit>;

} // namespace tavolin
