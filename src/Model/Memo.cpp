/*
 * Builds a memo either new, with title and body, or bare for materialize.
 */
#include "Model/Memo.h"

namespace tavolin {

Memo::Memo(const QString& title, const QString& body)
    : Entity(staticKind)
{
    setTitle(title);
    setBody(body);
}

Memo::Memo(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
