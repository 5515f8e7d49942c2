#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The working-channel pick list without manual entry.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCTrafficFreqNoManual final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCTrafficFreqNoManual"; }
};

}
