#include "scenario/conditions/DSCMessageSentCondition.h"

#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

bool DSCMessageSentCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    if (!radio || !message)
        return false;
    // The oldest matching call decides; a call of the right kind that proposed another working
    // channel does not end the search, a later one may still propose the expected channel.
    for (auto const& logged : radio->txMemoryOthersMessages) {
        auto const& sent = logged.message();
        if (!sent || !sent->equals(*message))
            continue;
        if (subSequentChannel.empty())
            return true;
        if (sent->subSequentChannel() && sent->subSequentChannel()->channelNumber() == subSequentChannel)
            return true;
    }
    // Any other call in the log, also one sent in an earlier step, is a wrong move.
    if (throwFailNotEqual && !radio->txMemoryOthersMessages.empty())
        manager.scenarioFailed();
    return false;
}

}
