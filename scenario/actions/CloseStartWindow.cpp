/*
 * Hands the closing to the manager's panels and ends after one frame.
 */
#include "scenario/actions/CloseStartWindow.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

Engine::Routine CloseStartWindow::executeAction(ScenarioManager& manager)
{
    manager.panels().closeStartWindow();
    return oneFrame();
}

}
