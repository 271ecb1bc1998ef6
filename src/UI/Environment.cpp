/*
 * Stores flags as dynamic properties on a region's widget and reads them back by climbing the
 * parents, so a widget inside keeps no copy that could go stale. The setters share one path that
 * skips an unchanged value and otherwise stores it before sending a registered event to the region
 * and its descendants. On that event a widget can ask the getters again and find the new value.
 */
#include "UI/Environment.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace tavolin::Environment {

namespace {

constexpr const char* narrowKey = "tavolinIsNarrow";
constexpr const char* navigationBarKey = "tavolinHeaderInNavigationBar";
constexpr const char* actionsRowKey = "tavolinInHeaderActionsRow";

// The nearest value set on the widget or an ancestor in the same window; false when none is.
bool lookUp(const QWidget* widget, const char* key)
{
    for (const QWidget* current = widget; current; current = current->parentWidget()) {
        const QVariant value = current->property(key);
        if (value.isValid()) return value.toBool();
        // The window itself is still asked before the climb ends, so a dialog takes nothing from
        // the window it has as parent.
        if (current->isWindow()) break;
    }
    return false;
}

void assign(QWidget* region, const char* key, bool value)
{
    const QVariant previous = region->property(key);
    // Unset is not the same as false: a first false is stored and announced, because from then on
    // it hides a true set higher up.
    if (previous.isValid() && previous.toBool() == value) return;
    region->setProperty(key, value);
    announce(region);
}

} // namespace

void announce(QWidget* region)
{
    QEvent event(changeEventType());
    QCoreApplication::sendEvent(region, &event);
    // A child may re-arrange itself and take others away while the region is told.
    QList<QPointer<QWidget>> children;
    for (QWidget* child : region->findChildren<QWidget*>())
        children.append(child);
    for (const QPointer<QWidget>& child : children) {
        if (child) QCoreApplication::sendEvent(child, &event);
    }
}

bool isNarrow(const QWidget* widget)
{
    return lookUp(widget, narrowKey);
}
bool headerInNavigationBar(const QWidget* widget)
{
    return lookUp(widget, navigationBarKey);
}
bool inHeaderActionsRow(const QWidget* widget)
{
    return lookUp(widget, actionsRowKey);
}

void setNarrow(QWidget* region, bool narrow)
{
    assign(region, narrowKey, narrow);
}
void setHeaderInNavigationBar(QWidget* region, bool inBar)
{
    assign(region, navigationBarKey, inBar);
}
void setInHeaderActionsRow(QWidget* region, bool inRow)
{
    assign(region, actionsRowKey, inRow);
}

QEvent::Type changeEventType()
{
    // Registered on the first call and kept, so senders and receivers compare the same number for
    // the whole process.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace tavolin::Environment
