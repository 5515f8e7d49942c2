// Main-thread cost of one frame of the shipped radio panel, switched on, with its DSC services idle,
// and of one frame in which a DSC call arrives (filter, processor, screen, state change, call alarm,
// filing), on the manual clock of a headless run. Compare with the idle radio frame of
// vhf_radio_unit_bench (BM_RadioFrameWithStationsSpeaking/0/1).

#include "dsc/bench/DSCCallScript.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "radio/unit/VHFDevice.h"
#include "tests/support/RadioPanel.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Simulation::VHF;

namespace {

class Bench {
public:
    Bench()
        : runner(runtime)
        , output(Engine::AudioMixer::main())
    {
        output.attach(runtime);
        vhf = TestSupport::buildRadioPanel(runtime, types)->getComponent<VHFDevice>();
        vhf->mmsi("224000001");
        vhf->initializeDevice();
        vhf->onSendMessage = [](std::shared_ptr<RadioTransmission>) {};
        vhf->addElementToAgenda("Sirena", "224123456");
        vhf->reception().setSQLLevel(0.5f);
        vhf->keyDown(VHFButtonIDEnum::POWERONOFF);
        vhf->keyUp(VHFButtonIDEnum::POWERONOFF);
        runner.advance(1.0);
    }
    ~Bench() { output.detach(); }

    Engine::TypeRegistry types;
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    Engine::NullAudioOutput output;
    VHFDevice* vhf { nullptr };
};

void BM_RadioFrameDSCIdle(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state)
        bench.runner.step();
}
BENCHMARK(BM_RadioFrameDSCIdle)->Unit(benchmark::kMicrosecond);

void BM_RadioFrameWithACallArriving(benchmark::State& state)
{
    Bench bench;
    // An all-ships safety call from a ship in the book: the traffic screen, the reception state and
    // the call alarm, every frame.
    auto call = DSCCallScript::parse({ "DSCMessage", "224123456", "to=all", "category=SAFETY", "channel=06" }, bench.vhf->mmsi(),
        *bench.vhf->channels().currentChannelsTable());
    for (auto _ : state) {
        bench.vhf->dsc().onDSCMessageRx(call);
        bench.runner.step();
        // Keep the log from growing over millions of calls.
        bench.vhf->logs().rxMemoryOthersMessages.clear();
    }
}
BENCHMARK(BM_RadioFrameWithACallArriving)->Unit(benchmark::kMicrosecond);

}
