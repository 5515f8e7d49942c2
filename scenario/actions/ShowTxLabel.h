#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Lights the TX indicator for `timeShowing` seconds, then waits one more second.
class ShowTxLabel final : public VHFAction {
public:
    std::string_view className() const override { return "ShowTxLabel"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Seconds the indicator stays lit.
    float timeShowing { 2 };
};

}
