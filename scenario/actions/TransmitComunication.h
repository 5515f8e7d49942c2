#pragma once

#include "scenario/ApprovalCondition.h"
#include "scenario/actions/SceneAction.h"

#include <memory>
#include <string>
#include <vector>

namespace Simulation {
class BaseStationNPC;
namespace VHF {
    class VHFDevice;
}
}

namespace Simulation::Scenario {

class Scenario;

// A named station speaks a recorded voice message on the radio, in chunks, while its own conditions are watched.
class TransmitComunication final : public SceneAction {
public:
    // Samples per chunk of voice sent to the radio.
    static constexpr int AUDIOCHUNKSIZE = 3000;

    std::string_view className() const override { return "TransmitComunication"; }
    // Stops the countdown and starts the voice; blocking, it lasts until the voice ends, else one frame.
    // A station that is not in the scene skips the message (with a log line).
    Engine::Routine executeAction(ScenarioManager& manager) override;
    // The voice itself: the clip of the trainee's language cut into chunks of AUDIOCHUNKSIZE
    // samples, one every 0.36 s, each handed to the radio's reception; from the third chunk on, the
    // transmission's conditions must hold or the scenario fails ("voice"), and so does a PTT held on
    // the channel the station speaks on while a chunk of its words goes ("talkover": the trainee
    // talks over the message); the silence the recording ends with is no longer the station
    // speaking, and a press begun in it is an answer. Chunk k is due 0.36 s × k after the first and
    // goes at the first frame from then, never more than a frame late however long the message.
    Engine::Routine transmitCR(std::string clipname, std::string txID, int frequency, float txPower, BaseStationNPC* station,
        VHF::VHFDevice* device, Scenario* scenario, ScenarioManager* manager);
    // Whether every condition of the transmission holds (stops at the first that does not).
    bool checkComConditions(ScenarioManager& manager);

    // The voice clip's file name inside the language folder; never a path.
    std::string fileName;
    // Transmit frequency in Hz.
    int frequency { 0 };
    // Transmit power in dBm.
    float txPower { 0 };
    // The speaking station, by name.
    std::string stationName;
    // Hold the step until the voice ends (else the voice plays on by itself).
    bool isBlockCom { true };
    // Conditions that must hold while the voice plays.
    std::vector<std::unique_ptr<ApprovalCondition>> comunicationConditions;

    // Where the clips of a language live: "Audio/FX/05 - Simulation/Communications" + code.
    static std::string clipFolder(std::string const& languageCode);
};

}
