#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The manual position and time entry.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCPosTimeEdit final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCPosTimeEdit"; }
};

}
