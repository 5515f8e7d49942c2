/*
 * Plays a dialog's actions through runActions; the dialog must outlive the routine.
 */
#include "scenario/NPCDialog.h"

namespace Simulation::Scenario {

Engine::Routine NPCDialog::executeAction(ScenarioManager& manager)
{
    return runActions(_actions, manager);
}

}
