#pragma once

#include "dsc/screens/DSCScreens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "radio/bench/RadioTransmitter.h"
#include "radio/screens/DisplayLabelFields.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/screens/DisplayTurningOff.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFScreenSlots.h"
#include "tests/support/RadioPanel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace RadioTest {

using namespace Simulation::VHF;

// How far the fixture takes the panel before the test begins.
enum class PanelSetup {
    Initialised, // MMSI 224000001, initialised and switched off, as the bench scene leaves it
    AsLoaded, // just as the prefab builds it
};

// The shipped radio panel, read from its prefab file and made in a scene of its own, on a manual clock
// of 1/60 s frames, with a station transmitter beside it for what the trainee hears. Levels are the
// squelch knob's (0.5 is squelch 5, threshold -111 dBm).
class RadioPanelFixture : public ::testing::Test {
protected:
    explicit RadioPanelFixture(PanelSetup setup = PanelSetup::Initialised)
        : runner(runtime)
    {
        root = TestSupport::buildRadioPanel(runtime, types);
        vhf = root->getComponent<VHFDevice>();
        if (!vhf)
            throw std::runtime_error("the shipped panel has no radio");
        main = vhf->screens().displayMain.get();
        fixed = vhf->screens().displayMainFixed.get();
        turningOff = vhf->screens().displayTurningOff.get();
        display = vhf->goDisplay ? vhf->goDisplay->getComponent<Engine::Image>() : nullptr;
        noise = vhf->audioSourceSQL.get();
        transmitter = &root->addComponent<RadioTransmitter>();
        transmitter->radio = vhf->refAs<VHFDevice>();
        if (setup == PanelSetup::Initialised) {
            vhf->mmsi("224000001");
            vhf->initializeDevice();
        }
    }

    std::string state() const { return vhf->currentState() ? std::string(vhf->currentState()->className()) : std::string(); }
    std::string channel() const { return vhf->channels().currentChannel()->channelNumber(); }
    std::string screenName() const { return vhf->display().currentDisplayName(); }
    static bool shown(LabelRef const& l) { return isLabelActive(l); }

    // A press, a hold of `seconds` on the manual clock, and the release.
    void hold(VHFButtonIDEnum key, double seconds)
    {
        vhf->keyDown(key);
        if (seconds > 0)
            runner.advance(seconds);
        vhf->keyUp(key);
    }
    void tap(VHFButtonIDEnum key) { hold(key, 0); }
    void powerOn()
    {
        tap(VHFButtonIDEnum::POWERONOFF);
        runner.step();
    }
    void powerOff() { hold(VHFButtonIDEnum::POWERONOFF, 3.1); }

    // A station 5 NM north at 44 dBm and 6 m: heard at -95.39 dBm.
    static RadioTransmitter::Station station(std::string id, std::int32_t frequencyHz)
    {
        RadioTransmitter::Station s;
        s.id = std::move(id);
        s.distanceNM = 5;
        s.powerDbm = 44;
        s.frequencyHz = frequencyHz;
        s.antennaHeight = 6;
        return s;
    }
    std::int32_t rxFreq(char const* channelNumber) const { return vhf->channels().currentChannelsTable()->getChannel(channelNumber)->rxFreq(); }

    bool noisePlaying() const { return noise->isPlaying(); }
    Engine::AudioSource* voiceOf(std::string const& id) const
    {
        auto found = vhf->reception().audios.find(id);
        return found == vhf->reception().audios.end() ? nullptr : found->second.get();
    }
    bool voicePlaying(std::string const& id) const
    {
        Engine::AudioSource* source = voiceOf(id);
        return source && source->isPlaying() && source->clip && source->clip->name() == "RXRadio";
    }
    void tagChannels(std::vector<char const*> const& numbers)
    {
        for (char const* n : numbers) {
            vhf->channels().setChannel(n);
            tap(VHFButtonIDEnum::TAG);
        }
    }
    // The channel tuned every `step` seconds, `count` times, starting `first` seconds from now.
    std::vector<std::string> channelsOver(double first, double step, int count)
    {
        std::vector<std::string> seen;
        runner.advance(first);
        for (int i = 0; i < count; ++i) {
            seen.push_back(channel());
            runner.advance(step);
        }
        return seen;
    }

    Engine::TypeRegistry types;
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    Engine::GameObject* root { nullptr };
    VHFDevice* vhf { nullptr };
    Engine::Image* display { nullptr };
    DisplayMain* main { nullptr };
    DisplayMainFixed* fixed { nullptr };
    DisplayTurningOff* turningOff { nullptr };
    Engine::AudioSource* noise { nullptr };
    RadioTransmitter* transmitter { nullptr };
};

}
