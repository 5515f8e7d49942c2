#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The sent-call log menu.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCTxMemory final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCTxMemory"; }
};

}
