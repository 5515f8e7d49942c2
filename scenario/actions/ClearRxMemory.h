/*
 * A scenario step with no settings of its own; the radio it works on comes through VHFAction.
 */
#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Empties the radio's received-call logs.
class ClearRxMemory final : public VHFAction {
public:
    std::string_view className() const override { return "ClearRxMemory"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;
};

}
