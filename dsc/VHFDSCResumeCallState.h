#pragma once

#include "radio/model/DSCMessage.h"
#include "radio/states/VHFActiveState.h"

#include <memory>

namespace Simulation::VHF {

class Display;

// The summary of a composed call, held until the trainee sends it: ENT held on the call summary
// (countdown 2, 1, 0, sent at the report near 2.5 s), DISTRESS held on the distress summary (sent at
// 5 s). A short ENT runs the summary's options; a hold released before the sending cancels it.
class VHFDSCResumeCallState final : public VHFActiveState {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    // The report from which a held ENT sends.
    static constexpr float kSendThreshold = 2.1f;
    static constexpr float kCountdownThreshold = 0.01f;

    explicit VHFDSCResumeCallState(BaseDevice& aDevice);
    std::string_view className() const override { return "VHFDSCResumeCallState"; }

    void initState() override { }
    // Whatever takes the radio out of the summary ends the send countdown with it, so that it neither
    // beeps over other screens nor starts the next call's countdown half-way.
    void endState() override;

    void DistressClickDown() override;
    void DistressClickUp() override;
    // Back to the main channel screen, nothing sent, also in the middle of an ENT hold.
    void MenuDSCClickDown() override;
    void EntClickDown() override;
    void EntClickUp() override;
    void ClrClick() override { }
    void ClrClickDown() override { }
    void UpClickDown() override;
    void DownClickDown() override;

    void ButtonEntPressed(float elapsedTime);
    void ButtonDistressPressed(float elapsedTime);

    // The main screen's banner for a call just sent.
    void loadWaitingLabel(MessagePtr const& aMessage);
    void onExitClick();
    void onPrevPageClick(Display* previousPage);
    bool isTestMessage() const;

    MessagePtr const& message() const { return _message; }
    void message(MessagePtr aMessage) { _message = std::move(aMessage); }

    bool _startedCallDownCount { false };
    bool _isEntCall { false };
    MessagePtr _message;
    bool buttonEnttResumeCallStatePressed { false };

private:
    void sendCall();
    void sendDistressAlert();
    void onCallOption();
    void onDistressCallOption();
};

}
