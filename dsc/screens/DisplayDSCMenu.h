#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The DSC menu: call types, logs and setup.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCMenu final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCMenu"; }
};

}
