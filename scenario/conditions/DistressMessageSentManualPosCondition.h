#pragma once

#include "radio/model/DistressMessage.h"
#include "scenario/conditions/RadioHook.h"
#include "scenario/conditions/VHFApprovalCondition.h"

#include <memory>

namespace Simulation::Scenario {

// Holds when the expected alert went out with a position keyed in by hand close enough to the yacht.
class DistressMessageSentManualPosCondition final : public VHFApprovalCondition {
public:
    std::string_view className() const override { return "DistressMessageSentManualPosCondition"; }
    bool evaluateCondition(ScenarioManager& manager) override;
    // Installs the radio hook for this step.
    void initCondition(ScenarioManager& manager) override;
    // The radio's report of a hand-keyed distress position confirmed.
    void checkManualPos(bool isSet);

    // The alert expected.
    std::shared_ptr<DSCMessages::DistressMessage> message;
    // Greatest distance, in nautical miles, from the alert's position to the yacht.
    double distance { 0 };
    // A hand-keyed position was confirmed during this step.
    bool manualPosSet { false };

private:
    RadioHook m_hook;
};

}
