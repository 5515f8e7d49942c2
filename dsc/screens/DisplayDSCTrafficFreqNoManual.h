#pragma once

#include "dsc/screens/DisplayDSCTrafficFreq.h"

namespace Simulation::VHF {

// A working-channel pick list without the manual line; the same list and paging as the composer's.
// No state shows it; the radio resets it with the other menus.
class DisplayDSCTrafficFreqNoManual final : public DisplayDSCTrafficFreq {
public:
    std::string typeName() const override { return "DisplayDSCTrafficFreqNoManual"; }
};

}
