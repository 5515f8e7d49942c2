/*
 * Plays the loopback test as a timed sequence: initDisplay sets the executing view and startTest
 * launches the routine that moves it on. Nothing in the sequence reads a result from the radio;
 * time alone decides when ENT is allowed.
 */
#include "dsc/screens/DisplayDSCLoopbackTest.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 4> kTexts { {
        { "Title", "DSCLoopbackTitlelbl" },
        { "LabelExecuting", "DSCLoopbackExecutinglbl" },
        { "LabelSucces", "DSCLoopbackPassedlbl" },
        { "LabelFinish", "DSCTestEntBacklbl" },
    } };
}

void DisplayDSCLoopbackTest::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCLoopbackTest::initDisplay()
{
    setLabelActive(labelExecuting, true);
    setLabelActive(labelFinish, false);
    setLabelActive(labelSucces, false);
    _canFinish = false;
}

void DisplayDSCLoopbackTest::startTest() { startRoutine("LoopbackTest", LoopbackTest()); }

Engine::Routine DisplayDSCLoopbackTest::LoopbackTest()
{
    co_await Engine::seconds(2.0);
    setLabelActive(labelExecuting, false);
    setLabelActive(labelFinish, true);
    _canFinish = true;
    // The loop does not end by itself: the result line is lit 0.3 s out of every 0.6 s until the
    // routine is stopped.
    while (true) {
        setLabelActive(labelSucces, true);
        co_await Engine::seconds(0.3);
        setLabelActive(labelSucces, false);
        co_await Engine::seconds(0.3);
    }
}

}
