/*
 * Runs the sounding stage of the alarm test. initDisplay must come before startTest, since it
 * withdraws the permission that the last run's routine left set.
 */
#include "dsc/screens/DisplayDSCAlarmTestInit.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 3> kTexts { {
        { "Title", "DSCTestAlarmTitlelbl" },
        { "LabelRinging", "DSCAlarmTestRinginglbl" },
        { "LabelStopSound", "DSCAlarmTestStoplbl" },
    } };
}

void DisplayDSCAlarmTestInit::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCAlarmTestInit::initDisplay()
{
    setLabelActive(labelStopSound, false);
    _canFinish = false;
}

void DisplayDSCAlarmTestInit::startTest() { startRoutine("alarmTest", alarmTest()); }

Engine::Routine DisplayDSCAlarmTestInit::alarmTest()
{
    co_await Engine::seconds(3.0);
    // Set before the loop, which never ends; canPressEnt is true from here on.
    _canFinish = true;
    // Blinks with a period of 0.6 s until the routine is stopped from outside.
    while (true) {
        setLabelActive(labelStopSound, true);
        co_await Engine::seconds(0.3);
        setLabelActive(labelStopSound, false);
        co_await Engine::seconds(0.3);
    }
}

}
