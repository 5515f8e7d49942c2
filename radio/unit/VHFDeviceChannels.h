#pragma once

#include "radio/model/ChannelTypeTable.h"
#include "radio/model/ChannelsTable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Simulation::VHF {

class VHFDevice;

// The radio's channels and plans: channel selection, the three channel plans and the switch between
// them, the tagged lists, transmit power and the main screen's channel indicators. It owns the plans,
// the tuned channel, each plan's remembered channel and tagged list, and the ship-ship, ship-coast and
// working-channel tables the DSC calls offer. Reached as VHFDevice::channels().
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

    // The three plans, the international one current, tuned to its channel 16, every plan remembering
    // 16 and no channel tagged; the ship-ship and ship-coast tables from the international plan.
    void createChannelTable();
    // Tunes a channel of the current plan; an unknown number tunes the plan's none channel. 16 comes up
    // at high power.
    void setChannel(std::string const& aChannel);
    void setChannel16();
    void setChannel9();
    // Whether the current plan holds a channel of this number ("none" it never holds).
    bool planHolds(std::string const& channelNumber) const;
    // Tunes a working channel that a call names and refreshes the indicators, when the current plan
    // holds it; a channel the plan lacks, or none, leaves the radio where it is (false), since the
    // plan's channel lists stay those of the international plan.
    bool tuneWorkingChannel(std::string const& channelNumber);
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
    ChannelPtr const& currentChannel() const { return _currentChannel; }
    // What the scenario and quiz conditions ask of the channels: whether the radio is tuned to the
    // channel of this number text (false before initialisation), and the current plan's tagged list,
    // in tagging order (the one the scan runs over).
    bool isTunedTo(std::string const& channelNumber) const;
    TaggedList const& currentTaggedList() const { return *_currentTaggedList; }
    // One of the plans; null before initialisation.
    ChannelsTables::ChannelsTable* currentChannelsTable() const { return _currentChannelsTable; }

    TaggedList _taggedChannelsListInt;
    TaggedList _taggedChannelsListUSA;
    TaggedList _taggedChannelsListCAN;
    // The current plan's list, one of the three above.
    TaggedList* _currentTaggedList { &_taggedChannelsListInt };
    // The international plan's simplex and duplex channels.
    ChannelsTables::ChannelsTable channelsShipShip;
    ChannelsTables::ChannelsTable channelsShipCoastal;
    // The working channels offered for the call being composed (the DSC part fills it).
    std::vector<ChannelPtr> auxTable;

private:
    VHFDevice& m_radio;
    std::unique_ptr<ChannelsTables::ChannelTypeTable> _channelTypes;
    ChannelPtr _currentChannel;
    ChannelsTables::ChannelsTable* _currentChannelsTable { nullptr };
    std::map<std::string, std::string> _currentChannelPerTable;
};

}
