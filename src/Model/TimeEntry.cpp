/*
 * Builds an entry through its setters; the Materializing constructor sets no title, start or end.
 */
#include "Model/TimeEntry.h"

namespace tavolin {

TimeEntry::TimeEntry(const QString& title, Instant start, std::optional<Instant> end)
    : Entity(staticKind)
{
    setTitle(title);
    setStart(start);
    setEnd(end);
}

TimeEntry::TimeEntry(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
