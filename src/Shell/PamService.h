// Where the lock's PAM transactions start: the service "tavolin" in the system's rules (the default
// rules when it has none of its own). A build with test hooks takes another service, and the folder
// of its rules, from the environment, so that the walk (tests/Walk) unlocks with a password of its own.
#pragma once

#include <security/pam_appl.h>

namespace tavolin {

int startPam(const char* user, const pam_conv* conversation, pam_handle_t** handle);

} // namespace tavolin
