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

// A runtime on a manual clock with `count` routines, the i-th waiting `delay(i)` seconds at a time.
struct SleepingWorld {
    Engine::Runtime runtime;
    std::shared_ptr<Engine::ManualTimeSource> clock { std::make_shared<Engine::ManualTimeSource>() };

    SleepingWorld(long count, double (*delay)(long))
    {
        Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
        Engine::Time::setSource(clock);
        auto& sleeper = runtime.createObject("Sleeper").addComponent<Sleeper>();
        for (long i = 0; i < count; ++i)
            sleeper.startRoutine(sleeper.sleepFor(delay(i)));
    }
};

// 10,000 routines waiting an hour: a frame in which none falls due.
void BM_IdleFrameWithWaitingRoutines(benchmark::State& state)
{
    SleepingWorld world(state.range(0), [](long i) { return 3600.0 + static_cast<double>(i); });
    for (auto _ : state) {
        world.clock->advance(1.0 / 60.0);
        world.runtime.scheduler().resumeDue();
    }
    state.counters["routines"] = static_cast<double>(world.runtime.scheduler().runningCount());
}
BENCHMARK(BM_IdleFrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every routine falls due every frame: the cost per resumed routine.
void BM_ResumeEveryFrame(benchmark::State& state)
{
    SleepingWorld world(state.range(0), [](long) { return 0.0; });
    for (auto _ : state) {
        world.clock->advance(1.0 / 60.0);
        Engine::Time::beginFrame();
        world.runtime.scheduler().resumeDue();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResumeEveryFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}
