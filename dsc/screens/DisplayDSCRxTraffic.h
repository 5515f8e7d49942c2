#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// A received all-ships or distress call to follow on its channel.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCRxTraffic final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCRxTraffic"; }
};

}
