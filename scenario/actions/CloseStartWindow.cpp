#include "scenario/actions/CloseStartWindow.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

Engine::Routine CloseStartWindow::executeAction(ScenarioManager& manager)
{
    manager.closeStartWindow();
    return oneFrame();
}

}
