/*
 * Keeps one process-wide atomic flag, off at start, which threads may read while another switches
 * it.
 */
#include "Foundation/TestHarness.h"

#include <atomic>

namespace tavolin {

namespace {
std::atomic<bool> testModeEnabled{false};
}

void TestHarness::enable()
{
    testModeEnabled.store(true);
}
void TestHarness::disable()
{
    testModeEnabled.store(false);
}

bool isRunningTests()
{
    return testModeEnabled.load();
}

} // namespace tavolin
