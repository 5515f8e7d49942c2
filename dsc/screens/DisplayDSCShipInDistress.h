#pragma once

#include "dsc/screens/DisplayDSCManualSet.h"

namespace Simulation::VHF {

// The MMSI of the ship in distress for a distress relay, typed digit by digit from "999999999".
// The composer never builds a relay, so no state shows it yet.
class DisplayDSCShipInDistress final : public DisplayDSCManualSet {
public:
    std::string typeName() const override { return "DisplayDSCShipInDistress"; }

    // Starts again from "999999999" at the ninth digit.
    void initDisplay() override;
    std::string getIdShipInDistress() const { return labelText(labelManualSet); }

protected:
    void onEnable() override;
};

}
