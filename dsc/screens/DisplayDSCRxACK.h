#pragma once

#include "dsc/screens/DisplayDSCRxCall.h"

namespace Simulation::VHF {

// A distress relay (or its acknowledgement) addressed to this radio. Options: 1 go to the working
// channel, 2 acknowledge and go to the working channel, 3 exit.
class DisplayDSCRxACK final : public DisplayDSCRxCall {
public:
    DisplayDSCRxACK();
    std::string typeName() const override { return "DisplayDSCRxACK"; }

    // The relay view for every member of the relay family (a relay or a relay's acknowledgement), the
    // distress view for a distress alert; nothing for other kinds.
    void loadDisplay(MessagePtr const& message, std::string const& name);
    void loadDisplayDistressRelay(MessagePtr const& message, std::string const& name);
    void loadDisplayDistress(MessagePtr const& message, std::string const& name);

    LabelRef labelSetIDShipDistress;

protected:
    void onEnable() override;
    LabelRef const& shipInDistressCaption() const override { return labelSetIDShipDistress; }
};

}
