#include "radio/unit/VHFDeviceChannels.h"

#include "radio/model/ChannelTypeTable.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFDevice.h"

#include <algorithm>

namespace Simulation::VHF {

namespace {
    bool holdsNumber(VHFDeviceChannels::TaggedList const& list, std::string const& number)
    {
        return std::any_of(list.begin(), list.end(), [&](auto const& c) { return c && c->channelNumber() == number; });
    }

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
    m_radio._channelTypes = std::make_unique<ChannelsTables::ChannelTypeTable>();
    m_radio._currentChannelsTable = m_radio._channelTypes->getChannelTable("Int");
    m_radio._currentTaggedList = &m_radio._taggedChannelsListInt;
    m_radio._currentChannel = m_radio._currentChannelsTable->getChannel("16");
}

void VHFDeviceChannels::setChannel(std::string const& aChannel)
{
    if (!m_radio._currentChannelsTable)
        return;
    auto channel = m_radio._currentChannelsTable->getChannel(aChannel);
    m_radio._currentChannel = channel ? channel : m_radio._currentChannelsTable->getNoneChannel();
    // Channel 16 always comes up at high power.
    if (aChannel == "16" && m_radio._currentChannel)
        m_radio._currentChannel->fullPower(true);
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

VHFDeviceChannels::ChannelPtr VHFDeviceChannels::getNextChannelTable(ChannelPtr const& channel)
{
    return m_radio._currentChannelsTable ? m_radio._currentChannelsTable->getNextChannel(channel) : nullptr;
}

VHFDeviceChannels::ChannelPtr VHFDeviceChannels::getPreviousChannelTable(ChannelPtr const& channel)
{
    return m_radio._currentChannelsTable ? m_radio._currentChannelsTable->getPreviousChannel(channel) : nullptr;
}

void VHFDeviceChannels::channelUp()
{
    // From the none channel or a channel of another plan the plan steps from its first channel.
    if (auto next = getNextChannelTable(m_radio._currentChannel))
        setChannel(next->channelNumber());
    updateChannelInterface();
}

void VHFDeviceChannels::channelDown()
{
    // From the none channel or a channel of another plan the plan steps back from its last channel.
    if (auto previous = getPreviousChannelTable(m_radio._currentChannel))
        setChannel(previous->channelNumber());
    updateChannelInterface();
}

void VHFDeviceChannels::setChannelsTable(std::string const& channelTable)
{
    if (auto* plan = m_radio._channelTypes ? m_radio._channelTypes->getChannelTable(channelTable) : nullptr)
        m_radio._currentChannelsTable = plan;
}

std::string VHFDeviceChannels::getChannelTableType() const
{
    return m_radio._currentChannelsTable ? m_radio._currentChannelsTable->ChannelTypeTable() : std::string();
}

VHFDeviceChannels::TaggedList& VHFDeviceChannels::taggedList(std::string const& planName)
{
    if (planName == "Int")
        return m_radio._taggedChannelsListInt;
    if (planName == "USA")
        return m_radio._taggedChannelsListUSA;
    return m_radio._taggedChannelsListCAN;
}

void VHFDeviceChannels::changeChannelsTable()
{
    if (!m_radio._currentChannelsTable || !m_radio._currentChannel)
        return;
    m_radio._currentChannelPerTable[getChannelTableType()] = m_radio._currentChannel->channelNumber();
    std::string next = nextPlanName(getChannelTableType());
    m_radio._currentChannelsTable = m_radio._channelTypes->getChannelTable(next);
    m_radio._currentTaggedList = &taggedList(next);
    // The remembered number may be one the new plan lacks (the none channel, or a channel tuned under a
    // plan set from outside); the radio then sits on the plan's none channel rather than on nothing.
    auto channel = m_radio._currentChannelsTable->getChannel(m_radio._currentChannelPerTable[next]);
    m_radio._currentChannel = channel ? channel : m_radio._currentChannelsTable->getNoneChannel();
    updateChannelInterface();
}

void VHFDeviceChannels::setTag(bool isAllTaggedChannels)
{
    if (!m_radio._currentChannelsTable || !m_radio._currentChannel)
        return;
    TaggedList& list = taggedList(getChannelTableType());
    if (!isAllTaggedChannels) {
        std::string const& number = m_radio._currentChannel->channelNumber();
        if (holdsNumber(list, number))
            std::erase_if(list, [&](auto const& c) { return c->channelNumber() == number; });
        else
            list.push_back(m_radio._currentChannel);
    } else if (list.size() == m_radio._currentChannelsTable->size()) {
        auto const& plan = m_radio._currentChannelsTable->getTable();
        std::erase_if(list, [&](auto const& c) { return plan.count(c->channelNumber()) > 0; });
    } else {
        for (auto const& key : m_radio._currentChannelsTable->getOrderedKeyList())
            if (!holdsNumber(list, key))
                list.push_back(m_radio._currentChannelsTable->getChannel(key));
    }
    updateChannelInterface();
}

int VHFDeviceChannels::taggedChannelListSize() const
{
    return m_radio._currentTaggedList ? static_cast<int>(m_radio._currentTaggedList->size()) : 0;
}

bool VHFDeviceChannels::isTagged(ChannelPtr const& channel) const
{
    return channel && m_radio._currentTaggedList && holdsNumber(*m_radio._currentTaggedList, channel->channelNumber());
}

void VHFDeviceChannels::setChannelPower()
{
    if (m_radio._currentChannel && m_radio._currentChannel->canChangePower())
        m_radio._currentChannel->fullPower(!m_radio._currentChannel->fullPower());
    updateChannelInterface();
}

void VHFDeviceChannels::setFullPower(bool fullPower)
{
    if (m_radio._currentChannel)
        m_radio._currentChannel->setFullPower(fullPower);
    updateChannelInterface();
}

void VHFDeviceChannels::updateChannelInterface()
{
    // While a DSC screen has the display nothing is refreshed; the normal channel state refreshes on entry.
    if (m_radio.currentDisplayName() != "DisplayMain" || !m_radio._currentChannel || !m_radio.screens().displayMain || !m_radio.screens().displayMainFixed)
        return;
    m_radio.screens().displayMain->setChannelNumberLabel(m_radio._currentChannel->channelNumber());
    m_radio.screens().displayMain->setDuplexLabel(!m_radio._currentChannel->isDuplex());
    m_radio.screens().displayMainFixed->setTaggedLabel(isTagged(m_radio._currentChannel));
    m_radio.screens().displayMainFixed->setPowerLabel(m_radio._currentChannel->fullPower());
    std::string plan = getChannelTableType();
    m_radio.screens().displayMain->setChGroupLabel(plan == "Int", plan == "USA", plan != "Int" && plan != "USA");
}

}
