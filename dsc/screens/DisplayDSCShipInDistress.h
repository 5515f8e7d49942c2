#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The MMSI entry of the ship in distress.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCShipInDistress final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCShipInDistress"; }
};

}
