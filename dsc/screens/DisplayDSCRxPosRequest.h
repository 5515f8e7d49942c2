#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// A received position request.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCRxPosRequest final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCRxPosRequest"; }
};

}
