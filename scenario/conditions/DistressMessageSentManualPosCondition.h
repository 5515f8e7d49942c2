#pragma once

#include "radio/model/DistressMessage.h"
#include "scenario/conditions/VHFApprovalCondition.h"

#include <memory>

namespace Simulation::Scenario {

// Holds when the expected alert went out with a position keyed in by hand close enough to the yacht.
class DistressMessageSentManualPosCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "DistressMessageSentManualPosCondition"; }
    // Not yet evaluated: holds never.
    bool evaluateCondition(ScenarioManager&) override { return false; }

    // The alert expected.
    std::shared_ptr<DSCMessages::DistressMessage> message;
    // Greatest distance, in nautical miles, from the alert's position to the yacht.
    double distance { 0 };
};

}
