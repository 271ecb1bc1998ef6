// The intro's frames: each step drawn frame by frame at 60 per second, from its change in (the
// previous step still blurring out) to its last pose, through the screen's own painting, at the
// largest window size of the layout examples (1200 × 800) and on a large desktop (2560 × 1600). Each
// frame repaints what the screen asks for: what moved since the previous frame.
// Target: every frame under 8 ms. The pictures an intro keeps (shadows, cards, texts, the background)
// are made before its first frame, as the shell does for each screen (`prepare_ms`, the first benchmark
// of a size pays for all steps); `first_pass_max` is the slowest frame of the first pass through the
// step after that, the timings are the frames that follow.
#include "Foundation/UserDefaults.h"
#include "Intro/IntroClock.h"
#include "Intro/IntroMusicPlaying.h"
#include "Intro/views/IntroView.h"
#include "UI/Fonts.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <vector>

using namespace tavolin;

namespace {

class SilentMusic final : public IntroMusicPlaying {
public:
    void prepare(QObject*, std::function<void()> ready) override { ready(); }
    void sync(IntroStep, double) override { }
    void fadeOut() override { }
};

// One screen at the start of `step`.
struct Rig {
    Rig(IntroStep step, QSize size)
    {
        IntroView::Options options;
        options.clock = &clock;
        options.music = &music;
        options.defaults = &defaults;
        options.settings.arguments = {QStringLiteral("tavolin")};
        view = std::make_unique<IntroView>(options, [] {});
        view->resize(size);
        clock.advance(startTime(step));
    }
    // As the shell shows it: the pictures made before the first frame.
    void prepare()
    {
        QElapsedTimer timer;
        timer.start();
        view->prepareFrames();
        preparing = double(timer.nsecsElapsed()) / 1e6;
    }
    ManualIntroClock clock;
    SilentMusic music;
    MemoryDefaults defaults;
    std::unique_ptr<IntroView> view;
    double preparing = 0;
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
    constexpr double frameSeconds = 1.0 / 60;
    rig.clock.advance(frameSeconds);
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

void paintStep(benchmark::State& state, IntroStep step, QSize size)
{
    registerApplicationFonts();
    const int framesPerPass = int(duration(step) * 60);
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    double firstPass = 0, preparing = 0;
    {
        Rig first(step, size);
        first.prepare();
        preparing = first.preparing;
        for (int frame = 0; frame < framesPerPass; ++frame)
            firstPass = std::max(firstPass, paintOne(first, target).wall);
    }
    std::unique_ptr<Rig> rig;
    int frame = framesPerPass;
    std::vector<double> walls, cpus;
    for (auto _ : state) {
        if (frame >= framesPerPass) {
            state.PauseTiming();
            rig = std::make_unique<Rig>(step, size);
            rig->prepare();
            frame = 0;
            state.ResumeTiming();
        }
        const Frame painted = paintOne(*rig, target);
        walls.push_back(painted.wall);
        cpus.push_back(painted.cpu);
        ++frame;
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    const auto at = [](const std::vector<double>& sorted, double share) {
        return sorted.empty()
            ? 0.0
            : sorted[std::min(sorted.size() - 1, std::size_t(share * double(sorted.size())))];
    };
    // Wall times and the painting thread's own processor time: the median frame, the 99th percentile
    // and the slowest.
    state.counters["wall_p50"] = at(walls, 0.5);
    state.counters["wall_p99"] = at(walls, 0.99);
    state.counters["wall_max"] = walls.empty() ? 0 : walls.back();
    state.counters["cpu_p50"] = at(cpus, 0.5);
    state.counters["cpu_p99"] = at(cpus, 0.99);
    state.counters["cpu_max"] = cpus.empty() ? 0 : cpus.back();
    state.counters["first_pass_max"] = firstPass;
    state.counters["prepare_ms"] = preparing;
}

void registerAll()
{
    const std::pair<QSize, const char*> sizes[]
        = {{QSize(1200, 800), "1200x800"}, {QSize(2560, 1600), "2560x1600"}};
    const std::pair<IntroStep, const char*> steps[]
        = {{IntroStep::welcome, "welcome"}, {IntroStep::documents, "documents"},
            {IntroStep::regimes, "regimes"}, {IntroStep::devices, "devices"}};
    for (const auto& [size, sizeName] : sizes)
        for (const auto& [step, stepName] : steps)
            benchmark::RegisterBenchmark((std::string("IntroFrame/") + stepName + "/" + sizeName).c_str(),
                [step = step, size = size](benchmark::State& state) { paintStep(state, step, size); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(600);
}

const bool registered = (registerAll(), true);

} // namespace
