/*
 * Judges and builds DSC calls purely from what is passed in: the call, the own MMSI, the address
 * book and the channel tables. It keeps no state, so the same arguments give the same result. The
 * addressee type drives most choices: whether a call concerns this radio, and which table its
 * working channels come from, with the category then deciding where 16 stands. The two answer
 * builders turn sender and addressee round and return a new message, leaving filing and sending to
 * the caller.
 */
#include "dsc/DSCCallRules.h"

#include "radio/model/ACKPosRequestMessage.h"
#include "radio/model/ACKTestMessage.h"
#include "radio/model/MenuAgenda.h"

#include <algorithm>

namespace Simulation::VHF {

using DSCMessages::DSCMessage;
using DSCMessages::DSCMessageCategory;
using DSCMessages::Addressees::AddresseeType;

bool DSCCallRules::acceptsCall(DSCMessage const& message, std::string const& ownMMSI, MenuAgenda const* agenda)
{
    auto const& to = message.addressee();
    if (to.addressee() == ownMMSI)
        return true;
    // The radio hears its own all-ships calls come back and ignores them.
    if (to.addresseeType() == AddresseeType::ALLSHIPS)
        return message.mmsiEmitter() != ownMMSI;
    // Without an address book no group call is accepted. Empty entries are skipped, and one entry
    // with the group's MMSI is enough.
    if (to.addresseeType() == AddresseeType::GROUP && agenda) {
        auto const& items = agenda->getAgenda();
        return std::any_of(items.begin(), items.end(), [&](auto const& item) { return item && item->mmsi() == to.addressee(); });
    }
    return false;
}

bool DSCCallRules::filedAsDistress(DSCMessage const& message)
{
    return message.isDistress() || message.isDistressRelay() || message.isDistressACK() || message.isDistressCancel();
}

std::string DSCCallRules::findName(std::vector<std::shared_ptr<MenuItem>> const& menuItems, std::string const& mmsi)
{
    return MenuAgenda::nameOf(menuItems, mmsi);
}

bool DSCCallRules::isCoastalCall(DSCMessage const& message)
{
    auto const& mmsi = message.addressee().addressee();
    // The empty test comes first because front() on an empty string is undefined. An MMSI of
    // 001234567 counts as coastal, 234567890 does not.
    return !mmsi.empty() && mmsi.front() == '0';
}

namespace {
    std::vector<DSCCallRules::ChannelPtr> listOf(ChannelsTables::ChannelsTable const& table)
    {
        std::vector<DSCCallRules::ChannelPtr> list;
        list.reserve(table.size());
        for (auto const& [key, channel] : table.getTable())
            list.push_back(channel);
        return list;
    }

    // Puts the channel at `position` (0-based), taking it out of wherever it stood first; a channel
    // the list did not hold is added there.
    void putAt(std::vector<DSCCallRules::ChannelPtr>& list, DSCCallRules::ChannelPtr const& channel, std::size_t position)
    {
        if (!channel)
            return;
        std::erase_if(list, [&](auto const& c) { return c && c->channelNumber() == channel->channelNumber(); });
        // The size is read after the removal, so a list that is too short takes the channel at its
        // end. With none, 06, 16 and position 1, the removal leaves none, 06 and the result is
        // none, 16, 06.
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(position, list.size())), channel);
    }
}

std::vector<DSCCallRules::ChannelPtr> DSCCallRules::workingChannels(DSCMessage const& message, ChannelsTables::ChannelsTable const& shipShip,
    ChannelsTables::ChannelsTable const& shipCoastal, bool coastalDevice)
{
    bool urgency = message.category() == DSCMessageCategory::URGENCY;
    // Looked up among the ship-to-ship channels even when the coastal list is offered, so putAt
    // adds 16 there if that list lacks it. A null result leaves the list unchanged.
    auto channel16 = shipShip.getChannel("16");
    switch (message.addressee().addresseeType()) {
    case AddresseeType::ALLSHIPS: {
        auto list = listOf(shipShip);
        if (urgency)
            putAt(list, channel16, 0);
        return list;
    }
    case AddresseeType::GROUP: {
        auto list = listOf(shipShip);
        // Drops the "none" placeholder as well as empty entries, so a group call cannot be
        // composed without a working channel from this list.
        std::erase_if(list, [](auto const& c) { return !c || c->channelNumber() == "none"; });
        return list;
    }
    default: {
        auto list = listOf(isCoastalCall(message) || coastalDevice ? shipCoastal : shipShip);
        // "none" first stands for a call without a working channel.
        list.insert(list.begin(), shipShip.getNoneChannel());
        // An urgency call offers 16 right after "none", also to a coast station.
        if (urgency)
            putAt(list, channel16, 1);
        return list;
    }
    }
}

std::shared_ptr<DSCMessages::ACKTestMessage> DSCCallRules::testAnswer(DSCMessage const& test)
{
    auto answer = std::make_shared<DSCMessages::ACKTestMessage>();
    answer->category(test.category());
    answer->subSequentChannel(test.subSequentChannel());
    answer->subsequentCommunication(test.subsequentCommunication());
    answer->txChannel(test.txChannel());
    // The sender becomes the addressee, but the type stays that of the test, unlike
    // positionAnswer, which writes INDIVIDUAL whatever the request had.
    answer->addressee(DSCMessages::Addressees::Addressee(test.mmsiEmitter(), test.addressee().addresseeType()));
    answer->mmsiEmitter(test.addressee().addressee());
    return answer;
}

std::shared_ptr<DSCMessages::ACKPosRequestMessage> DSCCallRules::positionAnswer(DSCMessage const& request, SimPosTimeData const& record)
{
    auto answer = std::make_shared<DSCMessages::ACKPosRequestMessage>();
    // A record without a position still gives an answer, which then carries the time alone.
    if (record.position())
        answer->_position = record.position()->Clone();
    answer->_time = record.time();
    answer->category(DSCMessageCategory::SAFETY);
    answer->addressee(DSCMessages::Addressees::Addressee(request.mmsiEmitter(), AddresseeType::INDIVIDUAL));
    answer->mmsiEmitter(request.addressee().addressee());
    return answer;
}

}
