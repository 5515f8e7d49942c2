#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The loopback test.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCLoopbackTest final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCLoopbackTest"; }
};

}
