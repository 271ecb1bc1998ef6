// Whether desktop notifications can reach the user: a notification service answers on the session
// bus. There is no permission to ask on this desktop; a missing service is the refusal.
#pragma once

#include <functional>

namespace tavolin {

// Answers once, on the main thread, without blocking; no under the test programs.
void requestNotificationAccess(std::function<void(bool granted)> answer);

} // namespace tavolin
