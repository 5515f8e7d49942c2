#pragma once

#include "scenario/conditions/RadioHook.h"
#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds once the trainee accepts a received traffic call; declining it fails the scenario.
class TrafficCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "TrafficCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
    // Installs the radio hook for this step.
    void initCondition(ScenarioManager& manager) override;
    // The radio's report of the trainee's answer to a traffic call: accepted (true) or declined.
    void checkSelected(bool trafficSelected);

    bool _isTrafficSelected { false };
    bool _userHasSelected { false };

private:
    RadioHook m_hook;
};

}
