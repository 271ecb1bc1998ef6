// What of a window lies out of a user's reach: widgets past its edges that nothing scrolls into view,
// forms that scroll sideways, wrapped texts cut short, and date fields that show the year in two digits.
#pragma once

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace tavolin::testing {

// What of the window lies out of reach: a widget reaching past the window's edges that no scroll area
// brings into view, and a scroll area that scrolls sideways (a form wider than its pane).
inline QStringList beyondTheWindow(QWidget& window)
{
    QStringList beyond;
    const QRect inWindow = window.rect();
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow() || widget->width() <= 0) continue;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget);
            area && area->horizontalScrollBar()->isVisible() && !qobject_cast<QAbstractItemView*>(widget))
            beyond << QStringLiteral("%1 \"%2\" scrolls sideways (%3 in %4)")
                          .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                          .arg(area->horizontalScrollBar()->maximum() + area->viewport()->width())
                          .arg(area->viewport()->width());
        bool scrolled = false;
        for (QWidget* parent = widget->parentWidget(); parent && parent != &window;
             parent = parent->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(parent)) scrolled = true;
        if (scrolled) continue;
        const QRect place(widget->mapTo(&window, QPoint()), widget->size());
        if (!inWindow.contains(place))
            beyond << QStringLiteral("%1 \"%2\" at %3,%4 %5×%6")
                          .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height());
    }
    return beyond;
}

// The wrapped texts on screen given less height than their lines take: their last lines are cut.
inline QStringList squeezedTexts(QWidget& window)
{
    QStringList squeezed;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty()) continue;
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height() + 1)
            squeezed << QStringLiteral("\"%1\" (%2 of %3)")
                            .arg(label->text().left(40))
                            .arg(label->height())
                            .arg(needed);
    }
    return squeezed;
}

// The date fields on screen that show a two-digit year (every field shows the year in full).
inline QStringList twoDigitYears(QWidget& window)
{
    QStringList shown;
    static const QRegularExpression fullYear(QStringLiteral("\\d{4}"));
    for (QDateTimeEdit* field : window.findChildren<QDateTimeEdit*>()) {
        if (!field->isVisible()) continue;
        const QString text = field->findChild<QLineEdit*>()->text();
        if (!fullYear.match(text).hasMatch())
            shown << field->objectName() + QStringLiteral(" \"") + text + u'"';
    }
    return shown;
}

} // namespace tavolin::testing
