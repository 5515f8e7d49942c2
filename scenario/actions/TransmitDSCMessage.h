#pragma once

#include "radio/model/VHFDSCTransmission.h"
#include "scenario/actions/SceneAction.h"

#include <memory>
#include <string>

namespace Simulation::Scenario {

// A named station sends a DSC call to the radio after 1 to 4 seconds.
class TransmitDSCMessage final : public SceneAction {
public:
    std::string_view className() const override { return "TransmitDSCMessage"; }
    // Waits 1 to 4 whole seconds, then sends the call from where the station is; a station that is
    // not in the scene skips the call (with a log line).
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // The call with the frequency and power it goes out on.
    std::unique_ptr<VHF::VHFDSCTransmission> DSCTransmission;
    // The sending station, by name.
    std::string stationName;
};

}
