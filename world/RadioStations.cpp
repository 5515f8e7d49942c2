/*
 * Keeps radio stations' positions and lets computer-run stations answer the digital calls they
 * receive. A transmission goes into the station's receiver, which hands a decoded message back
 * through the hook set in init; the station picks a kind of answer, completeMessage fills it in,
 * and a routine passes it to onSendMessageDSC after a short delay. Coastal stations add an
 * acknowledgement for distress messages. init has to run before the first transmission, or the
 * receiver has no hook to call.
 */
#include "world/RadioStations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/ACKDistressMessage.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/model/ACKTestMessage.h"
#include "radio/model/DistressMessage.h"
#include "radio/model/EnumNames.h"
#include "world/Navigation.h"

#include <cmath>
#include <cstdio>

namespace Simulation {

namespace {

    std::string fixed(double value, char const* format)
    {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, format, value);
        return buffer;
    }

    // What an answer says, for the script driver: "ACKDSCMessage to 224000001 able J3E Int 02 156800000 Hz 44 dBm".
    std::string describeAnswer(VHF::VHFDSCTransmission const& tx)
    {
        // The transmission must carry a message; it is read without a test.
        auto const& m = *tx.message;
        std::string out = std::string(m.className()) + " to " + m.addressee().addressee();
        // The casts here rest on the message's own kind tests, so each stays behind its test.
        if (m.isAck())
            out += static_cast<DSCMessages::ACKDSCMessage const&>(m).ack() ? " able" : " unable";
        if (m.isDistressACK()) {
            auto const& ack = static_cast<DSCMessages::ACKDistressMessage const&>(m);
            out += " " + enumName(ack.natureType()) + " " + ack.distressPosition()->latitude().toString() + " "
                + ack.distressPosition()->longitude().toString() + " " + ack.distressTime();
        }
        if (m.isPosRequestACK()) {
            auto const& answer = static_cast<DSCMessages::ACKPosRequestMessage const&>(m);
            out += " at " + answer._position.latitude().toString() + " " + answer._position.longitude().toString();
        }
        out += " " + enumName(m.subsequentCommunication());
        if (auto const& channel = m.subSequentChannel())
            out += " channel " + channel->channelNumber();
        out += " " + std::to_string(tx.frequency()) + " Hz " + fixed(tx.txPower(), "%.0f") + " dBm";
        return out;
    }

}

// The position exists from construction on, so it can be read before onCreate has run.
BaseStation::BaseStation()
    : _position(std::make_unique<Position>())
{
}

void BaseStation::onCreate()
{
    m_transform = &gameObject().transform();
    _position = std::make_unique<Position>(Decimal(0), Decimal(0));
}

void BaseStation::refreshPosition()
{
    // Before onCreate there is no transform, and the position keeps its last value.
    if (!m_transform)
        return;
    glm::vec3 p = m_transform->position();
    // World z is passed first and x second; the height is not used.
    _position->setPositionFromWorldUnits(p.z, p.x);
}

void BaseStation::describe(Engine::Description& out) const
{
    out.emplace_back("name", _stationName);
    out.emplace_back("mmsi", _mmsi);
    out.emplace_back("antennaHeigth", fixed(antennaHeigth, "%.1f"));
    // Shows the position as of the last refreshPosition, since describing does not update it.
    out.emplace_back("latitude", fixed(_position->latitude().toDouble(), "%.5f"));
    out.emplace_back("longitude", fixed(_position->longitude().toDouble(), "%.5f"));
}

void StationBoat::onCreate()
{
    // The base call comes first because it finds the transform that refresh reads.
    BaseStation::onCreate();
    m_navigation = gameObject().getComponent<Navigation>();
}

void StationBoat::refresh()
{
    refreshPosition();
    if (m_transform) {
        // fmod keeps the sign, so a negative remainder needs a full turn added: 725 gives 5, and
        // -90 gives 270.
        float yaw = std::fmod(m_transform->eulerAngles().y, 360.0f);
        heading = yaw < 0 ? yaw + 360.0f : yaw;
    }
    // The speed stays signed, negative when going astern. Without a Navigation component it keeps
    // the value it had.
    if (m_navigation)
        speed = m_navigation->currentSpeed;
}

void StationBoat::describe(Engine::Description& out) const
{
    BaseStation::describe(out);
    out.emplace_back("heading", fixed(heading, "%.2f"));
    out.emplace_back("speed", fixed(speed, "%.2f"));
}

BaseStationNPC::BaseStationNPC() = default;

// Ties the receiver to this station. It asks for antenna height and position through the hooks
// when it needs them, so it gets the present values and not copies from set-up. The hooks hold a
// plain pointer to the station and must not outlive it.
void BaseStationNPC::init()
{
    vhfRX.onDSCMessageReception = [this](MessagePtr message) { onMessageReception(std::move(message)); };
    vhfRX.antennaHeight = [this] { return getAntennaHeight(); };
    vhfRX.SQLLevel = [] { return getSQLLevel(); };
    vhfRX.rxSensitivity = [] { return getRXSensitivity(); };
    vhfRX.currentPosition = [this] { return onGetCurrentPosition(); };
}

void BaseStationNPC::rxTransmission(VHF::RadioTransmission const& tx) { vhfRX.RXTransmission(tx); }

void BaseStationNPC::onMessageReception(MessagePtr message)
{
    using DSCMessages::Addressees::AddresseeType;
    if (!message || !allowed())
        return;
    // Only a call made to this very station is answered; one to a group or to another number is
    // dropped here.
    if (message->addressee().addresseeType() != AddresseeType::INDIVIDUAL || message->addressee().addressee() != _mmsi)
        return;
    // Answers get no answer, or two stations could go on replying to each other without end.
    if (message->isAck() || message->isTestACK() || message->isPosRequestACK())
        return;
    MessagePtr response;
    if (message->isTest()) {
        response = std::make_shared<DSCMessages::ACKTestMessage>();
    } else if (message->isPosRequestMessage()) {
        auto answer = std::make_shared<DSCMessages::ACKPosRequestMessage>();
        // The answer gets its own copy, as it leaves seconds later and the station may have moved
        // by then.
        answer->_position = position().Clone();
        answer->_time = Engine::Time::now();
        response = answer;
    } else {
        // Every other kind of call addressed to this station is accepted, so the answer is always
        // "able".
        auto answer = std::make_shared<DSCMessages::ACKDSCMessage>();
        answer->ack(true);
        response = answer;
    }
    completeMessage(*message, std::move(response));
}

void CoastalStation::onMessageReception(MessagePtr message)
{
    // An unset permission hook counts as a refusal, so the station stays silent until one is
    // given.
    if (!message || !isAllowedToReponse || !isAllowedToReponse())
        return;
    // The pointer is copied and not moved, because the message is read again below. The base
    // handles calls addressed to this station; the distress part that follows does not look at the
    // addressee.
    BaseStationNPC::onMessageReception(message);
    if (!message->isDistress())
        return;
    // The message builds its own matching acknowledgement. The cast relies on a distress message
    // returning an ACKDistressMessage, and not null.
    std::shared_ptr<DSCMessages::DSCMessage> ack = message->getMyACK();
    static_cast<DSCMessages::ACKDistressMessage&>(*ack).ack(true);
    completeMessage(*message, std::move(ack));
}

// Takes over the answer and turns the call around: the caller becomes the addressee and this
// station the sender, while channel and category are copied from the call.
void BaseStationNPC::completeMessage(DSCMessages::DSCMessage const& message, MessagePtr responseMessage)
{
    using DSCMessages::Addressees::AddresseeType;
    responseMessage->mmsiEmitter(_mmsi);
    responseMessage->txChannel(message.txChannel());
    responseMessage->category(message.category());
    responseMessage->addressee(DSCMessages::Addressees::Addressee(message.mmsiEmitter(), AddresseeType::INDIVIDUAL));
    responseMessage->subsequentCommunication(DSCMessages::SubsequentCommunicationType::J3E);
    // The choice depends on the answer's able flag, so callers must set that before coming here.
    responseMessage->subSequentChannel(answerChannel(message, *responseMessage));

    auto tx = std::make_shared<VHF::VHFDSCTransmission>(_mmsi);
    tx->frequency(156800000);
    // In dBm, as describeAnswer prints it; 44 dBm is about 25 W.
    tx->txPower(44);
    tx->antennaHeight(antennaHeigth);
    tx->message = std::move(responseMessage);
    // Position and antenna height are those at the time of composing, not those when the delay is
    // over.
    tx->sourcePosition(position().Clone());
    startRoutine("sendMessage", sendMessage(std::move(tx)));
}

DSCMessages::DSCMessage::ChannelPtr BaseStationNPC::answerChannel(DSCMessages::DSCMessage const& message, DSCMessages::DSCMessage const& responseMessage) const
{
    // A ship that can comply confirms the working channel the caller proposed, so both go there.
    auto const& proposed = message.subSequentChannel();
    // The isAck test has to come first, as it guards the cast.
    bool able = responseMessage.isAck() && static_cast<DSCMessages::ACKDSCMessage const&>(responseMessage).ack();
    if (!isCoastalStation() && able && proposed && proposed->channelNumber() != "none")
        return proposed;
    // Coastal stations, and ships without a usable proposal, fall back to channel 02 of the "Int"
    // plan. Without tables or that plan the result is null, and the answer then names no channel.
    ChannelsTables::ChannelsTable* plan = channels ? channels->getChannelTable("Int") : nullptr;
    return plan ? plan->getChannel("02") : nullptr;
}

// The pointer is taken by value so that the transmission stays alive through the wait.
Engine::Routine BaseStationNPC::sendMessage(std::shared_ptr<VHF::VHFDSCTransmission> tx)
{
    int delay = Engine::Random::range(1, 5);
    co_await Engine::seconds(delay);
    // Noted before the hook is tried, so an answer is listed even when no hook is set to send it.
    m_answered.push_back({ describeAnswer(*tx), delay });
    if (onSendMessageDSC)
        onSendMessageDSC(tx);
}

void BaseStationNPC::describe(Engine::Description& out) const
{
    BaseStation::describe(out);
    out.emplace_back("pending", std::to_string(pendingAnswers()));
    out.emplace_back("answered", std::to_string(m_answered.size()));
    for (std::size_t i = 0; i < m_answered.size(); ++i) {
        // Numbered from 1: the first answer appears as "answer1" with its wait under
        // "answer1Delay".
        out.emplace_back("answer" + std::to_string(i + 1), m_answered[i].what);
        out.emplace_back("answer" + std::to_string(i + 1) + "Delay", std::to_string(m_answered[i].delaySeconds) + " s");
    }
}

}
