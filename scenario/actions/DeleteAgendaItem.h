#pragma once

#include "radio/model/MenuItem.h"
#include "scenario/actions/VHFAction.h"

#include <memory>

namespace Simulation::Scenario {

// Removes the first address-book entry with the MMSI of `item`.
class DeleteAgendaItem final : public VHFAction {
public:
    std::string_view className() const override { return "DeleteAgendaItem"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // The entry to remove, by its MMSI.
    std::shared_ptr<VHF::MenuItem> item;
};

}
