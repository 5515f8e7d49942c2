#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

namespace Simulation::Scenario {

// Holds while the PTT key is held; with `released`, once the PTT seen held during this step has
// been let go, so that a station answering the trainee's message speaks after it and not over it
// (on a simplex channel the radio hears nothing while its PTT is held).
class PTTPressedCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "PTTPressedCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
    void initCondition(ScenarioManager& manager) override;

    // The message must be over: held, then let go.
    bool released { false };

private:
    bool m_seenHeld { false };
};

}
