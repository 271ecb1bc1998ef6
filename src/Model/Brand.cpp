/*
 * Builds a brand from its name, or from a tag alone.
 */
#include "Model/Brand.h"

namespace tavolin {

Brand::Brand(const QString& name)
    : Entity(staticKind)
{
    setName(name);
}

Brand::Brand(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
