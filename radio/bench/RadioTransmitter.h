#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "radio/model/Position.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Simulation::VHF {

class RadioTransmission;
class VHFDevice;

// A station on the air for the bench, the tests and the scripts, until the stations and scenarios
// bring the real ones: it puts voice chunks or a DSC call from a named station at some distance due
// north of the radio into the radio's receiver.
class RadioTransmitter final : public Engine::Component {
public:
    // Samples in one voice chunk and the time between two chunks, as the scenarios feed them.
    static constexpr int kChunkSamples = 3000;
    static constexpr double kChunkPace = 0.36;

    struct Station {
        // The issuer: a station name for voice, an MMSI for DSC.
        std::string id;
        double distanceNM { 0 };
        float powerDbm { 44 };
        std::int32_t frequencyHz { 156800000 };
        float antennaHeight { 6 };
    };

    std::string typeName() const override { return "RadioTransmitter"; }

    Engine::WeakRef<VHFDevice> radio;

    // The first chunk goes out at once, the others every 0.36 s of game time (a routine of this
    // component, so several stations may speak at once). A chunk is a steady tone.
    void transmitVoice(Station station, int chunks);
    // An individual routine call to the radio's MMSI; true when the radio filed it as received.
    bool transmitDSC(Station const& station);

    // A voice chunk or a DSC transmission from the station, placed relative to the radio's position.
    std::shared_ptr<RadioTransmission> voiceChunk(Station const& station) const;
    std::shared_ptr<RadioTransmission> dscCall(Station const& station) const;

private:
    Position stationPosition(double distanceNM) const;
    Engine::Routine voiceCR(Station station, int chunks);
};

}
