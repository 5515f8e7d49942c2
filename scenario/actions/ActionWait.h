#pragma once

#include "scenario/Action.h"

namespace Simulation::Scenario {

// Waits `waitingTime` seconds of game time.
class ActionWait final : public Action {
public:
    std::string_view className() const override { return "ActionWait"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // The same value as `waitingTime`; documents may write either.
    int WaitingTime() const { return waitingTime; }
    void WaitingTime(int seconds) { waitingTime = seconds; }

    // Seconds to wait.
    int waitingTime { 0 };
};

}
