/*
 * Lights the TX label, waits, puts it out and waits again; a missing radio does not shorten the
 * action.
 */
#include "scenario/actions/ShowTxLabel.h"

#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFDevice.h"

namespace Simulation::Scenario {

namespace {

    // GCC 12: the radio and the time come by value.
    Engine::Routine showTx(Engine::WeakRef<VHF::VHFDevice> radio, float timeShowing)
    {
        auto setTx = [&radio](bool lit) {
            // Checked at each call, because the radio can go away during the wait.
            if (radio && radio->screens().displayMainFixed)
                radio->screens().displayMainFixed->setTXLabel(lit);
        };
        setTx(true);
        co_await Engine::seconds(timeShowing);
        setTx(false);
        // With the default of 2 s lit, the action lasts 3 s in all.
        co_await Engine::seconds(1);
    }

}

Engine::Routine ShowTxLabel::executeAction(ScenarioManager& manager)
{
    bind(manager);
    return showTx(_device, timeShowing);
}

}
