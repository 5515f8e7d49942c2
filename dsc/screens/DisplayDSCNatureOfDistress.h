#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The nature-of-distress pick list.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCNatureOfDistress final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCNatureOfDistress"; }
};

}
