#pragma once

#include "radio/model/DSCMessage.h"
#include "radio/states/VHFActiveState.h"

#include <memory>

namespace Simulation::VHF {

// The state of a received call the trainee must deal with: the radio enters it with the call shown
// and the call alarm ringing, and holds the call in receivedMessage. Until its answers are built it
// behaves as a plain powered state; leaving it silences the call alarm.
class VHFReceptionState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFReceptionState"; }
    void initState() override { }
    void endState() override;

    std::shared_ptr<DSCMessages::DSCMessage> receivedMessage;
};

}
