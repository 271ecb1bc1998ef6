/*
 * Opens the lock's PAM transaction under a fixed service name, unless a test build finds another
 * in its environment.
 */
#include "Shell/PamService.h"

#ifdef TAVOLIN_TEST_HOOKS
#include <QByteArray>
#include <QtGlobal>
#endif

namespace tavolin {

int startPam(const char* user, const pam_conv* conversation, pam_handle_t** handle)
{
#ifdef TAVOLIN_TEST_HOOKS
    const QByteArray service = qgetenv("TAVOLIN_TEST_PAM_SERVICE");
    if (!service.isEmpty()) {
        const QByteArray folder = qgetenv("TAVOLIN_TEST_PAM_CONFDIR");
        // A null folder leaves PAM its default configuration directories.
        return pam_start_confdir(
            service.constData(), user, conversation, folder.isEmpty() ? nullptr : folder.constData(), handle);
    }
#endif
    return pam_start("tavolin", user, conversation, handle);
}

} // namespace tavolin
