#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The power-off countdown shown while POWER is held: 3, 2, 1 seconds.
class DisplayTurningOff final : public Display {
public:
    std::string typeName() const override { return "DisplayTurningOff"; }
    void describe(Engine::Description& out) const override;

    // The count starts again from 3 each time the screen is shown.
    void initDisplay() override { _offTime = 3; }
    void startDownCount();
    void stopDownCount();
    // Shows "turning off: N seconds" and counts down by one.
    void doDownCount();

    int _offTime { 3 };
    LabelRef labelTurningOff;

private:
    Engine::Routine downCountTurningOff();
};

}
