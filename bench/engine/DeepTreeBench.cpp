// Cost of a frame over a deep object tree: every component asks whether its object is active in
// the hierarchy, which must not cost a walk up the chain.

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class Ticker final : public Engine::Component {
public:
    long ticks { 0 };

protected:
    void onUpdate() override { ++ticks; }
};

// A chain `depth` objects deep with a ticking component on each; one frame of it.
void BM_FrameOverADeepChain(benchmark::State& state)
{
    Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner(runtime);
    Engine::GameObject* at = &runtime.createObject("0");
    at->addComponent<Ticker>();
    for (long i = 1; i < state.range(0); ++i) {
        at = &at->createChild(std::to_string(i));
        at->addComponent<Ticker>();
    }
    runner.step();
    for (auto _ : state)
        runner.step();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameOverADeepChain)->RangeMultiplier(4)->Range(64, 4096)->Complexity();

}
