// Cost of the routine phase: idle frames with many waiting routines, and resumptions.

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

namespace {

class Sleeper final : public Engine::Component {
public:
    Engine::Routine sleepFor(double seconds)
    {
        while (true)
            co_await Engine::seconds(seconds);
    }
};

// 10,000 routines waiting an hour: a frame in which none falls due.
void BM_IdleFrameWithWaitingRoutines(benchmark::State& state)
{
    Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    Engine::Runtime runtime;
    auto clock = std::make_shared<Engine::ManualTimeSource>();
    Engine::Time::setSource(clock);
    auto& sleeper = runtime.createObject("Sleeper").addComponent<Sleeper>();
    for (int i = 0; i < state.range(0); ++i)
        sleeper.startRoutine(sleeper.sleepFor(3600.0 + i));
    for (auto _ : state) {
        clock->advance(1.0 / 60.0);
        runtime.scheduler().resumeDue();
    }
    state.counters["routines"] = static_cast<double>(runtime.scheduler().runningCount());
}
BENCHMARK(BM_IdleFrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every routine falls due every frame: the cost per resumed routine.
void BM_ResumeEveryFrame(benchmark::State& state)
{
    Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    Engine::Runtime runtime;
    auto clock = std::make_shared<Engine::ManualTimeSource>();
    Engine::Time::setSource(clock);
    auto& sleeper = runtime.createObject("Sleeper").addComponent<Sleeper>();
    for (int i = 0; i < state.range(0); ++i)
        sleeper.startRoutine(sleeper.sleepFor(0.0));
    for (auto _ : state) {
        clock->advance(1.0 / 60.0);
        Engine::Time::beginFrame();
        runtime.scheduler().resumeDue();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResumeEveryFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}
