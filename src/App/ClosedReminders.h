// `tavolin --reminders`, run by the user's timer: shows the reminders that fell due while the program
// was closed, once each (naming nothing of the data while the lock is on), and leaves them to the
// program when it runs.
#pragma once

namespace tavolin {

// Needs no display: a core application, the store read-only, the notifications over D-Bus. Waits for
// a click on the notifications (which opens the invoice in the program) until they are all closed,
// ten minutes at most.
int runClosedReminders(int argc, char** argv);

} // namespace tavolin
