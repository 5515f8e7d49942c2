#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The summary of a distress relay.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCDissRelayCall final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCDissRelayCall"; }
};

}
