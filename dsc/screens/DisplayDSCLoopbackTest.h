#pragma once

#include "radio/screens/Display.h"

#include "engine/routines/Routine.h"

namespace Simulation::VHF {

// The loopback test: the radio sends a call to its own receiver; after 2 s the result blinks and ENT may close it.
class DisplayDSCLoopbackTest final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCLoopbackTest"; }

    // Only the executing line is shown; ENT not yet allowed.
    void initDisplay() override;
    void startTest();
    bool canPressEnt() const { return _canFinish; }

    LabelRef labelSucces;
    LabelRef labelExecuting;
    LabelRef labelFinish;
    bool _canFinish { false };

protected:
    void onEnable() override;

private:
    Engine::Routine LoopbackTest();
};

}
