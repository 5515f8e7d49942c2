#pragma once

#include "radio/model/DistressMessage.h"
#include "scenario/actions/VHFAction.h"

#include <memory>

namespace Simulation::Scenario {

// Puts the radio where it stands right after sending the distress alert `message`: logged, waiting for the acknowledgement, the distress circuit running.
class WaitingDistressACK final : public VHFAction {
public:
    std::string_view className() const override { return "WaitingDistressACK"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // The alert taken as sent.
    std::shared_ptr<DSCMessages::DistressMessage> message;
};

}
