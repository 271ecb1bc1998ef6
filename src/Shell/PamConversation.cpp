/*
 * Answers the PAM stack's questions on a thread of its own and brings its messages and result back
 * to the main thread. start() launches that thread, SystemPamStack makes the PAM calls there, and
 * systemConversation turns each batch PAM sends into PamMessages for Shared::converse. converse
 * posts the messages to the session and sleeps at a hidden prompt until supplyPassword or cancel
 * wakes it. Shared's mutex guards the password and the cancel flag, while the pointer to the
 * session is kept to the main thread instead. Both threads hold Shared, so either side may end
 * first.
 */
#include "Shell/PamConversation.h"

#include "Foundation/Localization.h"
#include "Shell/PamService.h"

#include <QCoreApplication>
#include <QPointer>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <security/pam_appl.h>
#include <thread>

namespace tavolin {

namespace {

// Each text is overwritten before it is freed, since it may be a password. strlen is enough to
// measure it because the texts come from strndup, which always ends them with a null byte.
void freeReplies(pam_response* replies, int count)
{
    for (int index = 0; index < count; ++index) {
        if (replies[index].resp) {
            explicit_bzero(replies[index].resp, strlen(replies[index].resp));
            free(replies[index].resp);
        }
    }
    free(replies);
}

// The C callback PAM calls during pam_authenticate or pam_acct_mgmt, on the authenticating thread;
// `data` is the PamConversation given in pam_conv.
int systemConversation(int count, const pam_message** messages, pam_response** responses, void* data)
{
    if (count <= 0 || count > PAM_MAX_NUM_MSG) return PAM_CONV_ERR;
    auto& conversation = *static_cast<PamConversation*>(data);
    QList<PamMessage> asked;
    for (int index = 0; index < count; ++index) {
        PamMessage message;
        switch (messages[index]->msg_style) {
        case PAM_PROMPT_ECHO_OFF:
            message.style = PamMessage::Style::promptEchoOff;
            break;
        case PAM_PROMPT_ECHO_ON:
            message.style = PamMessage::Style::promptEchoOn;
            break;
        case PAM_ERROR_MSG:
            message.style = PamMessage::Style::errorMessage;
            break;
        // A style not listed above is treated as information: its text is shown and it gets no
        // reply.
        default:
            message.style = PamMessage::Style::textInfo;
            break;
        }
        message.text = QString::fromLocal8Bit(messages[index]->msg ? messages[index]->msg : "");
        asked.append(message);
    }
    std::optional<QList<QByteArray>> answers = conversation.converse(asked);
    // No answers means the user cancelled; the error makes PAM give up the exchange.
    if (!answers) return PAM_CONV_ERR;
    // PAM releases the array and its texts with free(), hence calloc and strndup rather than new.
    // The zeroed entries stand for "no reply" and let freeReplies run over an array filled only in
    // part.
    auto* replies = static_cast<pam_response*>(calloc(size_t(count), sizeof(pam_response)));
    int status = replies ? PAM_SUCCESS : PAM_BUF_ERR;
    for (int index = 0; status == PAM_SUCCESS && index < count; ++index) {
        const PamMessage::Style style = asked[index].style;
        if (style != PamMessage::Style::promptEchoOff && style != PamMessage::Style::promptEchoOn) continue;
        // A list shorter than the batch gives an empty reply to the prompts left over, not a read
        // past its end.
        const QByteArray& answer = index < answers->size() ? (*answers)[index] : QByteArray();
        replies[index].resp = strndup(answer.constData(), size_t(answer.size()));
        if (!replies[index].resp) status = PAM_BUF_ERR;
    }
    for (QByteArray& answer : *answers)
        wipe(answer);
    // `*responses` is set on success alone, so after an error PAM receives no array that has
    // already been freed.
    if (status != PAM_SUCCESS) {
        if (replies) freeReplies(replies, count);
        return status;
    }
    *responses = replies;
    return PAM_SUCCESS;
}

} // namespace

// Each step runs only if the one before it succeeded: a right password on an expired account still
// fails, at pam_acct_mgmt. pam_end gets the last status, which PAM hands to the modules' cleanup.
int SystemPamStack::authenticate(const QString& user, PamConversation& conversation)
{
    const QByteArray userName = user.toLocal8Bit();
    pam_conv conv{systemConversation, &conversation};
    pam_handle_t* handle = nullptr;
    int status = startPam(userName.constData(), &conv, &handle);
    if (status == PAM_SUCCESS) status = pam_authenticate(handle, 0);
    if (status == PAM_SUCCESS) status = pam_acct_mgmt(handle, PAM_SILENT);
    if (handle) pam_end(handle, status);
    return status;
}

// What the main thread and the stack's thread share.
struct PamSession::Shared final : PamConversation, std::enable_shared_from_this<Shared> {
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::optional<QByteArray> password;
    bool isCancelled = false;
    QString user;
    QPointer<PamSession> session; // read on the main thread only

    ~Shared() override
    {
        if (password) wipe(*password);
    }

    // Runs on the main thread, if the session is still there.
    template <typename Work> void post(Work work)
    {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application) return;
        // The shared part outlives the thread when the session has gone: the call holds it.
        QMetaObject::invokeMethod(
            application,
            [self = shared_from_this(), work = std::move(work)] {
                // cancel() clears the pointer on this same thread, so the session cannot go away
                // between the test and the call.
                if (self->session) work(*self->session);
            },
            Qt::QueuedConnection);
    }

    // Blocks the stack's thread for as long as a hidden prompt has no password. A visible prompt
    // is taken as a request for the user name and answered without asking.
    std::optional<QList<QByteArray>> converse(const QList<PamMessage>& messages) override
    {
        QList<QByteArray> answers;
        for (const PamMessage& message : messages) {
            if (cancelled()) break;
            post([message](PamSession& session) { session.receive(message); });
            if (message.style == PamMessage::Style::promptEchoOn) {
                answers.append(user.toLocal8Bit());
            } else if (message.style == PamMessage::Style::promptEchoOff) {
                std::unique_lock lock(mutex);
                // The condition is tested before sleeping, so a password supplied ahead of the
                // prompt, or a cancel already made, is not missed.
                changed.wait(lock, [this] { return isCancelled || password.has_value(); });
                // Reads the flag directly: cancelled() would lock the mutex this thread already
                // holds.
                if (isCancelled) break;
                answers.append(*password);
                // A password serves one prompt; a second hidden prompt waits for a new one.
                wipe(*password);
                password.reset();
            } else {
                answers.append(QByteArray());
            }
        }
        // A cancel that comes after the last answer still discards the whole batch.
        if (cancelled()) {
            for (QByteArray& answer : answers)
                wipe(answer);
            return std::nullopt;
        }
        return answers;
    }

    bool cancelled() const override
    {
        std::lock_guard lock(mutex);
        return isCancelled;
    }
};

PamSession::PamSession(std::shared_ptr<PamStack> stack, QString user, QObject* parent)
    : QObject(parent)
    , m_stack(std::move(stack))
    , m_user(std::move(user))
    , m_shared(std::make_shared<Shared>())
{
    m_shared->user = m_user;
    m_shared->session = this;
}

PamSession::~PamSession()
{
    cancel();
}

void PamSession::start()
{
    if (m_started) return;
    m_started = true;
    // Here `finished` is emitted before start() returns, so it must be connected beforehand.
    if (m_user.isEmpty()) {
        Q_EMIT finished({false, L("Le compte de la session est introuvable.")});
        return;
    }
    // A thread of its own: a finger reader may keep the stack waiting far longer than pool work should.
    // allowed(pools): a conversation may wait on a finger for minutes, holding no worker
    std::thread([shared = m_shared, stack = m_stack, user = m_user] {
        // The thread works on its own copies of the shared pointers and the name, never on the
        // session, which may be destroyed while authenticate still blocks.
        const int status = stack->authenticate(user, *shared);
        shared->post([status](PamSession& session) { session.end(status); });
    }).detach();
}

void PamSession::supplyPassword(QByteArray& password)
{
    {
        std::lock_guard lock(m_shared->mutex);
        if (m_shared->password) wipe(*m_shared->password);
        m_shared->password = password;
    }
    wipe(password);
    m_waitingForPassword = false;
    m_shared->changed.notify_all();
}

// The flag is set under the lock before the wake-up, so that the waiting thread sees it. Clearing
// `session` then turns calls already queued for the main thread into no-ops, and a second cancel
// returns early.
void PamSession::cancel()
{
    {
        std::lock_guard lock(m_shared->mutex);
        if (m_shared->isCancelled) return;
        m_shared->isCancelled = true;
        if (m_shared->password) wipe(*m_shared->password);
        m_shared->password.reset();
    }
    m_shared->session = nullptr;
    m_shared->changed.notify_all();
}

void PamSession::receive(const PamMessage& message)
{
    if (message.style == PamMessage::Style::promptEchoOff) {
        m_askedForPassword = true;
        std::lock_guard lock(m_shared->mutex);
        // A password typed before the prompt is taken at once.
        m_waitingForPassword = !m_shared->password.has_value();
    }
    if (message.style == PamMessage::Style::promptEchoOff) {
        Q_EMIT passwordRequested(message.text);
        return;
    }
    // A visible prompt is not shown, as converse has already answered it with the user name.
    if (message.style != PamMessage::Style::promptEchoOn) Q_EMIT messageShown(message);
}

// Last step of a conversation, posted by the stack's thread. A password typed but never asked for
// is erased here.
void PamSession::end(int status)
{
    m_waitingForPassword = false;
    {
        std::lock_guard lock(m_shared->mutex);
        if (m_shared->password) wipe(*m_shared->password);
        m_shared->password.reset();
    }
    AuthenticationOutcome outcome;
    outcome.success = status == PAM_SUCCESS;
    if (!outcome.success) {
        // These statuses mean the user was turned down; others mean the check itself did not go
        // through. PAM_AUTH_ERR gives "Mot de passe incorrect." after a password prompt and
        // "Authentification refusée." without one, while PAM_ACCT_EXPIRED gives the first text.
        const bool refused = status == PAM_AUTH_ERR || status == PAM_USER_UNKNOWN || status == PAM_MAXTRIES
            || status == PAM_AUTHINFO_UNAVAIL;
        outcome.message = !refused ? L("Le mot de passe n'a pas pu être vérifié.")
            : m_askedForPassword   ? L("Mot de passe incorrect.")
                                   : L("Authentification refusée.");
    }
    Q_EMIT finished(outcome);
}

} // namespace tavolin
