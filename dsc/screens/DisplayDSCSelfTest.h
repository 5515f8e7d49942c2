#pragma once

#include "radio/screens/Display.h"

#include "engine/routines/Routine.h"

namespace Simulation::VHF {

// The self test: memory, program memory and modem checked one after the other, about a second each.
class DisplayDSCSelfTest final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCSelfTest"; }

    // Only the verifying line is shown.
    void initDisplay() override;
    // Runs the checks; they take 6 s.
    void startTest();
    // The checks are done and the finish line is shown.
    bool canFinish() const { return isLabelActive(LabelFinish); }

    LabelRef LabelRamStatus;
    LabelRef LabelRomStatus;
    LabelRef LabelModemStatus;
    LabelRef LabelOKRam;
    LabelRef LabelOKRom;
    LabelRef LabelOKModem;
    LabelRef LabelVeryfing;
    LabelRef LabelFinish;
    LabelRef LabelSucces;

protected:
    void onEnable() override;

private:
    Engine::Routine SelfTest();
};

}
