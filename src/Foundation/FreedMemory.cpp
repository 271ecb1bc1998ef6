#include "Foundation/FreedMemory.h"

#include <malloc.h>

namespace tavolin::FreedMemory {

void giveBack()
{
    malloc_trim(0);
}

} // namespace tavolin::FreedMemory
