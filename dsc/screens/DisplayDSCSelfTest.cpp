/*
 * Plays the self test as a timed sequence of labels; nothing is measured and it has no failing
 * outcome. initDisplay sets the starting picture, then startTest launches the routine that lights
 * the rows. The lit finish line is the only record that the test is over, so initDisplay has to
 * come before a repeated startTest, or canFinish would already be true.
 */
#include "dsc/screens/DisplayDSCSelfTest.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 10> kTexts { {
        { "Title", "DSCSelfTestTitlelbl" },
        { "LabelVeryfing", "DSCSelfTestVerifyinglbl" },
        { "LabelRamStatus", "DSCSelfTestRamlbl" },
        { "LabelRomStatus", "DSCSelfTestRomlbl" },
        { "LabelModemStatus", "DSCSelfTestModemlbl" },
        { "LabelOKRam", "DSCSelfTestOKlbl" },
        { "LabelOKRom", "DSCSelfTestOKlbl" },
        { "LabelOKModem", "DSCSelfTestOKlbl" },
        { "LabelSucces", "DSCSelfTestPassedlbl" },
        { "LabelFinish", "DSCTestEntBacklbl" },
    } };
}

void DisplayDSCSelfTest::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCSelfTest::initDisplay()
{
    for (auto const* label : { &LabelRamStatus, &LabelRomStatus, &LabelModemStatus, &LabelOKRam, &LabelOKRom, &LabelOKModem, &LabelFinish, &LabelSucces })
        setLabelActive(*label, false);
    setLabelActive(LabelVeryfing, true);
}

void DisplayDSCSelfTest::startTest() { startRoutine("SelfTest", SelfTest()); }

// The waits add up: the first status line appears at 1 s and its OK at 2 s, the second pair at 3 s
// and 4 s, the third at 5 s and 6 s.
Engine::Routine DisplayDSCSelfTest::SelfTest()
{
    co_await Engine::seconds(1.0);
    setLabelActive(LabelRamStatus, true);
    co_await Engine::seconds(1.0);
    setLabelActive(LabelOKRam, true);
    co_await Engine::seconds(1.0);
    setLabelActive(LabelRomStatus, true);
    co_await Engine::seconds(1.0);
    setLabelActive(LabelOKRom, true);
    co_await Engine::seconds(1.0);
    setLabelActive(LabelModemStatus, true);
    co_await Engine::seconds(1.0);
    setLabelActive(LabelOKModem, true);
    setLabelActive(LabelSucces, true);
    setLabelActive(LabelFinish, true);
    setLabelActive(LabelVeryfing, false);
}

}
