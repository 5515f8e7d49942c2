#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The setup menu.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCSetup final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCSetup"; }
};

}
