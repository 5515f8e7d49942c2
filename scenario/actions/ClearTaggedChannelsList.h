/*
 * A scenario step with no settings of its own, built on VHFAction, through which it reaches the
 * radio's channel lists.
 */
#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Untags every channel of every plan.
class ClearTaggedChannelsList final : public VHFAction {
public:
    std::string_view className() const override { return "ClearTaggedChannelsList"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;
};

}
