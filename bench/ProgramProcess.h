// The program started as a process over a private copy of the realistic store, as a user starts it:
// for the benchmarks that time a start from the outside. The program run is the one built beside the
// benchmarks, or the one $TAVOLIN_BENCH_PROGRAM names (a kept copy of an earlier build, to compare).
#pragma once

#include "../tests/UI/PrivateSessionBus.h"
#include "Foundation/WorkerPool.h"
#include "RealisticStore.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tavolin::bench {

// A private data home holding a copy of the realistic store, and the settings of a user who has seen
// the intro and settled the onboarding.
struct ProgramHome {
    ProgramHome()
    {
        copyOfRealisticDataHome(folder.filePath(QStringLiteral("data")));
        QDir().mkpath(folder.filePath(QStringLiteral("config/Tavolin")));
        QFile settings(folder.filePath(QStringLiteral("config/Tavolin/Tavolin.ini")));
        bench::require(settings.open(QIODevice::WriteOnly), "the program's settings could not be written");
        settings.write("[General]\nintroSeen=true\nonboardingDone=true\nappLanguage=fr\n");
        QDir().mkpath(folder.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A program run in this process on the home is gone by now; the reads its screens left running end
    // before the home and its store go.
    ~ProgramHome() { (void)waitForWorkersToEnd(60000); }
    ProgramHome(const ProgramHome&) = delete;
    ProgramHome& operator=(const ProgramHome&) = delete;
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("runtime")));
        if (!environment.contains(QStringLiteral("DISPLAY")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Paris"));
        // Qt says when it puts a painted window on screen: the first such line is the first paint.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category} %{message}"));
        return environment;
    }
    QTemporaryDir folder;
};

// The desktop's settings portal as the program meets it at its start, on a session bus of the
// benchmark's own: not there, answering only after 2 s, answering a value of no meaning, or never
// answering. The program's start must not wait for any of them.
enum class PortalAtStart { absent, slow, wrong, silent };

inline const char* name(PortalAtStart portal)
{
    switch (portal) {
    case PortalAtStart::absent:
        return "absent";
    case PortalAtStart::slow:
        return "slow";
    case PortalAtStart::wrong:
        return "wrong";
    case PortalAtStart::silent:
        return "silent";
    }
    return "";
}

struct StartDesktop {
    explicit StartDesktop(PortalAtStart portal)
    {
        bench::require(bus.isUp(), "dbus-daemon did not start");
        if (portal == PortalAtStart::absent) return;
        settings = std::make_unique<testing::FakeSettingsPortal>(bus.connect(QStringLiteral("portal")));
        settings->setSchemeQuietly(1);
        if (portal == PortalAtStart::slow)
            settings->setAnswer(testing::FakeSettingsPortal::Answer::value, 2000);
        if (portal == PortalAtStart::wrong)
            settings->setAnswer(testing::FakeSettingsPortal::Answer::nonsense);
        if (portal == PortalAtStart::silent)
            settings->setAnswer(testing::FakeSettingsPortal::Answer::silence);
    }
    testing::PrivateSessionBus bus;
    std::unique_ptr<testing::FakeSettingsPortal> settings;
};

// A start until the first paint: the time from the start of the process, and the CPU time its main
// thread had spent by then.
struct FirstPaint {
    double seconds = -1;
    double mainThreadCpuMs = 0;
};

// The CPU time a thread of a running process has used, in milliseconds (0 once it has ended).
inline double threadCpuMs(qint64 process, qint64 thread)
{
    QFile schedstat(QStringLiteral("/proc/%1/task/%2/schedstat").arg(process).arg(thread));
    if (schedstat.open(QIODevice::ReadOnly))
        return QByteArray(schedstat.readAll()).split(' ').value(0).toDouble() / 1e6;
    return 0;
}

// The machine's load over the last minute, to read the figures by: the machine may be shared.
inline double loadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').value(0).toDouble() : 0;
}

// Runs the program until it has put its main window on screen painted; the time from the start of
// the process. The program is then ended. With `desktop`, the program's session bus is that one.
inline FirstPaint firstPaint(const ProgramHome& home, const StartDesktop* desktop = nullptr)
{
    QProcess program;
    QProcessEnvironment environment = home.environment();
    if (desktop) environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), desktop->bus.address());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    const QString chosen = qEnvironmentVariable("TAVOLIN_BENCH_PROGRAM");
    program.start(chosen.isEmpty() ? QStringLiteral(TAVOLIN_PROGRAM) : chosen, {});
    bench::require(program.waitForStarted(5000), "the program did not start");
    QByteArray output;
    FirstPaint painted;
    while (painted.seconds < 0 && clock.elapsed() < 30000) {
        if (!program.waitForReadyRead(100) && program.state() != QProcess::Running) break;
        output += program.readAllStandardError();
        // Qt flushes the top-level window (the main window, "main") once it is painted.
        if (output.contains("Flushing") && output.contains("MainWindow")) {
            painted.seconds = clock.nsecsElapsed() / 1e9;
            painted.mainThreadCpuMs = threadCpuMs(program.processId(), program.processId());
        }
    }
    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
    }
    if (painted.seconds < 0) {
        fprintf(stderr, "the program never painted its window:\n%s\n", output.right(4000).constData());
        bench::failSetUp(QStringLiteral("the program never painted its window"));
    }
    return painted;
}

inline double firstPaintSeconds(const ProgramHome& home)
{
    return firstPaint(home).seconds;
}

// Times the program's starts to its first paint with the portal `state.range(0)` (a PortalAtStart);
// a first start, not timed, fills the caches and leaves the appearance it saw in the settings. The
// counters: the main thread's CPU time by the first paint, and the machine's load meanwhile.
inline void measureFirstPaintsWithAPortal(benchmark::State& state)
{
    const auto portal = PortalAtStart(state.range(0));
    state.SetLabel(name(portal));
    ProgramHome home;
    StartDesktop desktop(portal);
    firstPaint(home, &desktop);
    double cpuMs = 0;
    double load = 0;
    for (auto _ : state) {
        const FirstPaint painted = firstPaint(home, &desktop);
        state.SetIterationTime(painted.seconds);
        cpuMs += painted.mainThreadCpuMs;
        load = std::max(load, loadAverage());
    }
    state.counters["mainThreadCpuMs"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["load"] = load;
}

} // namespace tavolin::bench
