#include "dsc/screens/DisplayDSCDisplayTestInit.h"

namespace Simulation::VHF {

namespace {
    constexpr int kCharacters = 373;
    constexpr double kStep = 0.05;
    constexpr double kHold = 1.0;
}

void DisplayDSCDisplayTestInit::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("characters", std::to_string(labelText(label).size()));
}

void DisplayDSCDisplayTestInit::startTest()
{
    clearLabels();
    startRoutine("fillLabels", fillLabels());
}

void DisplayDSCDisplayTestInit::stopTest() { stopRoutine("fillLabels"); }

void DisplayDSCDisplayTestInit::clearLabels() { setLabelText(label, ""); }

Engine::Routine DisplayDSCDisplayTestInit::fillLabels()
{
    std::string text;
    for (int i = 0; i < kCharacters; ++i) {
        text += '#';
        setLabelText(label, text);
        co_await Engine::seconds(kStep);
    }
    co_await Engine::seconds(kHold);
    if (notifyDLG)
        notifyDLG();
}

}
