/*
 * Builds a company without setting any property here.
 */
#include "Model/Company.h"

namespace tavolin {

Company::Company()
    : Entity(staticKind)
{ }

Company::Company(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
