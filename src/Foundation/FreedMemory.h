// Memory a pass over the whole store freed, handed back to the system: the C library keeps what a
// thread frees for its next allocations, in pools of each thread, so that a program that read tens of
// thousands of values once would otherwise stay as large as at the height of that reading.
#pragma once

namespace tavolin::FreedMemory {

// Gives back every whole page that nothing holds any more; call it on the worker that ran the pass,
// once its values are gone (it takes a few milliseconds).
void giveBack();

} // namespace tavolin::FreedMemory
