/*
 * Compares the radio's scanning with what the step expects and can fail the scenario when that
 * takes too long. initCondition must run before a timed step is evaluated: until then `startTime`
 * is minus infinity, so a finite limit counts as already past.
 */
#include "scenario/conditions/ScanStateCondition.h"

#include "engine/core/Time.h"
#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"

#include <algorithm>

namespace Simulation::Scenario {

bool ScanStateCondition::evaluateCondition(ScenarioManager& manager)
{
    VHFApprovalCondition::evaluateCondition(manager);
    VHF::VHFDevice* radio = _device.get();
    if (!radio)
        return false;
    bool holds = false;
    if (scanOn) {
        bool running = isNormalScan ? radio->scan()._normalScanCRRunning : radio->scan()._priorityScanCRRunning;
        holds = running && checkTaggedChannels();
    } else {
        auto const* state = radio->currentState();
        // A radio without a current state gets an empty name and so counts as not scanning.
        std::string_view name = state ? state->className() : std::string_view {};
        holds = name != "VHFScanState" && name != "VHFScanStatePriority";
    }
    // The clock matters only while the condition does not hold, so a scan already in order is not
    // failed for lateness.
    if (!holds && isTimeEnabled) {
        if (timeOver())
            manager.scenarioFailed("scan");
    }
    return holds;
}

void ScanStateCondition::initCondition(ScenarioManager&) { startTime = Engine::Time::realtimeSinceStartup(); }

bool ScanStateCondition::timeOver() const { return Engine::Time::realtimeSinceStartup() - startTime > maxTime; }

bool ScanStateCondition::checkTaggedChannels() const
{
    VHF::VHFDevice* radio = _device.get();
    if (!radio)
        return false;
    auto const& tagged = radio->channels().currentTaggedList();
    // Equal sizes plus every wanted number found means the same channels in any order, provided
    // `taggedChannels` has no duplicates. Wanted 6 and 8 against tagged 6 and 16 passes the size
    // test but fails on 8.
    if (tagged.size() != taggedChannels.size())
        return false;
    return std::ranges::all_of(taggedChannels, [&tagged](std::string const& number) {
        return std::ranges::any_of(tagged, [&number](auto const& channel) { return channel && channel->channelNumber() == number; });
    });
}

}
