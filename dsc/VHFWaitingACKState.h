#pragma once

#include "radio/model/DSCMessage.h"
#include "radio/states/VHFActiveState.h"

#include <memory>

namespace Simulation::VHF {

// The wait for the acknowledgement of a call the radio sent: an individual or test call (CLR held for
// 2 s gives up waiting), or a distress alert (CLR asks whether to cancel it; the distress circuit
// repeats the alert held in distressMessage while the wait lasts). The sender sets the fields right
// after entering; an acknowledgement processor ends the wait.
class VHFWaitingACKState final : public VHFActiveState {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    // CLR is held this long to give up waiting for an individual acknowledgement.
    static constexpr float kCancelHold = 2.0f;

    explicit VHFWaitingACKState(BaseDevice& aDevice);
    std::string_view className() const override { return "VHFWaitingACKState"; }

    void initState() override;
    // Stops the wait's banners, the CLR countdown and its hold, and for a distress wait the circuit.
    void endState() override;
    void powerOnOffClickUp() override;
    void DistressClickDown() override { }
    void EntClickDown() override;
    void ClrClickDown() override;
    void ClrClickUp() override;
    void UpClickDown() override;
    void DownClickDown() override;

    // The CLR hold reports of an individual wait.
    void ButtonCLRPressed(float elapsedTime);

    bool isAckDistress { false };
    // The distress alert sent, repeated by the distress circuit.
    MessagePtr distressMessage;
    // The individual or test call sent.
    MessagePtr DSCMessage;

private:
    bool onCancelQuestion() const;
};

}
