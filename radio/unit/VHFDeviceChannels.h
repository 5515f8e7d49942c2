#pragma once

#include "radio/model/ChannelsTable.h"

#include <memory>
#include <string>
#include <vector>

namespace Simulation::VHF {

class VHFDevice;

// The radio's channels and plans: channel selection, the three channel plans and the switch between
// them, the tagged lists, transmit power and the main screen's channel indicators. The work behind
// VHFDevice's channel operations, which keep their names there; it reads and writes the radio's own
// fields (_currentChannel, _currentChannelsTable, the tagged lists), which the states also use.
class VHFDeviceChannels final {
public:
    using ChannelPtr = ChannelsTables::ChannelsTable::ChannelPtr;
    using TaggedList = std::vector<ChannelPtr>;

    explicit VHFDeviceChannels(VHFDevice& radio)
        : m_radio(radio)
    {
    }
    VHFDeviceChannels(VHFDeviceChannels const&) = delete;
    VHFDeviceChannels& operator=(VHFDeviceChannels const&) = delete;

    // The three plans, the international one current, tuned to its channel 16.
    void createChannelTable();
    // Tunes a channel of the current plan; an unknown number tunes the plan's none channel. 16 comes up
    // at high power.
    void setChannel(std::string const& aChannel);
    void setChannel16();
    void setChannel9();
    void channelUp();
    void channelDown();
    ChannelPtr getNextChannelTable(ChannelPtr const& channel);
    ChannelPtr getPreviousChannelTable(ChannelPtr const& channel);
    void setChannelsTable(std::string const& channelTable);
    // Int, USA, CAN, Int, ...: each plan remembers its channel and has its own tagged list.
    void changeChannelsTable();
    std::string getChannelTableType() const;
    TaggedList& taggedList(std::string const& planName);
    void setTag(bool isAllTaggedChannels);
    int taggedChannelListSize() const;
    bool isTagged(ChannelPtr const& channel) const;
    void setChannelPower();
    void setFullPower(bool fullPower);
    // The main screen's channel, duplex, tag, power and plan indicators; nothing while another screen
    // is shown.
    void updateChannelInterface();

private:
    VHFDevice& m_radio;
};

}
