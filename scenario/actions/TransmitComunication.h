#pragma once

#include "scenario/ApprovalCondition.h"
#include "scenario/actions/SceneAction.h"

#include <memory>
#include <string>
#include <vector>

namespace Simulation::Scenario {

// A named station speaks a recorded voice message on the radio, in chunks, while its own conditions are watched.
class TransmitComunication final : public SceneAction {
public:
    // Samples per chunk of voice sent to the radio.
    static constexpr int AUDIOCHUNKSIZE = 3000;

    std::string_view className() const override { return "TransmitComunication"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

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
};

}
