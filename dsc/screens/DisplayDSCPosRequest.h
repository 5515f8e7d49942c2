#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The answer mode for position requests.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCPosRequest final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCPosRequest"; }
};

}
