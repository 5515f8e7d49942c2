#pragma once

#include "radio/model/DSCMessage.h"
#include "scenario/actions/VHFAction.h"

#include <memory>

namespace Simulation::Scenario {

// Puts `message` into the radio's sent log as an unread call.
class SetTxMessage final : public VHFAction {
public:
    std::string_view className() const override { return "SetTxMessage"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // The call logged.
    std::shared_ptr<DSCMessages::DSCMessage> message;
};

}
