#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The cancellation of a distress alert being sent.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCCancelTransmitting final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCCancelTransmitting"; }
};

}
