/*
 * Runs the power-off countdown as a named routine that rewrites the label every second until it is
 * stopped by the same name.
 */
#include "radio/screens/DisplayTurningOff.h"

namespace Simulation::VHF {

void DisplayTurningOff::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("labelTurningOff", labelText(labelTurningOff));
}

void DisplayTurningOff::startDownCount() { startRoutine("downCountTurningOff", downCountTurningOff()); }

void DisplayTurningOff::stopDownCount() { stopRoutine("downCountTurningOff"); }

void DisplayTurningOff::doDownCount()
{
    setLabelText(labelTurningOff, "turning off: " + std::to_string(_offTime) + " seconds");
    --_offTime;
}

Engine::Routine DisplayTurningOff::downCountTurningOff()
{
    // The loop has no end of its own: past 1 it would show 0, then negative numbers.
    while (true) {
        doDownCount();
        co_await Engine::seconds(1.0);
    }
}

}
