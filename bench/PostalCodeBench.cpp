// Loading the postal-code directory and the town suggestions typed beside a code.
#include "Parties/PostalCodeDirectory.h"
#include "SetUp.h"

#include <benchmark/benchmark.h>

using namespace tavolin;

static void LoadTheShippedDirectory(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PostalCodeDirectory::loadShared());
}
TAVOLIN_BENCHMARK(LoadTheShippedDirectory)->Unit(benchmark::kMillisecond);

static void SuggestTownsPerKeystroke(benchmark::State& state)
{
    const auto& directory = PostalCodeDirectory::shared();
    // The code with the most towns is the worst case for a keystroke.
    QStringList towns;
    for (const QStringList& list : directory->towns)
        if (list.size() > towns.size()) towns = list;
    for (auto _ : state)
        benchmark::DoNotOptimize(PostalCodeDirectory::suggestions(QStringLiteral("sai"), towns));
}
TAVOLIN_BENCHMARK(SuggestTownsPerKeystroke)->Unit(benchmark::kMicrosecond);
