#pragma once

#include "scenario/conditions/RadioHook.h"
#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds once the radio reports that the trainee completed a distress cancellation.
class DistressCancelCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "DistressCancelCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
    // Installs the radio hook for this step.
    void initCondition(ScenarioManager& manager) override;
    // The radio's report of a completed distress cancellation.
    void checkDistressCancel(bool isDone);

    // A cancellation was reported during this step.
    bool done { false };

private:
    RadioHook m_hook;
};

}
