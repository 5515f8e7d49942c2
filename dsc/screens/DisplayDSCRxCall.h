#pragma once

#include "radio/screens/Display.h"

#include <memory>
#include <string>

namespace Simulation::DSCMessages {
class ACKDSCMessage;
class DSCMessage;
class DistressMessage;
enum class DSCMessageCategory;
}

namespace Simulation::VHF {

// What the received-call screens write alike: the sender line, the category, the call type of an
// addressee and the working channel (none, in the language in use, when the call proposes none).
struct ReceivedCallTexts {
    // The sender's MMSI, a blank and the shortened address-book name in brackets (nothing after the
    // blank when the sender is not in the book).
    static std::string senderLine(std::string const& mmsi, std::string const& name);
    // "routine", "safety", "urgency", "distress" in the language in use.
    static std::string category(DSCMessages::DSCMessageCategory category);
    // INDIVIDUAL, ALLSHIPS, GROUP in the language in use.
    static std::string addresseeType(DSCMessages::DSCMessage const& message);
    // ROUTINE, SAFETY, URGENCY, DISTRESS in the language in use (the call logs' kind of a call).
    static std::string categoryName(DSCMessages::DSCMessageCategory category);
    // A kind of call the call logs name ("DSCKindTestlbl" and its peers) in the language in use.
    static std::string kind(char const* key);
    // An acknowledgement's category line: "ack routine able to comply" in the language in use.
    static std::string ackCategory(DSCMessages::ACKDSCMessage const& message);
    // A distress acknowledgement's: "ack distress" and the nature of distress.
    static std::string distressAckCategory(DSCMessages::DistressMessage const& message);
    // The number of the working channel proposed, or noChannel().
    static std::string workingChannel(DSCMessages::DSCMessage const& message);
    // "none" in the language in use: how every screen shows a call without a working channel.
    static std::string noChannel();
    // Whether a channel field reads none (in the language in use, or as the channel's record name).
    static bool isNoChannel(std::string const& shown);
    // The record name of the none channel.
    static constexpr char const* kNoChannelNumber = "none";
    // "88:88" for an unknown time, and for an alert that carries none.
    static std::string distressTime(DSCMessages::DistressMessage const& message);
};

// Base of the two screens that show a received distress-family or all-ships call with its working
// channel: the call type, sender, ship in distress, addressee, category or nature, time and position.
// Captions (labelSet...) are shown and hidden with their values.
class DisplayDSCRxCall : public Display {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    void describe(Engine::Description& out) const override;

    // The working channel shown.
    std::string getSubSequentChannel() const { return labelText(labelChTraffic); }

    LabelRef labelCallType;
    LabelRef labelIdShip;
    LabelRef LabelTo;
    LabelRef labelSetTo;
    LabelRef labelCategory;
    LabelRef labelTimePos;
    LabelRef labelChTraffic;
    LabelRef labelLatitude;
    LabelRef labelLongitude;
    LabelRef labelIDShipDistress;
    LabelRef labelSetTimePos;
    LabelRef labelSetLatitude;
    LabelRef labelSetLongitude;

protected:
    // The caption of the ship in distress (named differently on the two screens).
    virtual LabelRef const& shipInDistressCaption() const = 0;
    void showShipInDistress(bool shown);
    void showAddressee(bool shown);
    void showTimeAndPosition(bool shown);
    // The caption of the category line: "nature:" for the distress family, "category:" for others.
    void setCategoryCaption(bool nature);
    // Nature, time, working channel and position of a distress-family call.
    void fillDistress(DSCMessages::DistressMessage const& message);
};

}
