#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The alarm test.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCAlarmTest final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCAlarmTest"; }
};

}
