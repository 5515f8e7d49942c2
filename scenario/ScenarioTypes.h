#pragma once

#include "engine/scene/TypeRegistry.h"

namespace Simulation::Scenario {

// Registers every class that scenario and NPC-dialog documents can name, with the members they
// write: the scenario model (Scenario, ScenarioStep, NPCDialog), every action and approval
// condition with their bases, and the radio data they hold (DSC calls, channels, positions,
// address-book entries, DSC transmissions). What each document may name is its schema's business
// (ScenarioDocuments.h).
void registerScenarioTypes(Engine::TypeRegistry& types);

// One registry with those classes, made on first use.
Engine::TypeRegistry const& scenarioTypes();

}
