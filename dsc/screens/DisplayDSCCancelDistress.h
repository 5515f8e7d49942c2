#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The question whether to cancel a distress alert.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCCancelDistress final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCCancelDistress"; }
};

}
