#include "scenario/Scenario.h"

#include "engine/core/Log.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

void Scenario::initialize(ScenarioManager&)
{
    stepIndex = 0;
    currentStep = scenarioSteps.empty() ? nullptr : scenarioSteps.front().get();
    m_lastStepPlayed = false;
}

bool Scenario::hasPendingSteps() const
{
    return currentStep && stepIndex < static_cast<int>(scenarioSteps.size()) && !m_lastStepPlayed;
}

void Scenario::initConditions(ScenarioManager& manager)
{
    if (!currentStep)
        return;
    for (auto& condition : currentStep->_approvalConditions)
        condition->initCondition(manager);
}

Engine::Routine Scenario::evaluateStep(ScenarioManager& manager)
{
    if (!currentStep)
        co_return;
    ScenarioStep* step = currentStep;
    // A condition may hold for a single evaluation (a key tapped at the poll); the step completes
    // only when it still holds right after, and is otherwise polled again 0.5 s later.
    for (;;) {
        while (!step->isStepCompleted(manager))
            co_await Engine::seconds(0.5);
        if (step->isStepCompleted(manager))
            break;
        co_await Engine::seconds(0.5);
    }
    if (!step->_actions.empty()) {
        Engine::RoutineHandle actions = manager.startAndRegister(step->executeActions(manager));
        co_await actions;
    } else {
        Engine::Log::info("ScenarioManager: step " + std::to_string(stepIndex) + " of scenario "
            + std::to_string(idScenario()) + " has no actions");
    }
    if (stepIndex == 0) {
        co_await Engine::seconds(2);
        manager.panels().closeStartWindow();
    }
    if (stepIndex >= static_cast<int>(scenarioSteps.size()) - 1) {
        // The last step's actions have run (normally the approval): nothing is left to wait for.
        m_lastStepPlayed = true;
    } else {
        stepIndex += 1;
        currentStep = scenarioSteps[static_cast<std::size_t>(stepIndex)].get();
        initConditions(manager);
        manager.panels().loadObjectivesInfo(idScenario(), stepIndex);
        manager.panels().uncheckObjectives();
        manager.panels().refreshStep();
    }
}

}
