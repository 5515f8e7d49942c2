#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The position source (manual or GPS).
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCPosSource final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCPosSource"; }
};

}
