#pragma once

#include "tests/radio/unit/RadioPanelFixture.h"

#include "engine/audio/AudioSource.h"
#include "radio/bench/RadioTransmitter.h"
#include "radio/unit/VHFStateEvents.h"

#include <string>
#include <vector>

namespace RadioTest {

// The radio panel with its noise source and a station transmitter, for what the trainee hears.
// Levels are the squelch knob's (0.5 is squelch 5, threshold -111 dBm).
class RxFixture : public RadioPanelFixture {
protected:
    RxFixture()
    {
        Engine::GameObject& sounds = vhf->gameObject().createChild("Sounds");
        noise = &sounds.createChild("audioSourceSQL").addComponent<Engine::AudioSource>();
        noise->outputAudioMixerGroup = "Radio";
        vhf->audioSourceSQL = noise->refAs<Engine::AudioSource>();
        vhf->setVolumeLevel(vhf->volumeLevel());
        transmitter = &vhf->gameObject().addComponent<RadioTransmitter>();
        transmitter->radio = vhf->refAs<VHFDevice>();
    }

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
    std::int32_t rxFreq(char const* channelNumber) const { return vhf->currentChannelsTable()->getChannel(channelNumber)->rxFreq(); }

    bool noisePlaying() const { return noise->isPlaying(); }
    Engine::AudioSource* voiceOf(std::string const& id) const
    {
        auto found = vhf->audios.find(id);
        return found == vhf->audios.end() ? nullptr : found->second.get();
    }
    bool voicePlaying(std::string const& id) const
    {
        Engine::AudioSource* source = voiceOf(id);
        return source && source->isPlaying() && source->clip && source->clip->name() == "RXRadio";
    }
    void tagChannels(std::vector<char const*> const& numbers)
    {
        for (char const* n : numbers) {
            vhf->setChannel(n);
            tap(VHFButtonIDEnum::TAG);
        }
    }
    void powerOff() { hold(VHFButtonIDEnum::POWERONOFF, 3.1); }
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

    Engine::AudioSource* noise { nullptr };
    RadioTransmitter* transmitter { nullptr };
};

}
