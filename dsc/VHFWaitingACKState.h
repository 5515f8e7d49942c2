#pragma once

#include "radio/model/DSCMessage.h"
#include "radio/states/VHFActiveState.h"

#include <memory>

namespace Simulation::VHF {

// The wait for the acknowledgement of a call the radio sent; for a distress alert it holds the alert
// that the distress circuit repeats (distressMessage). Until its keys are built it behaves as a plain
// powered state; leaving it ends the distress circuit.
class VHFWaitingACKState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFWaitingACKState"; }
    void initState() override { }
    void endState() override;

    std::shared_ptr<DSCMessages::DSCMessage> distressMessage;
};

}
