/*
 * Checks the session user's password against PAM without blocking the caller. authenticate moves
 * the password into a buffer owned by a worker, where check runs the PAM calls; PAM asks for the
 * password through the conversation callback. The outcome then travels back as a queued call on
 * the application's thread. The password is wiped in the caller's buffer at once and in the
 * worker's after PAM has ended.
 */
#include "Shell/Authenticator.h"

#include "Foundation/Localization.h"
#include "Foundation/WorkerPool.h"
#include "Shell/PamConversation.h"
#include "Shell/PamService.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>

namespace tavolin {

void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty()) {
        // Writing through volatile keeps the compiler from dropping the zeroing as dead stores,
        // since the array is cleared right after.
        volatile char* data = bytes.data();
        for (qsizetype index = 0; index < bytes.size(); ++index)
            data[index] = 0;
    }
    bytes.clear();
}

QString PamAuthenticator::currentUser()
{
    // Looks up the real user id. Without an entry the name is empty, and check then fails without
    // starting PAM.
    if (const passwd* entry = getpwuid(getuid())) return QString::fromLocal8Bit(entry->pw_name);
    return {};
}

namespace {

// Answers PAM's hidden prompts with the password; PAM frees (and its modules wipe) the copies.
int conversation(int count, const pam_message** messages, pam_response** responses, void* data)
{
    if (count <= 0 || count > PAM_MAX_NUM_MSG) return PAM_CONV_ERR;
    // Zeroed memory leaves resp null for messages other than hidden prompts, and lets the failure
    // path below tell which replies were filled.
    auto* replies = static_cast<pam_response*>(calloc(size_t(count), sizeof(pam_response)));
    if (!replies) return PAM_BUF_ERR;
    const QByteArray* password = static_cast<const QByteArray*>(data);
    for (int index = 0; index < count; ++index) {
        if (messages[index]->msg_style == PAM_PROMPT_ECHO_OFF) {
            replies[index].resp = strndup(password->constData(), size_t(password->size()));
            if (!replies[index].resp) {
                // PAM receives no replies on failure, so the copies made for earlier prompts must
                // be wiped and freed here.
                for (int done = 0; done < index; ++done) {
                    if (replies[done].resp) {
                        explicit_bzero(replies[done].resp, strlen(replies[done].resp));
                        free(replies[done].resp);
                    }
                }
                free(replies);
                return PAM_BUF_ERR;
            }
        }
    }
    *responses = replies;
    return PAM_SUCCESS;
}

} // namespace

AuthenticationOutcome PamAuthenticator::check(const QString& user, QByteArray& password)
{
    AuthenticationOutcome outcome;
    if (user.isEmpty()) {
        wipe(password);
        outcome.message = L("Le compte de la session est introuvable.");
        return outcome;
    }
    const QByteArray userName = user.toLocal8Bit();
    pam_conv conv{conversation, &password};
    pam_handle_t* handle = nullptr;
    int status = startPam(userName.constData(), &conv, &handle);
    if (status == PAM_SUCCESS) status = pam_authenticate(handle, PAM_SILENT);
    // A correct password is not enough: the account must also be usable. An expired one fails here
    // and gets the general message, not "Mot de passe incorrect."
    if (status == PAM_SUCCESS) status = pam_acct_mgmt(handle, PAM_SILENT);
    if (handle) pam_end(handle, status);
    wipe(password);
    outcome.success = status == PAM_SUCCESS;
    if (!outcome.success) {
        outcome.message = status == PAM_AUTH_ERR || status == PAM_USER_UNKNOWN || status == PAM_MAXTRIES
            ? L("Mot de passe incorrect.")
            : L("Le mot de passe n'a pas pu être vérifié.");
    }
    return outcome;
}

std::shared_ptr<PamStack> PamAuthenticator::interactiveStack() const
{
    return std::make_shared<SystemPamStack>();
}

void PamAuthenticator::authenticate(QByteArray& password, std::function<void(AuthenticationOutcome)> done)
{
    // The worker owns the only copy; the caller's buffer is wiped at once.
    auto* secret = new QByteArray(password.constData(), password.size());
    wipe(password);
    const QString user = currentUser();
    QPointer<QCoreApplication> application(QCoreApplication::instance());
    // The callback is queued, so it runs from the application's event loop and not on the worker.
    // If the application object is gone by then, the outcome is dropped and done is not called.
    startOnWorker([secret, user, done = std::move(done), application] {
        const AuthenticationOutcome outcome = check(user, *secret);
        delete secret;
        if (application)
            QMetaObject::invokeMethod(
                application, [done, outcome] { done(outcome); }, Qt::QueuedConnection);
    });
}

} // namespace tavolin
