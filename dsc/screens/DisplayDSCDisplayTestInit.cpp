/*
 * Fills one label with characters at a steady pace, then calls back. startTest empties the label
 * and starts the routine; stopTest ends it early, leaving the text as it stands and sending no
 * notification.
 */
#include "dsc/screens/DisplayDSCDisplayTestInit.h"

#include <algorithm>

namespace Simulation::VHF {

namespace {
    // At 56 per row this gives six full rows and a seventh of 37; at 0.05 s each the fill takes
    // about 18.65 s.
    constexpr int kCharacters = 373;
    constexpr double kStep = 0.05;
    constexpr double kHold = 1.0;
    // A row of the display holds this many; the run wraps onto the next row.
    constexpr int kPerRow = 56;
}

void DisplayDSCDisplayTestInit::describe(Engine::Description& out) const
{
    Display::describe(out);
    auto const text = labelText(label);
    out.emplace_back("characters", std::to_string(std::count(text.begin(), text.end(), '#')));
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
        // The break goes in before characters 57, 113 and so on; i > 0 keeps the text from
        // starting with an empty row.
        if (i > 0 && i % kPerRow == 0)
            text += '\n';
        text += '#';
        setLabelText(label, text);
        co_await Engine::seconds(kStep);
    }
    co_await Engine::seconds(kHold);
    if (notifyDLG)
        notifyDLG();
}

}
