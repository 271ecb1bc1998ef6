// Test mode: chosen by the test programs themselves, never by the environment.
#pragma once

namespace tavolin {

namespace TestHarness {
// Called by test and benchmark programs before anything else; the store then lives in memory and
// settings are left untouched.
void enable();
void disable();
} // namespace TestHarness

bool isRunningTests();

} // namespace tavolin
