/*
 * Plays a radio station against a radio under test: it builds voice or DSC transmissions and hands
 * them to the radio's receiver. Voice runs as a routine that spreads its chunks over game time,
 * while a DSC call is delivered within the call itself, so its result can be returned. Both place
 * the sender relative to the radio's current position, and nothing is sent while the radio
 * reference is empty.
 */
#include "radio/bench/RadioTransmitter.h"

#include "radio/model/Decimal.h"
#include "radio/model/VHFAudioTransmission.h"
#include "radio/model/VHFDSCTransmission.h"
#include "radio/unit/VHFDevice.h"

#include <cmath>
#include <numbers>

namespace Simulation::VHF {

namespace {
    // A 500 Hz tone at half scale, plain to pick out in the mixer's levels; made once.
    std::vector<float> const& tone()
    {
        // At 8000 samples a second one cycle takes 16 samples: sample 4 is the peak of 0.5 and
        // sample 8 is back near 0.
        static std::vector<float> const samples = [] {
            std::vector<float> v(RadioTransmitter::kChunkSamples);
            for (std::size_t i = 0; i < v.size(); ++i)
                v[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 500.0 * static_cast<double>(i) / 8000.0));
            return v;
        }();
        return samples;
    }
}

Position RadioTransmitter::stationPosition(double distanceNM) const
{
    // Without a radio the distance is counted from a default Position. With the radio at latitude
    // 36.0, 30 NM gives 36.5 on the same longitude.
    Position own;
    if (radio)
        own = *radio->simPosTimeData.position();
    // One degree of latitude is 60 nautical miles.
    double latitude = own.latitude().toDouble() + distanceNM / 60.0;
    return Position(Decimal::fromDouble(latitude), own.longitude());
}

std::shared_ptr<RadioTransmission> RadioTransmitter::voiceChunk(Station const& station) const
{
    auto chunk = std::make_shared<VHFAudioTransmission>(station.id);
    chunk->frequency(station.frequencyHz);
    chunk->txPower(station.powerDbm);
    chunk->antennaHeight(station.antennaHeight);
    chunk->sourcePosition(stationPosition(station.distanceNM));
    chunk->audioData = tone();
    return chunk;
}

std::shared_ptr<RadioTransmission> RadioTransmitter::dscCall(Station const& station) const
{
    auto message = std::make_shared<DSCMessages::DSCMessage>();
    message->mmsiEmitter(station.id);
    // Without a radio the call is still built, but with an empty addressee.
    message->addressee(DSCMessages::Addressees::Addressee(radio ? radio->mmsi() : std::string(), DSCMessages::Addressees::AddresseeType::INDIVIDUAL));
    auto call = std::make_shared<VHFDSCTransmission>(station.id);
    call->message = message;
    call->frequency(station.frequencyHz);
    call->txPower(station.powerDbm);
    call->antennaHeight(station.antennaHeight);
    call->sourcePosition(stationPosition(station.distanceNM));
    return call;
}

void RadioTransmitter::transmitVoice(Station station, int chunks)
{
    // Zero or a negative count starts no routine.
    if (chunks > 0)
        startRoutine("voice " + station.id, voiceCR(std::move(station), chunks));
}

// Takes the station by value because the routine still reads it after transmitVoice has returned.
// Three chunks go out at 0, 0.36 and 0.72 s, with no wait after the last.
Engine::Routine RadioTransmitter::voiceCR(Station station, int chunks)
{
    for (int i = 0; i < chunks; ++i) {
        if (i > 0)
            co_await Engine::seconds(kChunkPace);
        // Tested for each chunk, as the radio may go away during a wait; the loop then runs on
        // without sending. Each chunk is built afresh, so its position follows a moving radio.
        if (radio)
            radio->reception().RXTransmission(*voiceChunk(station));
    }
}

bool RadioTransmitter::transmitDSC(Station const& station)
{
    if (!radio)
        return false;
    // The call counts as filed only if this log has grown by the time RXTransmission returns.
    std::size_t before = radio->logs().rxMemoryOthersMessages.size();
    radio->reception().RXTransmission(*dscCall(station));
    return radio->logs().rxMemoryOthersMessages.size() > before;
}

}
