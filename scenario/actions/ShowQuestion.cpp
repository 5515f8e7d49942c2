/*
 * Opens the question by its id and ends after one frame, answered or not.
 */
#include "scenario/actions/ShowQuestion.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

Engine::Routine ShowQuestion::executeAction(ScenarioManager& manager)
{
    manager.panels().loadQuestion(idSimulationQuestion);
    return oneFrame();
}

}
