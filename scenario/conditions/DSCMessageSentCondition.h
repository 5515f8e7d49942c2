#pragma once

#include "radio/model/DSCMessage.h"
#include "scenario/conditions/VHFApprovalCondition.h"

#include <memory>
#include <string>

namespace Simulation::Scenario {

// Holds when the trainee has sent the expected call (same kind, category and addressee), found in the
// radio's sent log of non-distress calls. An expected acknowledgement must also give the same answer:
// able or unable to comply, and for unable the same reason when the document names one (a reason of
// NOREASONGIVEN accepts any).
class DSCMessageSentCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "DSCMessageSentCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // The call expected.
    std::shared_ptr<DSCMessages::DSCMessage> message;
    // The working channel the call must propose; empty accepts any.
    std::string subSequentChannel;
    // Fail the scenario when the log holds calls but not the expected one.
    bool throwFailNotEqual { false };
};

}
