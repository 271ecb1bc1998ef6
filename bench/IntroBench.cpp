// The intro's frames as a user first sees them: a screen made from nothing (every kept picture,
// text and shadow dropped first), its pictures prepared as the shell does before showing it, then the
// whole intro played frame by frame at 60 per second in real time (the program's workers get the
// time they would get between frames), from the welcome through each change of step to the end of
// the last step, at the largest window size of the layout examples (1200 × 800) and on a large
// desktop (2560 × 1600). Each frame repaints what the screen asks for: what moved since the previous
// frame. Target: every frame under 8 ms, the first pass and the changes included.
// Counters per step (frames of a change count for the step coming in): the median, the 99th
// percentile and the slowest frame, in the painting thread's processor time (`cpu_`) and in wall
// time (`wall_`); `change_max` is the slowest frame of the four changes; `prepare_ms` the pictures
// made before the first frame; `pictures_mb` the memory of the pictures kept at the end.
// INTRO_FRAMES=<folder> saves every tenth frame of the first run there, and the times of every
// frame of every run (frames.csv).
#include "Foundation/UserDefaults.h"
#include "Intro/IntroClock.h"
#include "Intro/IntroMusicPlaying.h"
#include "Intro/views/IntroPainting.h"
#include "Intro/views/IntroView.h"
#include "SetUp.h"
#include "UI/Fonts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

using namespace tavolin;

namespace {

class SilentMusic final : public IntroMusicPlaying {
public:
    void prepare(QObject*, std::function<void()> ready) override { ready(); }
    void sync(IntroStep, double) override { }
    void fadeOut() override { }
};

// One screen at the start of the intro.
struct Rig {
    explicit Rig(QSize size)
    {
        IntroView::Options options;
        options.clock = &clock;
        options.music = &music;
        options.defaults = &defaults;
        options.settings.arguments = {QStringLiteral("tavolin")};
        options.prepareOnShow = true; // as the shell shows it: the timeline starts once prepared
        view = std::make_unique<IntroView>(options, [] {});
        view->resize(size);
    }
    ManualIntroClock clock;
    SilentMusic music;
    MemoryDefaults defaults;
    std::unique_ptr<IntroView> view;
};

double threadMilliseconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Frame {
    double wall;
    double cpu;
};

Frame paintOne(Rig& rig, QImage& target)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu = threadMilliseconds();
    {
        // As the screen repaints: only what changes from the previous frame.
        const QRegion area = rig.view->nextFrameRegion();
        QPainter painter(&target);
        painter.setClipRegion(area);
        rig.view->paintFrame(painter, area);
    }
    return {double(timer.nsecsElapsed()) / 1e6, threadMilliseconds() - cpu};
}

double at(std::vector<double> values, double share)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

void playIntro(benchmark::State& state, QSize size)
{
    registerApplicationFonts();
    constexpr double frameSeconds = 1.0 / 60;
    // The last step's full length and a little more.
    const int frames = int((IntroTimeline::end() + 0.5) * 60);
    const QString saveTo = qEnvironmentVariable("INTRO_FRAMES");
    if (!saveTo.isEmpty()) QDir().mkpath(saveTo);
    std::array<std::vector<double>, 4> cpus, walls;
    std::vector<double> changes, preparing;
    qint64 pictureBytes = 0;
    bool first = true;
    int run = 0;
    QFile trace(saveTo + QStringLiteral("/frames.csv"));
    if (!saveTo.isEmpty() && trace.open(QIODevice::WriteOnly))
        trace.write("run,frame,step,change,cpu_ms,wall_ms\n");
    for (auto _ : state) {
        IntroView::clearPictures();
        // The window's buffer, in memory already: the shell's window is up before the intro shows.
        QImage target(size, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::black);
        Rig rig(size);
        QElapsedTimer timer;
        timer.start();
        rig.view->prepareFrames();
        rig.view->session(); // the timeline starts
        preparing.push_back(double(timer.nsecsElapsed()) / 1e6);
        auto deadline = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            deadline += std::chrono::microseconds(16667);
            rig.clock.advance(frameSeconds);
            const Frame painted = paintOne(rig, target);
            const std::size_t step = std::size_t(rawValue(rig.view->session().step()));
            cpus[step].push_back(painted.cpu);
            walls[step].push_back(painted.wall);
            if (rig.view->session().changeInProgress(rig.clock.now())) changes.push_back(painted.cpu);
            if (trace.isOpen())
                trace.write(QStringLiteral("%1,%2,%3,%4,%5,%6\n")
                                .arg(run)
                                .arg(frame)
                                .arg(step)
                                .arg(int(bool(rig.view->session().changeInProgress(rig.clock.now()))))
                                .arg(painted.cpu, 0, 'f', 3)
                                .arg(painted.wall, 0, 'f', 3)
                                .toUtf8());
            if (first && !saveTo.isEmpty() && frame % 10 == 0)
                target.save(
                    QStringLiteral("%1/frame-%2.png").arg(saveTo).arg(frame, 4, 10, QLatin1Char('0')));
            std::this_thread::sleep_until(deadline);
        }
        first = false;
        ++run;
        pictureBytes = IntroPaint::keptPictureBytes();
    }
    const char* names[] = {"welcome", "documents", "regimes", "devices"};
    for (std::size_t step = 0; step < 4; ++step) {
        const std::string name = names[step];
        state.counters[name + "_cpu_p50"] = at(cpus[step], 0.5);
        state.counters[name + "_cpu_p99"] = at(cpus[step], 0.99);
        state.counters[name + "_cpu_max"] = at(cpus[step], 1);
        state.counters[name + "_wall_max"] = at(walls[step], 1);
    }
    state.counters["change_max"] = at(changes, 1);
    state.counters["prepare_ms"] = at(preparing, 1);
    state.counters["pictures_mb"] = double(pictureBytes) / (1 << 20);
}

void registerAll()
{
    const std::pair<QSize, const char*> sizes[]
        = {{QSize(1200, 800), "1200x800"}, {QSize(2560, 1600), "2560x1600"}};
    for (const auto& [size, sizeName] : sizes)
        bench::registerMeasure(std::string("IntroFirstRun/") + sizeName, playIntro, size)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
}

const bool registered = (registerAll(), true);

} // namespace
