/*
 * Declares an action that adds no state and relies on its base to find the radio.
 */
#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Silences the distress-acknowledgement alarm.
class TurnOffVHFAlarm final : public VHFAction {
public:
    std::string_view className() const override { return "TurnOffVHFAlarm"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;
};

}
