#pragma once

#include "radio/model/DistressMessage.h"
#include "scenario/conditions/VHFApprovalCondition.h"

#include <memory>

namespace Simulation::Scenario {

// Holds when the sent distress log holds the expected alert.
class DistressMessageSentCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "DistressMessageSentCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // The alert expected.
    std::shared_ptr<DSCMessages::DistressMessage> distressMessage;
    // The alert must have been sent with the DISTRESS key.
    bool sendFromRedButton { false };
    // Fail the scenario when the log holds alerts but not the expected one.
    bool throwFailNotEqual { false };
};

}
