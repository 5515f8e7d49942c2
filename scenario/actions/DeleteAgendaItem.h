#pragma once

#include "radio/model/MenuItem.h"
#include "scenario/actions/VHFAction.h"

#include <memory>

namespace Simulation::Scenario {

// Removes the first address-book entry with the MMSI of `item`.
class DeleteAgendaItem final : public VHFAction {
public:
    std::string_view className() const override { return "DeleteAgendaItem"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // The entry to remove, by its MMSI.
    std::shared_ptr<VHF::MenuItem> item;
};

}
