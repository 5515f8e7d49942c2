#pragma once

#include "dsc/screens/DisplayDSCRxCall.h"

namespace Simulation::VHF {

// A received call proposing a traffic channel to follow: an all-ships safety or urgency call, a call to
// one of the radio's groups, or a distress alert, distress relay or distress cancellation. Options: 1 go to the working channel,
// 2 decline.
class DisplayDSCRxTraffic final : public DisplayDSCRxCall {
public:
    DisplayDSCRxTraffic();
    std::string typeName() const override { return "DisplayDSCRxTraffic"; }

    // The relay view for a DistressRelayMessage, the distress view for a DistressMessage or a
    // DistressCancelMessage; other kinds are left to loadDisplayOthers.
    void loadDisplay(MessagePtr const& message, std::string const& name);
    // An all-ships or other call outside the distress family; `addresseeName` is the address-book
    // name of the group called (empty for all ships, or a number the book does not name).
    void loadDisplayOthers(MessagePtr const& message, std::string const& name, std::string const& addresseeName = {});
    // Option 1 at every showing.
    void initDisplay() override { _currentOption = 1; }
    // The call fields, then notInPlan (the banner's state).
    void describe(Engine::Description& out) const override;
    // Blinks the banner that says the working channel is not one of the plan in use (on, off, on,
    // off, on, 0.3 s each, then hidden); the screen stays.
    void channelNotInPlan();

    LabelRef labelSetIdShipDistress;

protected:
    void onEnable() override;
    void hideChannelNotInPlan();
    LabelRef const& shipInDistressCaption() const override { return labelSetIdShipDistress; }
};

}
