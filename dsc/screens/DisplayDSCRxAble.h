#pragma once

#include "dsc/screens/DisplayDSCChannelEntry.h"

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
class DisplayDSCRxAble final : public DisplayDSCChannelEntry {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    DisplayDSCRxAble();
    std::string typeName() const override { return "DisplayDSCRxAble"; }

    // Fills the screen from the call; `name` is the sender's address-book name, empty when not in it.
    void loadDisplay(MessagePtr const& message, std::string const& name);

    std::string getSubSequentChannel() const { return labelText(LabelChTraffic); }
    std::string getId() const { return labelText(LabelIdShip); }

    LabelRef LabelCallType;
    LabelRef LabelIdShip;
    LabelRef LabelTo;
    LabelRef labelSetTo;
    LabelRef LabelCategory;
    LabelRef LabelChTraffic;
    LabelRef LabelInvalidCh;

protected:
    void onEnable() override;
    LabelRef const& workingChannelLabel() const override { return LabelChTraffic; }
    LabelRef const& invalidChannelLabel() const override { return LabelInvalidCh; }
};

}
