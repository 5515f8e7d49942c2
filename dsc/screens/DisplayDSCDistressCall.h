#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The summary of a distress alert.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCDistressCall final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCDistressCall"; }
};

}
