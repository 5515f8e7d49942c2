#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The reasons for being unable to comply with a received call, in the order of the radio's reasons
// (option - 1 is the reason code), then 11 back to the call and 12 exit.
class DisplayDSCDeniedReason final : public Display {
public:
    static constexpr int kReasons = 10;
    static constexpr int kBack = 11;
    static constexpr int kExit = 12;

    DisplayDSCDeniedReason() { _numberOfOptions = kExit; }
    std::string typeName() const override { return "DisplayDSCDeniedReason"; }

protected:
    void onEnable() override;
};

}
