#include "UI/AutoSave.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace tavolin {

namespace {

int pauseOfNewHelpers = AutoSave::defaultPauseMs;

} // namespace

AutoSave::PauseOverride::PauseOverride(int pauseMs)
    : m_previous(pauseOfNewHelpers)
{
    pauseOfNewHelpers = pauseMs;
}

AutoSave::PauseOverride::~PauseOverride()
{
    pauseOfNewHelpers = m_previous;
}

AutoSave::AutoSave(QWidget& editor, std::function<void()> save)
    : QObject(&editor)
    , m_editor(&editor)
    , m_save(std::move(save))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(pauseOfNewHelpers);
    connect(&m_timer, &QTimer::timeout, this, &AutoSave::run);
    // The input reaches the editor's fields, and its popups and sheets, which are windows of their own.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) flush();
    });
}

void AutoSave::schedule()
{
    m_timer.start();
}

void AutoSave::flush()
{
    if (!m_timer.isActive()) return;
    m_timer.stop();
    run();
}

void AutoSave::flushEverywhere()
{
    // A save may make a screen again, and the editors it held with it.
    QList<QPointer<AutoSave>> waiting;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (AutoSave* save : window->findChildren<AutoSave*>())
            waiting.append(save);
    }
    for (const QPointer<AutoSave>& save : std::as_const(waiting))
        if (save) save->flush();
}

void AutoSave::cancel()
{
    m_timer.stop();
}

bool AutoSave::isInsideEditor(const QObject* object) const
{
    for (auto* widget = qobject_cast<const QWidget*>(object); widget; widget = widget->parentWidget()) {
        if (widget == m_editor) return true;
    }
    return false;
}

bool AutoSave::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::Drop:
        if (isInsideEditor(watched)) m_timer.start();
        break;
    case QEvent::WindowDeactivate:
        if (m_editor && watched == m_editor->window()) flush();
        break;
    default:
        break;
    }
    return false;
}

void AutoSave::run()
{
    // An editor no longer on screen has ended, and its own leave or close saved. One being hidden (its
    // window closing, or the editor on its way out of a destructor) is treated the same: what it would
    // save through may already be gone.
    if (!m_editor || !m_editor->isVisible() || m_editor->testAttribute(Qt::WA_WState_Hidden)
        || m_editor->window()->testAttribute(Qt::WA_WState_Hidden))
        return;
    if (QWidget* sheet = QApplication::activeModalWidget(); sheet && !isInsideEditor(sheet)) {
        m_timer.start();
        return;
    }
    m_save();
}

} // namespace tavolin
