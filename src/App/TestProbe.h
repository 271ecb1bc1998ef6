// What the walk (tests/Walk) asks of the running program in a build with test hooks: where the widgets
// it names stand on the screen and what they show, and which windows are open. The walk clicks and
// types from outside, as a user's hands do; only the positions come from here, and whether the program
// is at rest.
#pragma once

namespace tavolin {

class SingleInstance;
class TavolinApp;

namespace TestProbe {

// Serves the questions on the local socket named by TAVOLIN_TEST_PROBE (a path), when it is set, about
// `app` and the actions `instance` hands it. Called once, after the application is made.
void startIfAsked(const TavolinApp& app, const SingleInstance* instance);

} // namespace TestProbe

} // namespace tavolin
