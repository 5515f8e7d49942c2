#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The choice between an individual call and a manual MMSI.
// For now a plain screen that shows its title; its options and operations come with DSC calling.
class DisplayDSCIndividual final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCIndividual"; }
};

}
