// What the walk (tests/Walk) asks of the running program in a build with test hooks: where the widgets
// it names stand on the screen and what they show, and which windows are open. The walk clicks and
// types from outside, as a user's hands do; only the positions come from here.
#pragma once

namespace tavolin::TestProbe {

// Serves the questions on the local socket named by TAVOLIN_TEST_PROBE (a path), when it is set.
// Called once, after the application is made.
void startIfAsked();

} // namespace tavolin::TestProbe
