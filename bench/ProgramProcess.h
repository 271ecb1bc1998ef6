// The program started as a process over a private copy of the realistic store, as a user starts it:
// for the benchmarks that time a start from the outside. The program run is the one built beside the
// benchmarks, or the one $TAVOLIN_BENCH_PROGRAM names (a kept copy of an earlier build, to compare).
#pragma once

#include "RealisticStore.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace tavolin::bench {

// A private data home holding a copy of the realistic store, and the settings of a user who has seen
// the intro and settled the onboarding.
struct ProgramHome {
    ProgramHome()
    {
        copyOfRealisticDataHome(folder.filePath(QStringLiteral("data")));
        QDir().mkpath(folder.filePath(QStringLiteral("config/Tavolin")));
        QFile settings(folder.filePath(QStringLiteral("config/Tavolin/Tavolin.ini")));
        if (!settings.open(QIODevice::WriteOnly)) std::abort();
        settings.write("[General]\nintroSeen=true\nonboardingDone=true\nappLanguage=fr\n");
        QDir().mkpath(folder.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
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

// Runs the program until it has put its main window on screen painted; the time from the start of
// the process. The program is then ended.
inline double firstPaintSeconds(const ProgramHome& home)
{
    QProcess program;
    program.setProcessEnvironment(home.environment());
    program.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    const QString chosen = qEnvironmentVariable("TAVOLIN_BENCH_PROGRAM");
    program.start(chosen.isEmpty() ? QStringLiteral(TAVOLIN_PROGRAM) : chosen, {});
    if (!program.waitForStarted(5000)) std::abort();
    QByteArray output;
    double seconds = -1;
    while (seconds < 0 && clock.elapsed() < 30000) {
        if (!program.waitForReadyRead(100) && program.state() != QProcess::Running) break;
        output += program.readAllStandardError();
        // Qt flushes the top-level window (the main window, "main") once it is painted.
        if (output.contains("Flushing") && output.contains("MainWindow"))
            seconds = clock.nsecsElapsed() / 1e9;
    }
    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
    }
    if (seconds < 0) {
        fprintf(stderr, "the program never painted its window:\n%s\n", output.right(4000).constData());
        std::abort();
    }
    return seconds;
}

} // namespace tavolin::bench
