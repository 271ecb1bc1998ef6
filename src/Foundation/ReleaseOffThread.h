// Lets go of a large value (a list of thousands of rows handed to a screen) on a worker: where it is
// the last holder, freeing its rows there spares the window's thread the time it takes.
#pragma once

#include <functional>
#include <utility>

namespace tavolin {

// Runs `job` on a worker and destroys it there.
void runAndDropOffThread(std::function<void()> job);

// `value` goes to a worker, where it is destroyed; whatever it alone held is freed there. Only for
// values shared through atomic counts (Qt's containers) or held by nothing else.
template <typename T> void releaseOffThread(T&& value)
{
    runAndDropOffThread([held = std::forward<T>(value)] { (void)held; });
}

} // namespace tavolin
