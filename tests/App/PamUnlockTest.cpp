// The lock screen conversing with the system's PAM stack, driven by a scripted stack: a finger, the
// password (typed before or after the stack asks), a failure then another attempt, a cancel.
#include "App/LockOverlay.h"
#include "PamScript.h"
#include "Shell/AppLock.h"
#include "Shell/PamConversation.h"
#include "ShellFakes.h"
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <security/pam_appl.h>
#include <thread>

using namespace tavolin;
using tavolin::testing::finger;
using tavolin::testing::fingerPrompt;
using tavolin::testing::galleryPath;
using tavolin::testing::password;
using tavolin::testing::ScriptedStack;
using tavolin::testing::StackAuthenticator;
using tavolin::testing::waitUntil;
using Attempt = tavolin::testing::PamAttempt;

namespace {

struct LockScreen {
    explicit LockScreen(std::vector<Attempt> attempts)
    {
        auto scripted = std::make_shared<ScriptedStack>();
        scripted->attempts = std::move(attempts);
        stack = scripted;
        lock = std::make_unique<AppLock>(defaults, std::make_unique<StackAuthenticator>(scripted));
        QByteArray enabling("secret");
        lock->setEnabled(true, enabling);
        host.resize(640, 480);
        overlay = new LockOverlay(*lock, &host);
        host.show();
        QObject::connect(lock.get(), &AppLock::stateChanged, [this] {
            if (const auto said = lock->stackMessage(); said && (seen.isEmpty() || seen.last() != said->text))
                seen << said->text;
        });
        lock->lockIfEnabled();
    }
    void type(const char* text)
    {
        overlay->passwordField()->setText(QString::fromLatin1(text));
        QTest::keyClick(overlay->passwordField(), Qt::Key_Return);
    }
    bool shows(const QString& text) const
    {
        return lock->stackMessage() && lock->stackMessage()->text == text && overlay->stackLine()->isVisible()
            && overlay->stackLine()->text() == text;
    }

    MemoryDefaults defaults;
    std::shared_ptr<ScriptedStack> stack;
    std::unique_ptr<AppLock> lock;
    QWidget host;
    LockOverlay* overlay = nullptr;
    QStringList seen;
};

} // namespace

// The stack's finger prompt shows on the lock screen as it comes, the password field stays live and the
// wait can be cancelled; a finger unlocks.
TEST(PamUnlock, AFingerUnlocksWhileThePasswordFieldStaysLive)
{
    std::atomic<bool> touched = false;
    LockScreen screen({finger(touched)});
    ASSERT_TRUE(screen.lock->isLocked());
    ASSERT_TRUE(waitUntil([&] { return screen.shows(fingerPrompt); }));
    EXPECT_TRUE(screen.overlay->passwordField()->isEnabled());
    EXPECT_TRUE(screen.overlay->cancelButton()->isVisible());
    screen.host.grab().save(galleryPath(QStringLiteral("lock-fingerprint.png")));

    touched = true;
    ASSERT_TRUE(waitUntil([&] { return !screen.lock->isLocked(); }));
    EXPECT_FALSE(screen.lock->lastError());
    EXPECT_FALSE(screen.lock->stackMessage());
    EXPECT_EQ(screen.stack->calls.load(), 1);
}

// The password answers the stack's hidden prompt whether typed after it comes or before (while the
// finger prompt still waits); the field forgets it at once.
TEST(PamUnlock, ThePasswordAnswersTheStacksPromptTypedBeforeOrAfterIt)
{
    for (const bool typedFirst : {false, true}) {
        SCOPED_TRACE(typedFirst ? "typed while the finger was awaited" : "typed when asked");
        std::atomic<bool> fingerTimedOut = false;
        LockScreen screen({[&](PamConversation& conversation) {
            if (typedFirst) {
                if (finger(fingerTimedOut, PAM_AUTHINFO_UNAVAIL)(conversation) != PAM_AUTHINFO_UNAVAIL)
                    return PAM_CONV_ERR;
            }
            return password()(conversation);
        }});
        if (typedFirst) {
            ASSERT_TRUE(waitUntil([&] { return screen.shows(fingerPrompt); }));
            screen.type("secret");
            EXPECT_TRUE(screen.overlay->passwordField()->text().isEmpty());
            // The stack is still waiting for the finger: what the typing queued is taken, and the lock
            // stays until the stack asks for the password.
            QCoreApplication::processEvents();
            EXPECT_TRUE(screen.lock->isLocked());
            fingerTimedOut = true;
        } else {
            ASSERT_TRUE(waitUntil(
                [&] { return screen.stack->calls.load() == 1 && !screen.lock->canCancelAuthentication(); }));
            screen.type("secret");
        }
        ASSERT_TRUE(waitUntil([&] { return !screen.lock->isLocked(); }));
        EXPECT_EQ(screen.stack->calls.load(), 1);
    }
}

// A finger not recognised shows the stack's own words; a wrong password is refused in French and a new
// conversation follows, which the right password ends.
TEST(PamUnlock, AFailureShowsTheStacksMessageThenAnotherAttemptFollows)
{
    const QString noMatch = QStringLiteral("Failed to match fingerprint");
    LockScreen screen({password({{PamMessage::Style::errorMessage, noMatch}}), password()});
    ASSERT_TRUE(waitUntil([&] { return screen.seen.contains(noMatch); }));
    ASSERT_TRUE(waitUntil([&] { return !screen.lock->canCancelAuthentication(); }));
    screen.type("wrong");
    ASSERT_TRUE(waitUntil([&] { return screen.lock->lastError().has_value(); }));
    EXPECT_EQ(*screen.lock->lastError(), QStringLiteral("Mot de passe incorrect."));
    EXPECT_TRUE(screen.overlay->errorLine()->isVisible());
    EXPECT_TRUE(screen.lock->isLocked());
    ASSERT_TRUE(waitUntil(
        [&] { return screen.stack->calls.load() == 2 && !screen.lock->canCancelAuthentication(); }));
    screen.type("secret");
    ASSERT_TRUE(waitUntil([&] { return !screen.lock->isLocked(); }));
}

// Cancelling stops waiting for the finger: the stack is told and ends, the lock stays, and the password
// typed next starts a new conversation that unlocks.
TEST(PamUnlock, CancellingStopsWaitingForTheFinger)
{
    std::atomic<bool> touched = false;
    LockScreen screen({finger(touched), password()});
    ASSERT_TRUE(waitUntil([&] { return screen.shows(fingerPrompt); }));
    QTest::mouseClick(screen.overlay->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(screen.lock->stackMessage());
    EXPECT_FALSE(screen.overlay->cancelButton()->isVisible());
    EXPECT_FALSE(screen.overlay->stackLine()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return screen.stack->ended.load() == 1; }));
    // A cancelled conversation's end reaches no one: nothing follows it but what is queued now.
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.lock->isLocked());
    EXPECT_FALSE(screen.lock->lastError());
    EXPECT_EQ(screen.stack->calls.load(), 1);

    screen.type("secret");
    ASSERT_TRUE(waitUntil([&] { return !screen.lock->isLocked(); }));
    EXPECT_EQ(screen.stack->calls.load(), 2);
}
