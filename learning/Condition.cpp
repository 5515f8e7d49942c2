/*
 * Checks and presets the radio for simulation questions. Each condition gets the radio through
 * Condition::radio, which gives null for another device, so evaluate then returns false and the
 * setters do nothing. evaluate reads the squelch, the channels or the name of the current state;
 * initCondition writes a setting, and startTask does so only where a class overrides it.
 */
#include "learning/Condition.h"

#include "radio/unit/VHFDevice.h"

#include "engine/core/Log.h"

using Simulation::BaseDevice;
using Simulation::VHF::VHFDevice;

namespace {

// A device without a current state gives an empty name, so callers can compare without a null
// check.
std::string stateName(BaseDevice const& device)
{
    return device.currentState() ? std::string(device.currentState()->className()) : std::string();
}

}

VHFDevice* Condition::radio(BaseDevice& device, char const* condition)
{
    auto* vhf = dynamic_cast<VHFDevice*>(&device);
    if (!vhf)
        Engine::Log::warning(std::string("quiz: ") + condition + " checks the radio, not " + std::string(device.className()));
    return vhf;
}

bool SQLCondition::evaluate(BaseDevice& device) const
{
    VHFDevice* vhf = radio(device, "SQLCondition");
    return vhf && vhf->reception().squelchWithin(minLevel, maxLevel);
}

void SQLCondition::initCondition(BaseDevice& device) const
{
    if (VHFDevice* vhf = radio(device, "SQLCondition"))
        vhf->reception().SQLLevel(startLevel);
}

bool CurrentTableCondition::evaluate(BaseDevice& device) const
{
    VHFDevice* vhf = radio(device, "CurrentTableCondition");
    // The plan may be null, so it is tested before its type is read.
    return vhf && vhf->channels().currentChannelsTable() && vhf->channels().currentChannelsTable()->ChannelTypeTable() == tableType;
}

void CurrentTableCondition::initCondition(BaseDevice& device) const
{
    // Sets the same tableType that evaluate looks for. As this is the goal itself, startTask is
    // not overridden and a task does not begin already solved.
    if (VHFDevice* vhf = radio(device, "CurrentTableCondition"))
        vhf->channels().setChannelsTable(tableType);
}

bool CurrentChannelCondition::evaluate(BaseDevice& device) const
{
    VHFDevice* vhf = radio(device, "CurrentChannelCondition");
    return vhf && vhf->channels().isTunedTo(channelNumber);
}

void CurrentChannelCondition::initCondition(BaseDevice& device) const
{
    if (VHFDevice* vhf = radio(device, "CurrentChannelCondition"))
        vhf->channels().setChannel(startChannel);
}

void CurrentChannelCondition::startTask(BaseDevice& device) const
{
    // Without a stored start channel the radio stays on the channel it has after its reset.
    if (!startChannel.empty())
        initCondition(device);
}

bool channelsTaggedCondition::evaluate(BaseDevice& device) const
{
    VHFDevice* vhf = radio(device, "channelsTaggedCondition");
    if (!vhf || !vhf->channels().currentChannelsTable())
        return false;
    auto const& tagged = vhf->channels().currentTaggedList();
    if (tagged.size() != channelsTagged.size())
        return false;
    // Compares addresses, not channel numbers: channelsTagged must hold the very objects the
    // radio's plan uses, and an equal copy fails. The sizes were found equal above, so one index
    // serves both lists.
    for (std::size_t i = 0; i < tagged.size(); ++i)
        if (tagged[i].get() != channelsTagged[i].get())
            return false;
    return true;
}

void channelsTaggedCondition::initCondition(BaseDevice&) const
{
    Engine::Log::warning("quiz: channelsTaggedCondition has no starting setting; the radio is left as it is");
}

bool deviceOnCondition::evaluate(BaseDevice& device) const
{
    VHFDevice* vhf = radio(device, "deviceOnCondition");
    // Being on is read from the state's class name, so renaming that class would make this check
    // fail without a compile error.
    return vhf && stateName(*vhf) == "VHFMainMenuState";
}

void deviceOnCondition::initCondition(BaseDevice& device) const
{
    // deviceOnState is passed on as an event name and plays no part in evaluate.
    if (VHFDevice* vhf = radio(device, "deviceOnCondition"))
        vhf->changeState(deviceOnState);
}

bool scanCondition::evaluate(BaseDevice& device) const
{
    VHFDevice* vhf = radio(device, "scanCondition");
    return vhf && stateName(*vhf) == typeOfScan;
}

void scanCondition::initCondition(BaseDevice&) const
{
    Engine::Log::warning("quiz: scanCondition has no starting setting; the radio is left as it is");
}
