#pragma once

#include "radio/model/MenuItem.h"
#include "scenario/conditions/VHFApprovalCondition.h"

#include <memory>

namespace Simulation::Scenario {

// Holds when the radio's address book has an entry with the MMSI of `item` (names and types are not compared).
class AgendaItemCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "AgendaItemCondition"; }
    // Not yet evaluated: holds never.
    bool evaluateCondition(ScenarioManager&) override { return false; }

    // The entry looked for, by its MMSI.
    std::shared_ptr<VHF::MenuItem> item;
};

}
