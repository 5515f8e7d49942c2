#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// A received acknowledgement.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCRxACK final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCRxACK"; }
};

}
