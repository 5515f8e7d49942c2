#include "scenario/actions/ShowQuestion.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

Engine::Routine ShowQuestion::executeAction(ScenarioManager& manager)
{
    manager.loadQuestion(idSimulationQuestion);
    return oneFrame();
}

}
