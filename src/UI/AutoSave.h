// When an editor saves by itself: a short pause after the user last typed or clicked in it, and at once
// when the window or the application loses focus, so that a program killed at any moment loses at most
// the last pause. The editor says what a save is (its own rules: nothing for a record still blank or a
// form it would refuse, a failure shown as its close shows one); this only decides when.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tavolin {

class AutoSave : public QObject {
    Q_OBJECT
public:
    // Milliseconds of quiet after the last input before the save runs.
    static constexpr int defaultPauseMs = 1500;

    // Watches the input into `editor`, its popups and the sheets it opens; `save` runs on the pause.
    AutoSave(QWidget& editor, std::function<void()> save);

    // A change made otherwise than by typing into the editor (a menu, a drop) waits for a pause too.
    void schedule();
    // Runs a waiting save now. While a sheet of another record is open over the editor it keeps
    // waiting: that sheet may hold a record of its own not ready to be written (a client still blank).
    void flush();
    // The editor ended through its own leave or close: nothing waits any more.
    void cancel();
    // Runs the waiting save of every editor on screen (the program quits).
    static void flushEverywhere();
    bool isPending() const { return m_timer.isActive(); }
    int pauseMs() const { return m_timer.interval(); }

    // Shortens the pause of every helper made while it lives (tests wait for it).
    class PauseOverride {
    public:
        explicit PauseOverride(int pauseMs);
        ~PauseOverride();
        PauseOverride(const PauseOverride&) = delete;
        PauseOverride& operator=(const PauseOverride&) = delete;

    private:
        int m_previous;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run();
    bool isInsideEditor(const QObject* object) const;

    QPointer<QWidget> m_editor;
    std::function<void()> m_save;
    QTimer m_timer;
};

} // namespace tavolin
