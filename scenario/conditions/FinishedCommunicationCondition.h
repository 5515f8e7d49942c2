#pragma once

#include "scenario/conditions/ScenarioApprovalCondition.h"

namespace Simulation::Scenario {

// Holds once a voice message that does not block its step has finished while this step was current.
// Each evaluation that finds it finished lets the countdown, stopped while the voice spoke, run again.
class FinishedCommunicationCondition final : public ScenarioApprovalCondition {
public:
    std::string_view className() const override { return "FinishedCommunicationCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // Set by the voice message when it ends.
    bool isFinished { false };
    // Whether the trainee's PTT was held as the message ended, down since the station was still
    // speaking: that press began before the end, so it is no answer to the message.
    bool pttHeldAtEnd { false };
};

}
