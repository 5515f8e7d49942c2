/*
 * Keeps the tuned channel, the current plan and the tagged lists consistent, and shows the result
 * on the main screen. createChannelTable must run first, since it builds the plans that the other
 * methods look channels up in. Channels are identified by their number as text: tuning, stepping
 * and switching plans go through such a number and fall back to the plan's none channel when the
 * plan lacks it. Methods that act on a key usually change the data first and then call
 * updateChannelInterface to redraw the indicators.
 */
#include "radio/unit/VHFDeviceChannels.h"

#include "radio/model/ChannelTypeTable.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFDevice.h"

#include <algorithm>

namespace Simulation::VHF {

namespace {
    // Compares numbers, not pointers, so two channel objects with the same number count as the
    // same channel. Null entries are skipped.
    bool holdsNumber(VHFDeviceChannels::TaggedList const& list, std::string const& number)
    {
        return std::any_of(list.begin(), list.end(), [&](auto const& c) { return c && c->channelNumber() == number; });
    }

    // Steps through Int, USA, CAN and back to Int. Any other name, an empty one included, also
    // leads to Int.
    std::string nextPlanName(std::string const& plan)
    {
        if (plan == "Int")
            return "USA";
        if (plan == "USA")
            return "CAN";
        return "Int";
    }
}

void VHFDeviceChannels::createChannelTable()
{
    _taggedChannelsListInt.clear();
    _taggedChannelsListUSA.clear();
    _taggedChannelsListCAN.clear();
    // Each plan starts by remembering 16, so the first switch to a plan the user has not visited
    // lands on that channel.
    _currentChannelPerTable = { { "Int", "16" }, { "USA", "16" }, { "CAN", "16" } };

    // Replacing the plans destroys the old ones, so the plain pointer _currentChannelsTable must
    // be set again right after this.
    _channelTypes = std::make_unique<ChannelsTables::ChannelTypeTable>();
    _currentChannelsTable = _channelTypes->getChannelTable("Int");
    _currentTaggedList = &_taggedChannelsListInt;
    _currentChannel = _currentChannelsTable->getChannel("16");

    // Emptied first so that a second initialisation does not add the same channels again.
    channelsShipShip.clearTable();
    channelsShipCoastal.clearTable();
    for (auto const& key : _currentChannelsTable->getOrderedKeyList()) {
        auto channel = _currentChannelsTable->getChannel(key);
        // Simplex channels, where both ends share one frequency, go to the ship-ship table, and
        // duplex ones to the ship-coastal table.
        bool added = channel->isDuplex() ? channelsShipCoastal.addValue(channel) : channelsShipShip.addValue(channel);
        (void)added; // keys are unique within a plan
    }
}

// Only tunes; the indicators stay as they were until the caller runs updateChannelInterface.
// Before the plans exist the call does nothing.
void VHFDeviceChannels::setChannel(std::string const& aChannel)
{
    if (!_currentChannelsTable)
        return;
    auto channel = _currentChannelsTable->getChannel(aChannel);
    _currentChannel = channel ? channel : _currentChannelsTable->getNoneChannel();
    // Channel 16 always comes up at high power.
    if (aChannel == "16" && _currentChannel)
        _currentChannel->fullPower(true);
}

void VHFDeviceChannels::setChannel16()
{
    setChannel("16");
    updateChannelInterface();
}

void VHFDeviceChannels::setChannel9()
{
    setChannel("09");
    updateChannelInterface();
}

bool VHFDeviceChannels::planHolds(std::string const& channelNumber) const
{
    return _currentChannelsTable && _currentChannelsTable->getChannel(channelNumber) != nullptr;
}

bool VHFDeviceChannels::tuneWorkingChannel(std::string const& channelNumber)
{
    // Checked before tuning because setChannel would answer an unknown number by moving the radio
    // to the none channel.
    if (!planHolds(channelNumber))
        return false;
    setChannel(channelNumber);
    updateChannelInterface();
    return true;
}

VHFDeviceChannels::ChannelPtr VHFDeviceChannels::getNextChannelTable(ChannelPtr const& channel)
{
    return _currentChannelsTable ? _currentChannelsTable->getNextChannel(channel) : nullptr;
}

VHFDeviceChannels::ChannelPtr VHFDeviceChannels::getPreviousChannelTable(ChannelPtr const& channel)
{
    return _currentChannelsTable ? _currentChannelsTable->getPreviousChannel(channel) : nullptr;
}

// Steps by number through setChannel, so arriving at 16 also raises it to high power. If the plan
// offers no next channel the radio stays where it is, but the indicators are still refreshed.
void VHFDeviceChannels::channelUp()
{
    // From the none channel or a channel of another plan the plan steps from its first channel.
    if (auto next = getNextChannelTable(_currentChannel))
        setChannel(next->channelNumber());
    updateChannelInterface();
}

void VHFDeviceChannels::channelDown()
{
    // From the none channel or a channel of another plan the plan steps back from its last channel.
    if (auto previous = getPreviousChannelTable(_currentChannel))
        setChannel(previous->channelNumber());
    updateChannelInterface();
}

// Changes the plan pointer alone: the tuned channel, the remembered numbers and _currentTaggedList
// stay as they were. A name that yields no plan leaves the current one in place.
void VHFDeviceChannels::setChannelsTable(std::string const& channelTable)
{
    if (auto* plan = _channelTypes ? _channelTypes->getChannelTable(channelTable) : nullptr)
        _currentChannelsTable = plan;
}

std::string VHFDeviceChannels::getChannelTableType() const
{
    return _currentChannelsTable ? _currentChannelsTable->ChannelTypeTable() : std::string();
}

// Any name other than "Int" and "USA" gets the Canadian list, even an empty one, so callers must
// have a valid plan name.
VHFDeviceChannels::TaggedList& VHFDeviceChannels::taggedList(std::string const& planName)
{
    if (planName == "Int")
        return _taggedChannelsListInt;
    if (planName == "USA")
        return _taggedChannelsListUSA;
    return _taggedChannelsListCAN;
}

void VHFDeviceChannels::changeChannelsTable()
{
    if (!_currentChannelsTable || !_currentChannel)
        return;
    // Saved before the pointer moves, because getChannelTableType reads the current plan. For
    // example, leaving Int on 72 stores "72" for Int and tunes USA to its remembered 16; two more
    // switches, through CAN, bring back Int on 72.
    _currentChannelPerTable[getChannelTableType()] = _currentChannel->channelNumber();
    std::string next = nextPlanName(getChannelTableType());
    _currentChannelsTable = _channelTypes->getChannelTable(next);
    _currentTaggedList = &taggedList(next);
    // The remembered number may be one the new plan lacks (the none channel, or a channel tuned under a
    // plan set from outside); the radio then sits on the plan's none channel rather than on nothing.
    auto channel = _currentChannelsTable->getChannel(_currentChannelPerTable[next]);
    _currentChannel = channel ? channel : _currentChannelsTable->getNoneChannel();
    updateChannelInterface();
}

// With false, toggles the tuned channel's tag. With true, tags the whole plan, or clears its tags
// if all are set: in a plan of 3 channels with 1 tagged, the first call adds the missing 2 and the
// next removes all 3.
void VHFDeviceChannels::setTag(bool isAllTaggedChannels)
{
    if (!_currentChannelsTable || !_currentChannel)
        return;
    TaggedList& list = taggedList(getChannelTableType());
    if (!isAllTaggedChannels) {
        std::string const& number = _currentChannel->channelNumber();
        if (holdsNumber(list, number))
            std::erase_if(list, [&](auto const& c) { return c->channelNumber() == number; });
        else
            list.push_back(_currentChannel);
    } else if (list.size() == _currentChannelsTable->size()) {
        auto const& plan = _currentChannelsTable->getTable();
        // Removes only entries whose number is in this plan.
        std::erase_if(list, [&](auto const& c) { return plan.count(c->channelNumber()) > 0; });
    } else {
        // Channels already tagged keep their place and the missing ones are appended in plan
        // order. Skipping those present keeps numbers unique, which the size comparison above
        // depends on.
        for (auto const& key : _currentChannelsTable->getOrderedKeyList())
            if (!holdsNumber(list, key))
                list.push_back(_currentChannelsTable->getChannel(key));
    }
    updateChannelInterface();
}

// The match is on exact text, so "9" does not match "09".
bool VHFDeviceChannels::isTunedTo(std::string const& channelNumber) const
{
    return _currentChannel && _currentChannel->channelNumber() == channelNumber;
}

int VHFDeviceChannels::taggedChannelListSize() const
{
    return _currentTaggedList ? static_cast<int>(_currentTaggedList->size()) : 0;
}

bool VHFDeviceChannels::isTagged(ChannelPtr const& channel) const
{
    return channel && _currentTaggedList && holdsNumber(*_currentTaggedList, channel->channelNumber());
}

// Toggles between high and low only if the channel allows it; otherwise just the indicators are
// redrawn.
void VHFDeviceChannels::setChannelPower()
{
    if (_currentChannel && _currentChannel->canChangePower())
        _currentChannel->fullPower(!_currentChannel->fullPower());
    updateChannelInterface();
}

// Passes the requested level straight to the channel, without the canChangePower test that
// setChannelPower makes.
void VHFDeviceChannels::setFullPower(bool fullPower)
{
    if (_currentChannel)
        _currentChannel->setFullPower(fullPower);
    updateChannelInterface();
}

void VHFDeviceChannels::updateChannelInterface()
{
    // While a DSC screen has the display nothing is refreshed; the normal channel state refreshes on entry.
    if (m_radio.display().currentDisplayName() != "DisplayMain" || !_currentChannel || !m_radio.screens().displayMain || !m_radio.screens().displayMainFixed)
        return;
    m_radio.screens().displayMain->setChannelNumberLabel(_currentChannel->channelNumber());
    m_radio.screens().displayMain->setDuplexLabel(!_currentChannel->isDuplex());
    m_radio.screens().displayMainFixed->setTaggedLabel(isTagged(_currentChannel));
    m_radio.screens().displayMainFixed->setPowerLabel(_currentChannel->fullPower());
    // Exactly one of the three plan flags is true: "USA" gives false, true, false, and any name
    // besides Int and USA sets the third.
    std::string plan = getChannelTableType();
    m_radio.screens().displayMain->setChGroupLabel(plan == "Int", plan == "USA", plan != "Int" && plan != "USA");
}

}
