/*
 * Creates to-do items, storing the title, due date and importance over what Entity set up first.
 */
#include "Model/TaskItem.h"

namespace tavolin {

TaskItem::TaskItem(const QString& title, std::optional<Instant> dueDate, bool isImportant)
    : Entity(staticKind)
{
    setTitle(title);
    setDueDate(dueDate);
    setIsImportant(isImportant);
}

TaskItem::TaskItem(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
