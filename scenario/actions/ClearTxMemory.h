/*
 * Declares an action with no settings of its own that runs on the radio bound through its
 * VHFAction base.
 */
#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Empties the radio's sent-call logs.
class ClearTxMemory final : public VHFAction {
public:
    std::string_view className() const override { return "ClearTxMemory"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;
};

}
