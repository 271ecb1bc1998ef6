#include "App/ProgramQuit.h"

#include "App/AppCommands.h"
#include "Foundation/Localization.h"
#include "UI/AutoSave.h"
#include "UI/PremiumAlert.h"
#include "UI/Sheets.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QThread>
#include <limits>
#include <utility>

namespace tavolin {

namespace {
constexpr const char* shownAtProperty = "tavolinShownAtLoopLevel";
} // namespace

ProgramQuit::ProgramQuit(
    std::function<void()> end, int mainLoopLevel, std::function<bool()> canAsk, QObject* parent)
    : QObject(parent)
    , m_end(std::move(end))
    , m_mainLoopLevel(mainLoopLevel)
    , m_canAsk(std::move(canAsk))
{
    m_next.setSingleShot(true);
    m_next.setInterval(lookAgainMilliseconds);
    connect(&m_next, &QTimer::timeout, this, &ProgramQuit::step);
    qApp->installEventFilter(this);
}

ProgramQuit::~ProgramQuit()
{
    delete m_question.data();
}

bool ProgramQuit::typingWouldBeLost()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* sheet = qobject_cast<const QDialog*>(window);
        if (sheet && sheet->isVisible() && holdsTypingToDrop(*sheet)) return true;
    }
    return false;
}

void ProgramQuit::request(Asker asker)
{
    if (m_ended) return;
    if (m_ending) {
        // The desktop's quit cannot be stopped by a sheet that stays open.
        if (asker == Asker::desktop) m_asker = asker;
        return;
    }
    if (asker == Asker::desktop || !typingWouldBeLost() || (m_canAsk && !m_canAsk())) {
        begin(asker);
        return;
    }
    if (m_question) {
        if (!m_question->isPresented()) m_question->setPresented(true);
        return;
    }
    QWidget* front = QApplication::activeModalWidget();
    if (!front) front = QApplication::activeWindow();
    if (!front) {
        begin(asker);
        return;
    }
    m_question = premiumAlert(front, L("Quitter Tavolin ?"),
        L("Ce que vous avez saisi dans une fenêtre ouverte sera perdu."), L("Quitter"), true,
        QStringLiteral("exclamationmark.triangle.fill"), true, [this] {
            // Once the question has gone: the sheet under it closes.
            QMetaObject::invokeMethod(
                this, [this] { begin(Asker::user); }, Qt::QueuedConnection);
        });
    m_question->setCancelTitle(L("Continuer la saisie"));
    connect(m_question, &PremiumAlertModifier::presentedChanged, this, [this](bool presented) {
        // Asked again, the question is made anew.
        if (!presented && m_question) std::exchange(m_question, nullptr)->deleteLater();
    });
    m_question->setPresented(true);
}

void ProgramQuit::begin(Asker asker)
{
    if (m_ending || m_ended) return;
    m_ending = true;
    m_asker = asker;
    m_closedShownAt = std::numeric_limits<int>::max();
    if (m_question) m_question->setPresented(false);
    m_began.start();
    Q_EMIT ending();
    step();
}

void ProgramQuit::step()
{
    if (!m_ending || m_ended) return;
    // Whatever still runs then, the end returns it.
    if (m_began.elapsed() >= patienceMilliseconds) {
        finish();
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        m_next.start();
        return;
    }
    // Nothing under the window closed last closes before the code that showed it is back in its loop
    // (its exec has returned), or that close would delete what the code runs in. A portal's chooser
    // hides at once but returns only when the desktop answers, which may never come: the patience ends it.
    if (QThread::currentThread()->loopLevel() > m_closedShownAt) {
        m_next.start();
        return;
    }
    if (QWidget* front = QApplication::activeModalWidget()) {
        const QVariant shown = front->property(shownAtProperty);
        const int shownAt = shown.isValid() ? shown.toInt() : QThread::currentThread()->loopLevel();
        if (closeForQuit(*front)) {
            m_closedShownAt = shownAt;
            m_next.start();
            return;
        }
        // A sheet kept open shows why (a save it refused): the user's quit stops there; the desktop's
        // cannot wait.
        if (m_asker == Asker::user) {
            m_ending = false;
            return;
        }
        finish();
        return;
    }
    // The code that ran a sheet with exec goes on once its loop returns.
    if (QThread::currentThread()->loopLevel() > m_mainLoopLevel) {
        m_next.start();
        return;
    }
    finish();
}

void ProgramQuit::finish()
{
    m_ended = true;
    m_next.stop();
    AutoSave::flushEverywhere();
    if (m_end) m_end();
}

bool ProgramQuit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        // Shown from the code of the loop running now; exec shows it before its own loop runs.
        if (const auto* window = static_cast<QWidget*>(watched); window->isWindow() && window->isModal())
            watched->setProperty(shownAtProperty, QThread::currentThread()->loopLevel());
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // Without a sheet the window's menu takes the key.
    if (!QApplication::activeModalWidget()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (QKeySequence(key->keyCombination()) != AppCommands::quitShortcut()) return false;
    request(Asker::user);
    return true;
}

} // namespace tavolin
