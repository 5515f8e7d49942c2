#pragma once

#include "radio/model/MenuItem.h"
#include "scenario/actions/VHFAction.h"

#include <memory>

namespace Simulation::Scenario {

// Appends `item` to the radio's address book as written.
class SetAgendaItem final : public VHFAction {
public:
    std::string_view className() const override { return "SetAgendaItem"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // The entry added.
    std::shared_ptr<VHF::MenuItem> item;
};

}
