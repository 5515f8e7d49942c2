#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The all-ships call types.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCAllShips final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCAllShips"; }
};

}
