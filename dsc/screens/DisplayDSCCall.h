#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The summary of a call before it is sent, with its countdown.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCCall final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCCall"; }
};

}
