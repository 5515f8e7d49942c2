#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The end of the display test.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCDisplayTestFinal final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCDisplayTestFinal"; }
};

}
