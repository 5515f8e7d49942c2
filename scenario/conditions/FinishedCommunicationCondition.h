#pragma once

#include "scenario/conditions/ScenarioApprovalCondition.h"

namespace Simulation::Scenario {

// Holds once a voice message that does not block its step has finished while this step was current.
class FinishedCommunicationCondition final : public ScenarioApprovalCondition {
public:
    std::string_view className() const override { return "FinishedCommunicationCondition"; }
    // Not yet evaluated: holds never.
    bool evaluateCondition(ScenarioManager&) override { return false; }
};

}
