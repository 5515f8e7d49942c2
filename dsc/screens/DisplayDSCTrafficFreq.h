#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The working-channel pick list of a call.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCTrafficFreq final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCTrafficFreq"; }
};

}
