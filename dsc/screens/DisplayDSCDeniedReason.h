#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The reasons for being unable to comply.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCDeniedReason final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCDeniedReason"; }
};

}
