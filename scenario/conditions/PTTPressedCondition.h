#pragma once

#include "scenario/conditions/VHFApprovalCondition.h"

#include <string>

namespace Simulation::Scenario {

class FinishedCommunicationCondition;

// Holds while the PTT key is held; with `released`, once the PTT seen held during this step has
// been let go, so that a station answering the trainee's message speaks after it and not over it
// (on a simplex channel the radio hears nothing while its PTT is held), and the step's approval
// waits for the end of the trainee's message. A message let go counts only while the radio stays
// on the channel and at the power it was sent on: spoken on 16, it is not a message on 13 once
// the trainee tunes there. In a step that waits for a station's message (a
// FinishedCommunicationCondition), only a press begun after the message has ended counts: a reply,
// not the key held through the message and across its end.
class PTTPressedCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "PTTPressedCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
    void initCondition(ScenarioManager& manager) override;

    // The message must be over: held, then let go.
    bool released { false };

private:
    bool m_seenHeld { false };
    // The channel number and power of the radio at the last poll the key was seen held.
    std::string m_heldChannel;
    bool m_heldFullPower { false };
    // The message the step waits for, and whether the key has been up since it ended.
    FinishedCommunicationCondition const* m_message { nullptr };
    bool m_upSinceMessage { false };
};

}
