#pragma once

#include "dsc/screens/DisplayDSCManualSet.h"

#include <memory>
#include <string>

namespace Simulation::DSCMessages {
class DSCMessage;
}

namespace Simulation::VHF {

// A received individual routine, safety or urgency call the trainee must answer: call type, sender,
// addressee, category and the proposed working channel, which is also the two-digit field the trainee
// keys a channel of his own into. Options: 1 able to comply, 2 unable to comply, 3 change the working
// channel, 4 exit.
class DisplayDSCRxAble final : public DisplayDSCManualSet {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    DisplayDSCRxAble();
    std::string typeName() const override { return "DisplayDSCRxAble"; }
    void describe(Engine::Description& out) const override;

    // Fills the screen from the call; `name` is the sender's address-book name, empty when not in it.
    void loadDisplay(MessagePtr const& message, std::string const& name);

    void resetCurrentOption() override { _currentOption = 1; }
    // Every cursor hidden, keying from the first digit.
    void initDisplay() override;
    // The cursor of the digit being keyed blinks; a field reading "none" becomes "00" to be keyed.
    void setBlinkPointer() override;

    // The channel in the field: proposed or keyed.
    std::string getChannel() const { return labelText(labelManualSet); }
    std::string getSubSequentChannel() const { return labelText(LabelChTraffic); }
    std::string getId() const { return labelText(LabelIdShip); }
    // Blinks the refused-channel banner (on, off, on, off, on, 0.3 s each, then hidden).
    void invalidChannel();

    // The field's text for a call without a working channel.
    static constexpr char const* kNoChannel = "none";

    LabelRef LabelCallType;
    LabelRef LabelIdShip;
    LabelRef LabelTo;
    LabelRef labelSetTo;
    LabelRef LabelCategory;
    LabelRef LabelChTraffic;
    LabelRef LabelInvalidCh;

protected:
    void onEnable() override;

private:
    Engine::Routine invalidChannelBlink();
};

}
