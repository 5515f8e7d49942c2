#pragma once

#include "dsc/screens/DisplayDSCChannelEntry.h"

#include <memory>
#include <string>

namespace Simulation::DSCMessages {
class DSCMessage;
}

namespace Simulation::VHF {

// The acknowledgement of a logged received call, before it is sent: from (the own MMSI, or the group
// called), to (the caller), category and the working channel, which is also the two-digit field a
// channel of the trainee's own is keyed into. Options: 1 acknowledge (able to comply, on the channel
// shown), 2 change the working channel, 3 back to the log.
class DisplayDSCRxMessageACK final : public DisplayDSCChannelEntry {
public:
    static constexpr int kOptions = 3;

    DisplayDSCRxMessageACK();
    std::string typeName() const override { return "DisplayDSCRxMessageACK"; }

    // Shows the reply being prepared.
    void loadDisplay(std::shared_ptr<DSCMessages::DSCMessage> const& message);

    void onButtonUp() override { DisplayDSCManualSet::onButtonUp(); }
    void onButtonDown() override { DisplayDSCManualSet::onButtonDown(); }

    LabelRef labelId;
    LabelRef labelTo;
    LabelRef labelCategory;
    LabelRef labelChTraffic;
    LabelRef labelInvalidCh;

protected:
    void onEnable() override;
    LabelRef const& workingChannelLabel() const override { return labelChTraffic; }
    LabelRef const& invalidChannelLabel() const override { return labelInvalidCh; }
};

}
