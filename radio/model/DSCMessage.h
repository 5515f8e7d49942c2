#pragma once

#include "radio/model/Addressee.h"
#include "radio/model/DSCMessageEnums.h"
#include "radio/model/VHFChannel.h"

#include <memory>
#include <string>
#include <string_view>

namespace Simulation::DSCMessages {

// A Digital Selective Calling call, root of the eleven message classes. Which processor handles a
// received call, and every kind test, go by the exact class name: a subclass never passes its base's
// test (isDistress() is false for a relay, an acknowledgement or a cancel).
//
// Properties are read with name() and written with name(value). Messages are held through
// std::shared_ptr wherever they are kept (logs, transmissions): see VHFMessageContainer.
class DSCMessage {
public:
    // A plan's own channel object, shared with the plan and every other message naming it (see
    // ChannelsTable::ChannelPtr); empty for no channel.
    using ChannelPtr = std::shared_ptr<ChannelsTables::VHFChannel>;

    // An empty INDIVIDUAL addressee, no sender, ROUTINE, DATA, no channels.
    DSCMessage() = default;
    virtual ~DSCMessage() = default;
    DSCMessage& operator=(DSCMessage const&) = delete;

    // The exact class name, on which the kind tests and processor keys rest.
    virtual std::string_view className() const { return "DSCMessage"; }

    std::string const& mmsiEmitter() const { return _mmsiEmitter; }
    void mmsiEmitter(std::string mmsi) { _mmsiEmitter = std::move(mmsi); }
    Addressees::Addressee const& addressee() const { return _addressee; }
    Addressees::Addressee& addressee() { return _addressee; }
    void addressee(Addressees::Addressee value) { _addressee = std::move(value); }
    DSCMessageCategory category() const { return _category; }
    void category(DSCMessageCategory value) { _category = value; }
    SubsequentCommunicationType subsequentCommunication() const { return _subsequentCommunication; }
    void subsequentCommunication(SubsequentCommunicationType value) { _subsequentCommunication = value; }
    // The proposed working channel.
    ChannelPtr const& subSequentChannel() const { return _subSequentChannel; }
    void subSequentChannel(ChannelPtr channel) { _subSequentChannel = std::move(channel); }
    // The channel the call goes out on ("70" for calls the radio composes).
    ChannelPtr const& txChannel() const { return _txChannel; }
    void txChannel(ChannelPtr channel) { _txChannel = std::move(channel); }

    // Same exact class, category, addressee text and addressee type; sender, channels and mode are not
    // compared.
    virtual bool equals(DSCMessage const& message) const;
    // An empty message of the class the copies of this class have.
    virtual std::unique_ptr<DSCMessage> createNewInstance() const;
    // createNewInstance() with category, sender, mode, both channel references and a copy of the
    // addressee. Only the distress family and ACKDSCMessage keep their own class and members (see each).
    virtual std::unique_ptr<DSCMessage> clone() const;
    // The key of the receiving radio's processor: category name + addressee type name, such as
    // "ROUTINEINDIVIDUAL"; a value outside its enumeration gives its number.
    virtual std::string getKeyForTable() const;
    // The acknowledgement this call asks for, addressed back to its sender and sent from its addressee:
    // an ACKDSCMessage, able to comply. The caller completes it before sending.
    virtual std::unique_ptr<DSCMessage> getMyACK() const;

    bool isAck() const { return className() == "ACKDSCMessage"; }
    bool isTestACK() const { return className() == "ACKTestMessage"; }
    bool isPosRequestACK() const { return className() == "ACKPosRequestMessage"; }
    bool isTest() const { return className() == "TestMessage"; }
    bool isPosRequestMessage() const { return className() == "PositionRequestMessage"; }
    bool isDistress() const { return className() == "DistressMessage"; }
    bool isDistressCancel() const { return className() == "DistressCancelMessage"; }
    bool isDistressRelay() const { return className() == "DistressRelayMessage"; }
    bool isDistressRelayACK() const { return className() == "ACKDistressRelayMessage"; }
    bool isDistressACK() const { return className() == "ACKDistressMessage"; }
    // Any class whose addressee type is ALLSHIPS.
    bool isAllShips() const { return _addressee.addresseeType() == Addressees::AddresseeType::ALLSHIPS; }

protected:
    DSCMessage(DSCMessage const&) = default;
    // Copies what clone() copies: category, sender, mode, both channels and the addressee.
    void copyCommonInto(DSCMessage& target) const;
    // Fills what every acknowledgement carries: the category, the sender and addressee swapped, the
    // addressee type.
    void fillACKAddressing(DSCMessage& ack) const;

private:
    std::string _mmsiEmitter;
    Addressees::Addressee _addressee;
    DSCMessageCategory _category { DSCMessageCategory::ROUTINE };
    SubsequentCommunicationType _subsequentCommunication { SubsequentCommunicationType::DATA };
    ChannelPtr _subSequentChannel;
    ChannelPtr _txChannel;
};

}
