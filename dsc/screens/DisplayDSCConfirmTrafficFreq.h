#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The confirmation of a working channel.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCConfirmTrafficFreq final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCConfirmTrafficFreq"; }
};

}
