#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The voice report that follows a distress cancellation.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCCancelReport final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCCancelReport"; }
};

}
