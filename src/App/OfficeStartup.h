// What the office gives the start-up: the built-in links once per installation, and the timer of the
// command-line verbs "--start-timer" and "--stop-timer" (a failure shown over the window).
#pragma once

namespace tavolin {

class StoreContext;
struct StartupTasks;
class UserDefaults;

// `defaults`: the settings that record the links were offered.
void installOfficeTasks(StartupTasks& tasks, StoreContext& context, UserDefaults& defaults);

} // namespace tavolin
