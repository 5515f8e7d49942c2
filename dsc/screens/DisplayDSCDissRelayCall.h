#pragma once

#include "dsc/screens/DisplayDSCCall.h"

namespace Simulation::VHF {

// The summary of a distress relay: the ship in distress, the addressee, nature, time and position,
// with the call countdown (2, 1, 0). The composer never builds a relay, so no state shows it yet.
class DisplayDSCDissRelayCall final : public DisplayDSCCall {
public:
    std::string typeName() const override { return "DisplayDSCDissRelayCall"; }

    // Fills the summary from a DistressRelayMessage; `name` is the addressee's address-book name.
    void loadDissRelayCallInfo(MessagePtr const& aMessage, std::string const& name);

    LabelRef LabelShipInDistress;
    LabelRef LabelDissNature;
    LabelRef LabelTimePos;
    LabelRef LabelLatitude;
    LabelRef LabelLongitude;

protected:
    void onEnable() override;
};

}
