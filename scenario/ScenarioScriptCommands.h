#pragma once

namespace Engine {
class ScriptDriver;
}

namespace Simulation::Scenario {

// Script commands of the sea scene's scenario runner:
//   scenario ID                 load "Simulation" with scenario ID as the situations list does (-1: free practice)
//   scenariofiles SCENARIOS [DIALOGS]   read exercises from these files instead of the shipped ones
//   autoresponse on|off         whether the stations answer DSC calls by themselves
//   seed N                      make the run's random draws repeat (station delays, dialog waits)
//   analytics                   print the usage events recorded so far, one JSON line each
//   startscenario               press the intro panel's start button
//   countdown SECONDS           wait, then say how many whole seconds the countdown lost and whether it runs
void addScenarioCommands(Engine::ScriptDriver& driver);

}
