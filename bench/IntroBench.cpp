// The intro's frames: each step drawn frame by frame at 60 per second, from its change in to its
// last pose, through the screen's own painting, at the largest window size of the layout examples
// (1200 × 800) and on a large desktop (2560 × 1600). Target: every frame under 8 ms.
#include "Foundation/UserDefaults.h"
#include "Intro/IntroClock.h"
#include "Intro/IntroMusicPlaying.h"
#include "Intro/views/IntroView.h"
#include "UI/Fonts.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

using namespace tavolin;

namespace {

class SilentMusic final : public IntroMusicPlaying {
public:
    void prepare(QObject*, std::function<void()> ready) override { ready(); }
    void sync(IntroStep, double) override { }
    void fadeOut() override { }
};

// One screen at the start of `step`, the previous step still blurring out.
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
    ManualIntroClock clock;
    SilentMusic music;
    MemoryDefaults defaults;
    std::unique_ptr<IntroView> view;
};

void paintStep(benchmark::State& state, IntroStep step, QSize size)
{
    registerApplicationFonts();
    constexpr double frameSeconds = 1.0 / 60;
    const int framesPerPass = int(duration(step) / frameSeconds);
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    std::unique_ptr<Rig> rig;
    int frame = framesPerPass;
    double worst = 0;
    for (auto _ : state) {
        if (frame >= framesPerPass) {
            state.PauseTiming();
            rig = std::make_unique<Rig>(step, size);
            frame = 0;
            state.ResumeTiming();
        }
        rig->clock.advance(frameSeconds);
        QElapsedTimer timer;
        timer.start();
        {
            QPainter painter(&target);
            rig->view->paintFrame(painter);
        }
        worst = std::max(worst, double(timer.nsecsElapsed()) / 1e6);
        ++frame;
    }
    state.counters["worst_ms"] = worst;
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
