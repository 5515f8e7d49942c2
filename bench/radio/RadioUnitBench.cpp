// Main-thread cost of one frame of a powered radio with twenty stations speaking on its channel at
// once: the chunks relayed every 0.36 s, the receiver, the signal watchers, the voice sources and
// the mixer pulled by the null output, all on the manual clock of a headless run.

#include "dsc/DSCInstall.h"
#include "dsc/screens/DSCScreens.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "radio/bench/RadioTransmitter.h"
#include "radio/screens/DisplayLabelFields.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/screens/DisplayTurningOff.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFScreenSlots.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Simulation::VHF;

namespace {

// Builds the radio by hand instead of from a scene. The display, screens, labels and squelch
// source are created and stored on the device first, then the device is initialised and powered
// up, and only then do the stations begin to transmit. The constructor leaves everything running,
// so a benchmark has only to step the runner.
class Bench {
public:
    // On the tuned channel every station is heard (and mixed); on another it is only received.
    Bench(int stations, bool onTheTunedChannel)
        : runner(runtime)
        , output(Engine::AudioMixer::main())
    {
        output.attach(runtime);
        installDSC();
        Engine::GameObject& root = runtime.createObject("VHF");
        vhf = &root.addComponent<VHFDevice>();
        vhf->dimmerColors = { { 0, 0, 0, 1 }, { 0.4f, 0.6f, 0.2f, 1 } };
        Engine::GameObject& panel = root.createChild("Display");
        panel.addComponent<Engine::Image>();
        vhf->goDisplay = panel.ref();
        auto& main = screen<DisplayMain>(panel, "DisplayMain");
        // Each table entry pairs a pointer to a label member with an object name, so this loop
        // fills every label the table lists and follows the table when entries are added.
        for (auto const& f : kDisplayMainLabels)
            main.*f.member = label(main.gameObject(), f.name);
        vhf->screens().displayMain = main.refAs<DisplayMain>();
        auto& fixed = screen<DisplayMainFixed>(panel, "DisplayMainFixed");
        for (auto const& f : kDisplayMainFixedLabels)
            fixed.*f.member = label(fixed.gameObject(), f.name);
        vhf->screens().displayMainFixed = fixed.refAs<DisplayMainFixed>();
        auto& turningOff = screen<DisplayTurningOff>(panel, "DisplayTurningOff");
        turningOff.labelTurningOff = label(turningOff.gameObject(), "labelTurningOff");
        vhf->screens().displayTurningOff = turningOff.refAs<DisplayTurningOff>();
        // The slots hold references to different screen types, so the generic lambda recovers the
        // type from the slot itself: remove_cvref_t strips the reference from the member
        // expression, and the nested Screen names the component to create. The word "template" is
        // needed because the type of screen<Screen>() depends on the lambda's parameter.
        forEachVHFDSCScreenSlot([&](char const*, char const* objectName, auto member) {
            using Screen = typename std::remove_cvref_t<decltype(vhf->screens().*member)>::Screen;
            vhf->screens().*member = screen<Screen>(panel, objectName).template refAs<Screen>();
        });
        auto& noise = root.createChild("Sounds").createChild("audioSourceSQL").addComponent<Engine::AudioSource>();
        noise.outputAudioMixerGroup = "Radio";
        vhf->audioSourceSQL = noise.refAs<Engine::AudioSource>();

        vhf->mmsi("224000001");
        // Runs after the screen slots, the squelch source and the MMSI are set, and before the
        // power key is pressed.
        vhf->initializeDevice();
        vhf->reception().setSQLLevel(0.5f);
        vhf->keyDown(VHFButtonIDEnum::POWERONOFF);
        vhf->keyUp(VHFButtonIDEnum::POWERONOFF);
        runner.step();

        auto& transmitter = root.addComponent<RadioTransmitter>();
        transmitter.radio = vhf->refAs<VHFDevice>();
        // At 60 steps to a simulated second, twenty stations start over 20/60 = 0.33 s, just
        // inside one 0.36 s chunk period.
        for (int i = 0; i < stations; ++i) {
            RadioTransmitter::Station s;
            s.id = "Station " + std::to_string(i);
            // Distances cycle from 1 to 10 miles: station 9 is at 10, station 10 is back at 1, so
            // twenty stations use each distance twice.
            s.distanceNM = 1 + i % 10;
            s.frequencyHz = onTheTunedChannel ? vhf->channels().currentChannel()->rxFreq() : vhf->channels().currentChannelsTable()->getChannel("06")->rxFreq();
            transmitter.transmitVoice(s, 1000000);
            // Spread the stations over the 0.36 s pace, as independent speakers would be.
            runner.step();
        }
        // One second spans more than two chunk periods, so relaying is well under way before the
        // first measured frame.
        runner.advance(1.0);
    }
    // The body runs before the members are destroyed, so the output is detached while the runtime
    // still exists.
    ~Bench() { output.detach(); }

    template <class S>
    static S& screen(Engine::GameObject& panel, char const* name)
    {
        Engine::GameObject& object = panel.createChild(name);
        // Switched off before the component is added, so the screen starts out hidden.
        object.setActive(false);
        return object.addComponent<S>();
    }
    static LabelRef label(Engine::GameObject& parent, char const* name)
    {
        Engine::GameObject& object = parent.createChild(name);
        object.setActive(false);
        object.addComponent<Engine::Text>();
        // Returns a reference to the object that carries the text, not to the Text component.
        return object.ref();
    }

    // The runtime must stay declared ahead of the runner, which is constructed from it;
    // destruction then goes in reverse and the runtime goes last.
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    Engine::NullAudioOutput output;
    VHFDevice* vhf { nullptr };
};

void BM_RadioFrameWithStationsSpeaking(benchmark::State& state)
{
    Bench bench(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        bench.runner.step();
    // Read once after the loop, so it is the count at the last frame, not an average.
    state.counters["voices"] = static_cast<double>(bench.vhf->reception().audios.size());
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Stations, and whether they speak on the tuned channel.
BENCHMARK(BM_RadioFrameWithStationsSpeaking)->Args({ 0, 1 })->Args({ 1, 1 })->Args({ 20, 0 })->Args({ 20, 1 })->Unit(benchmark::kMicrosecond);

}
