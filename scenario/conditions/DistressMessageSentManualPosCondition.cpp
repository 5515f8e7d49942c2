#include "scenario/conditions/DistressMessageSentManualPosCondition.h"

#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"
#include "world/RadioStations.h"

namespace Simulation::Scenario {

bool DistressMessageSentManualPosCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    Engine::GameObject* yacht = manager.yatch1.get();
    StationBoat* own = yacht ? yacht->getComponent<StationBoat>() : nullptr;
    if (!radio || !message || !own)
        return false;
    for (auto const& logged : radio->logs().txMemoryDistressMessages) {
        if (!logged.message() || !logged.message()->equals(*message))
            continue;
        // Equal calls are of the very same class, so the logged one is an alert too.
        auto const* sent = static_cast<DSCMessages::DistressMessage const*>(logged.message().get());
        // The first equal alert decides. An alert without a position, or with the unknown one, was
        // not sent from where the yacht is.
        if (!sent->distressPosition() || sent->distressPosition()->isUnknown())
            return false;
        return Position::CalculateDistance(*sent->distressPosition(), own->position()) <= distance && manualPosSet;
    }
    return false;
}

void DistressMessageSentManualPosCondition::initCondition(ScenarioManager& manager)
{
    if (VHF::VHFDevice* radio = manager._VHFDevice.get())
        m_hook.install(manager, *radio, &VHF::VHFDevice::distressManualPosDLG, *this, [this](bool isSet) { checkManualPos(isSet); });
}

void DistressMessageSentManualPosCondition::checkManualPos(bool isSet) { manualPosSet = isSet; }

}
