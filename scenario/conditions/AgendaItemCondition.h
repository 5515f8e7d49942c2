#pragma once

#include "radio/model/MenuItem.h"
#include "scenario/conditions/VHFApprovalCondition.h"

#include <memory>

namespace Simulation::Scenario {

// Holds when the radio's address book has an entry with the MMSI of `item` (names and types are not compared).
class AgendaItemCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "AgendaItemCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;

    // The entry looked for, by its MMSI.
    std::shared_ptr<VHF::MenuItem> item;
};

}
