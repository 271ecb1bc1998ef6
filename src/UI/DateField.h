// Date fields that take a date typed right after a single click, wherever the click fell: the digits
// typed are read as one whole date from its first part, with any separator ("01/12/2026", "1.12.26",
// "01-12-2026", "01 12 2026") or as digits alone when their count leaves one reading ("01122026").
// The field takes the date once all of it is typed, or on leaving, Enter or Tab, the parts not typed
// kept as shown ("01/12" keeps the year); in between it keeps the date before the typing, so that a
// half-typed day never reaches what the field is bound to. Leaving on a typing that reads as no date,
// or as more than one, puts back the date shown before it and says so: what was typed never becomes
// another date unnoticed.
#pragma once

#include "Foundation/DateEntry.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <expected>
#include <optional>
#include <utility>

class QLineEdit;

namespace tavolin {

// What the two fields share: the typing under way and the clicks on the field's line, where they land.
class DateTyping : public QObject {
public:
    DateTyping(QDateTimeEdit& field, QLineEdit& line);

    // True when the key went into the typing.
    bool keyPress(QKeyEvent* event);
    // Ends the typing under way: its date, or the one before it and a note of why.
    void finish();
    void focusIn();
    // The user moved to another part with the keyboard: the next typing starts there.
    void choosePart() { m_partChosen = true; }
    // A key about to be tried as a shortcut: one that is not typing ends the typing first, so that
    // the shortcut's action (save, close) reads the typed date.
    void shortcutOverride(QKeyEvent* event);
    // The typing under way, as the line shows it; empty when none.
    QString typed() const { return m_typed.value_or(QString()); }
    // The note the last refused typing gave (empty after one that was taken).
    QString lastRefusal() const { return m_refusal; }
    // The note as shown under the field, in its window, for a few seconds; null before the first.
    QLabel* refusalNote() const { return m_note; }

    bool isTyping() const { return m_typed.has_value(); }

    enum class Refusal { ambiguous, notADate, skippedTime, outOfRange };
    static QString refusalText(Refusal refusal, const QString& typed, const QString& kept);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isTypingKey(const QKeyEvent* event);
    void start();
    QList<DatePart> parts(int sections = -1) const;
    std::expected<DateEntryReading, Refusal> reading() const;
    // Holds the date the typing reads as once whole, else the one before it, and shows the typing.
    void follow();
    void show(const QDateTime& value);
    QString text(const QDateTime& value) const;
    void showRefusal();

    QDateTimeEdit& m_field;
    QLineEdit& m_line;
    std::optional<QString> m_typed;
    QDateTime m_before;
    qsizetype m_firstPart = 0;
    // The user moved to a part with the keyboard: the next typing starts there, not at the first part.
    bool m_partChosen = false;
    QString m_refusal;
    QPointer<QLabel> m_note;
    QTimer m_noteTimer;
};

// The field of `Base` (`QDateEdit`, `QDateTimeEdit`) that takes typing so.
template <typename Base> class DateTypingField : public Base {
public:
    template <typename... Arguments>
    explicit DateTypingField(Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...)
        , m_typing(*this, *this->lineEdit())
    { }

    const DateTyping& typing() const { return m_typing; }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        Base::focusInEvent(event);
        m_typing.focusIn();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        m_typing.finish();
        Base::focusOutEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        m_typing.finish();
        Base::mousePressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override
    {
        m_typing.finish();
        Base::wheelEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!m_typing.keyPress(event)) Base::keyPressEvent(event);
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride)
            m_typing.shortcutOverride(static_cast<QKeyEvent*>(event));
        return Base::event(event);
    }
    // Tab after a typed date leaves the field instead of moving to one of its parts.
    bool focusNextPrevChild(bool next) override
    {
        if (m_typing.isTyping()) {
            m_typing.finish();
            return QWidget::focusNextPrevChild(next);
        }
        const bool left = Base::focusNextPrevChild(next);
        if (this->hasFocus()) m_typing.choosePart();
        return left;
    }

private:
    DateTyping m_typing;
};

using DateField = DateTypingField<QDateEdit>;
using DateTimeField = DateTypingField<QDateTimeEdit>;

} // namespace tavolin
