#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The position and time of a distress alert.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCPosTime final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCPosTime"; }
};

}
