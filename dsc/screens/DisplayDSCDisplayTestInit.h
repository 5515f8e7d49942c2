#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The display test while it runs.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCDisplayTestInit final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCDisplayTestInit"; }
};

}
