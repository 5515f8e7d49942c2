#pragma once

#include "radio/model/ChannelsTable.h"
#include "radio/model/DSCMessage.h"
#include "radio/model/MenuAgenda.h"
#include "radio/model/SimPosTimeData.h"

#include <memory>
#include <string>
#include <vector>

namespace Simulation::DSCMessages {
class ACKPosRequestMessage;
class ACKTestMessage;
}

namespace Simulation::VHF {

// The rules by which the radio takes, files and answers DSC calls and offers working channels.
// Plain functions of the call and the radio's data, so the radio unit and its tests share them.
class DSCCallRules {
public:
    using ChannelPtr = ChannelsTables::ChannelsTable::ChannelPtr;

    // A call is for this radio when it is addressed to the own MMSI, to all ships by another
    // station, or to a group whose MMSI is in the address book.
    static bool acceptsCall(DSCMessages::DSCMessage const& message, std::string const& ownMMSI, MenuAgenda const* agenda);
    // The received distress log takes alerts, relays, distress acknowledgements and cancellations
    // (by their exact class); everything else goes to the other received log.
    static bool filedAsDistress(DSCMessages::DSCMessage const& message);
    // The first address-book name with that MMSI; empty when there is none.
    static std::string findName(std::vector<std::shared_ptr<MenuItem>> const& menuItems, std::string const& mmsi);

    // A call to a coast station or a group: its addressee MMSI starts with "0".
    static bool isCoastalCall(DSCMessages::DSCMessage const& message);
    // The working channels offered for a call being composed, in the Int plan's order: all-ships
    // calls the simplex channels (16 first for urgency); group calls the simplex channels; individual
    // calls "none" first, then the duplex channels to a coast station (or from a coast-station radio)
    // or the simplex ones to a ship, 16 second for urgency.
    static std::vector<ChannelPtr> workingChannels(DSCMessages::DSCMessage const& message, ChannelsTables::ChannelsTable const& shipShip,
        ChannelsTables::ChannelsTable const& shipCoastal, bool coastalDevice);

    // The silent answer to a received test call: back to its sender, from its addressee, with the
    // call's category, channels, mode and addressee type.
    static std::shared_ptr<DSCMessages::ACKTestMessage> testAnswer(DSCMessages::DSCMessage const& test);
    // The automatic answer to a position request: the record's position (a copy) and time, SAFETY,
    // individual, back to the requester from the request's addressee.
    static std::shared_ptr<DSCMessages::ACKPosRequestMessage> positionAnswer(DSCMessages::DSCMessage const& request, SimPosTimeData const& record);
};

}
