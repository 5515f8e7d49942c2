/*
 * Looks through the sent distress log for an alert equal to the expected one.
 */
#include "scenario/conditions/DistressMessageSentCondition.h"

#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool DistressMessageSentCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    if (!radio || !distressMessage)
        return false;
    for (auto const& logged : radio->logs().txMemoryDistressMessages) {
        auto const& sent = logged.message();
        // The first equal alert decides: if the DISTRESS key is required but its flag is unset,
        // this returns false without reaching the failure below.
        if (sent && sent->equals(*distressMessage))
            return !sendFromRedButton || radio->dsc()._distressSendedFromRedButton;
    }
    // An empty log only means nothing was sent yet, so it never fails the scenario.
    if (throwFailNotEqual && !radio->logs().txMemoryDistressMessages.empty())
        manager.scenarioFailed("call");
    return false;
}

}
