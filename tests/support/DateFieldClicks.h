// Clicks and keys on a date field where a user's land: the click on the widget under the pointer (the
// field's line, not the field), the keys to the widget that has the focus.
#pragma once

#include <QApplication>
#include <QDate>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QScrollArea>
#include <QTest>

namespace tavolin::testing {

// A date typed after one click on a part of the field (0: the first), and the day it gives.
struct TypedDate {
    qsizetype part;
    const char* text;
    QDate expected;
};

// Points, in the field's coordinates, over each run of digits its line shows (day, month, year...).
inline QList<QPoint> datePartPoints(QDateTimeEdit& field)
{
    QList<QPoint> points;
    auto* line = field.findChild<QLineEdit*>();
    if (!line) return points;
    const QString text = line->text();
    const int middle = line->height() / 2;
    for (qsizetype start = 0; start < text.size();) {
        if (!text[start].isDigit()) {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && text[end].isDigit())
            ++end;
        // A point whose nearest cursor position lies inside the run.
        for (int x = 0; x < line->width(); ++x) {
            const int position = line->cursorPositionAt(QPoint(x, middle));
            if (position > start && position < end) {
                points.append(line->mapTo(&field, QPoint(x, middle)));
                break;
            }
        }
        start = end;
    }
    return points;
}

// A click at `point` of `field` (its own coordinates), delivered to the widget under it, once the field
// is scrolled into view as the user would.
inline void clickOnField(QDateTimeEdit& field, QPoint point)
{
    for (QWidget* parent = field.parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* scroller = qobject_cast<QScrollArea*>(parent)) {
            scroller->ensureWidgetVisible(&field);
            QApplication::processEvents();
        }
    }
    QWidget* window = field.window();
    const QPoint inWindow = field.mapTo(window, point);
    QWidget* under = window->childAt(inWindow);
    if (!under) under = window;
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window, inWindow));
}

inline void typeIntoFocus(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// One click on the part at `part` (0: the first), then `text` typed.
inline void clickAndTypeDate(QDateTimeEdit& field, qsizetype part, const QString& text)
{
    const QList<QPoint> points = datePartPoints(field);
    clickOnField(field, points.value(part, QPoint(field.width() / 4, field.height() / 2)));
    typeIntoFocus(text);
}

// Leaves the field as a user does: a click on another field.
inline void clickInto(QWidget& other)
{
    QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(other.width() / 2, other.height() / 2));
    QApplication::processEvents();
}

} // namespace tavolin::testing
