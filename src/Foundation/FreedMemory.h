// Memory a pass over the whole store freed, handed back to the system: the C library keeps what a
// thread frees for its next allocations, in pools of each thread, so that a program that read tens of
// thousands of values once would otherwise stay as large as at the height of that reading.
#pragma once

namespace tavolin::FreedMemory {

// How long after the last request the memory is given back.
inline constexpr int quietMs = 1000;

// Gives back, on a worker `quietMs` after the last call, every whole page that nothing holds any
// more; call it from any thread once a pass's values are gone. Giving back takes each pool's lock
// for as long as it goes through that pool (10 to 25 ms after a read of a large store), and the
// window's thread waits for it whenever it allocates or frees meanwhile: right after a pass is when
// the window takes in what the pass found, so it is done once the window is likely quiet again.
// Without an application object, at once.
void giveBack();
// How many times memory was given back, for tests.
int timesDone();

} // namespace tavolin::FreedMemory
