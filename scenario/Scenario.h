#pragma once

#include "engine/routines/Routine.h"
#include "scenario/ScenarioStep.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Simulation::Scenario {

// A guided scenario: a countdown and a list of steps, read from the "Scenarios" resource by its id.
// The texts shown with it come from the database when it loads, never from the document.
//
// Properties are read with name() and written with name(value).
class Scenario {
public:
    // No steps; the stations answer DSC calls by themselves (free practice runs on such an empty one).
    Scenario() = default;
    Scenario(Scenario const&) = delete;
    Scenario& operator=(Scenario const&) = delete;

    // The scenario's id, also the key it is selected by.
    int idScenario() const { return _idScenario; }
    void idScenario(int id) { _idScenario = id; }
    // Whether the coast station and the ships answer DSC calls by themselves.
    bool NPCAutoResponse() const { return _NPCAutoResponse; }
    void NPCAutoResponse(bool value) { _NPCAutoResponse = value; }

    // Countdown length in seconds.
    float timeLeft { 0 };
    // Read by nothing.
    bool canStart { false };

    // Filled from the database when the scenario loads: intro title, approval, failure and intro texts.
    std::string title;
    std::string txtOK;
    std::string txtError;
    std::string txtInitial;
    // Filled from the database when the scenario loads: the failure text of each way of failing
    // that has its own (by cause: "time", "answer", "call", ...); the others show txtError.
    std::map<std::string, std::string, std::less<>> failureTexts;

    // The current step, by index and as an object of `scenarioSteps` (which owns it).
    int stepIndex { 0 };
    ScenarioStep* currentStep { nullptr };

    // The steps in document order.
    std::vector<std::unique_ptr<ScenarioStep>> scenarioSteps;

    // The first step becomes current (its conditions get no initCondition).
    void initialize(ScenarioManager& manager);
    // Whether the runner has a step left to play: a step is current and the last step's actions
    // have not yet run. A step whose conditions already hold when it becomes current is played
    // like any other: it completes at its first poll.
    bool hasPendingSteps() const;
    // One step's run: polls its conditions every 0.5 s until they hold twice in a row, runs its
    // actions, closes the start window 2 s after the first step, and makes the next step current
    // (after the last step, marks the scenario played). Conditions that hold at a poll but no
    // longer at the evaluation right after run no actions: the step is polled again 0.5 s later.
    Engine::Routine evaluateStep(ScenarioManager& manager);
    // initCondition of each condition of the current step, in list order.
    void initConditions(ScenarioManager& manager);

private:
    int _idScenario { 0 };
    bool _NPCAutoResponse { true };
    bool m_lastStepPlayed { false };
};

}
