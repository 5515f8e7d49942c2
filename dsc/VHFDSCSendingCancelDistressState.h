#pragma once

#include "radio/model/DistressCancelMessage.h"
#include "radio/states/VHFActiveState.h"

#include <memory>

namespace Simulation::VHF {

// The cancellation of a distress alert sent in error: a 3 s sending pause, then the cancel call goes
// out and is logged, and the screen tells the trainee to say so on channel 16. The waiting state that
// opens this one hands over the alert (distressMessage).
class VHFDSCSendingCancelDistressState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFDSCSendingCancelDistressState"; }

    void initState() override;
    // Leaving during the pause (switched off, a call taking the radio) ends it without sending.
    void endState() override;
    void EntClickDown() override;
    // While the cancellation is being sent, a short POWER press changes nothing (the cancel goes out
    // once, as the trainee asked); holding POWER still switches the radio off, and then nothing is sent.
    void powerOnOffClickDown() override;
    void powerOnOffClickUp() override;

    // Builds the cancel call from the alert, files it in the sent distress log and sends it.
    void sendCancelDistress();
    // The sending pause has ended.
    void entClickDisplayCancelTransmitting();

    std::shared_ptr<DSCMessages::DistressMessage> distressMessage;
    std::shared_ptr<DSCMessages::DistressCancelMessage> distressCancelMessage;
};

}
