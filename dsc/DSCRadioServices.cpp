/*
 * Shows received DSC calls, answers some of them, sends outgoing ones, and runs the timed routines
 * behind the call alarm, the send countdown and the distress circuit. A processor puts a call on
 * its screen and, where the trainee has to react, hands it to the matching radio state. Automatic
 * answers and the distress circuit go out through sendMessage, which leads to the radio's send
 * hook. The countdown routine, sendMessage and the start and stop methods share the
 * _downCountCallCROn mark and the counters kept by the summary screens. powerOff ends the routines
 * and clears what they leave behind.
 */
#include "dsc/DSCRadioServices.h"

#include "dsc/DSCCallRules.h"
#include "dsc/VHFManualPosRequestState.h"
#include "dsc/VHFReceptionState.h"
#include "dsc/VHFWaitingACKState.h"
#include "dsc/screens/DSCScreens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/model/ACKTestMessage.h"
#include "radio/model/Constants.h"
#include "radio/model/VHFDSCTransmission.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

using DSCMessages::DSCMessage;

namespace {
    constexpr double kCallAlarmPeriod = 1.0;
    constexpr double kCountdownPeriod = 1.0;
    // The countdown value read back after the step that showed 0.
    constexpr int kCountdownDone = -1;

    template <class State>
    State* stateOf(VHFDevice& radio, std::string_view event, std::string_view className)
    {
        // The class name comparison is what makes the static_cast below valid, so the name passed
        // must be that of State. Callers have to expect null.
        auto* state = radio.getState(event);
        // The DSC part registers these classes under these events; the class name is checked so a
        // different state put in their place is left alone.
        return state && state->className() == className ? static_cast<State*>(state) : nullptr;
    }

    // Starts the source if it exists and is enabled, and leaves its loop flag as it is. A caller
    // that sets loop first, as the distress circuit does, therefore gets a lasting sound.
    void playOnce(Engine::WeakRef<Engine::AudioSource> const& source)
    {
        if (source && source->isActiveAndEnabled())
            source->play();
    }

    void silence(Engine::WeakRef<Engine::AudioSource> const& source)
    {
        if (!source)
            return;
        // Clearing loop as well as stopping means that a later playOnce on the same source sounds
        // a single time, unless its caller sets loop again.
        source->loop = false;
        source->stop();
    }

    // A working channel can be absent in two ways, as a null pointer or as the "none" placeholder;
    // both must be caught before the number is used for tuning.
    bool noChannel(DSCMessage::ChannelPtr const& channel) { return !channel || channel->channelNumber() == "none"; }
}

std::unique_ptr<VHFDSCServices> createDSCServices(VHFDevice& radio) { return std::make_unique<DSCRadioServices>(radio); }

DSCRadioServices::DSCRadioServices(VHFDevice& radio)
    : m_radio(radio)
{
}

bool DSCRadioServices::acceptsCall(DSCMessage const& message) const
{
    // The address book is passed by address and so is never null here, which keeps the group
    // branch of the rules in use.
    return DSCCallRules::acceptsCall(message, m_radio.mmsi(), &m_radio.MMSIAgenda());
}

bool DSCRadioServices::filedAsDistress(DSCMessage const& message) const { return DSCCallRules::filedAsDistress(message); }

std::string DSCRadioServices::callerName(DSCMessage const& message) const
{
    return VHFDeviceDSC::findName(m_radio.MMSIAgenda().getAgenda(), message.mmsiEmitter());
}

std::string DSCRadioServices::groupName(DSCMessage const& message) const
{
    // Calls that are not to a group give an empty name, so the address book is not searched with a
    // ship's own MMSI as if it were a group.
    if (message.addressee().addresseeType() != DSCMessages::Addressees::AddresseeType::GROUP)
        return {};
    return VHFDeviceDSC::findName(m_radio.MMSIAgenda().getAgenda(), message.addressee().addressee());
}

void DSCRadioServices::showReceivedCallScreen(Display* screen)
{
    m_radio.display().setDisplay(screen);
    if (m_radio.screens().displayMainFixed)
        m_radio.screens().displayMainFixed->hideChannelLabels();
}

void DSCRadioServices::startCallAlarm() { m_radio.startRoutine("DSCCallAlarm", DSCCallAlarm()); }

void DSCRadioServices::stopDSCCallAlarm() { m_radio.stopRoutine("DSCCallAlarm"); }

Engine::Routine DSCRadioServices::DSCCallAlarm()
{
    // Sounds at once and then every second, with no end of its own: stopDSCCallAlarm or powerOff
    // has to stop it by the name it was started under.
    while (true) {
        playOnce(m_radio.audioSourceDSCCall);
        co_await Engine::seconds(kCallAlarmPeriod);
    }
}

// Processors.

void DSCRadioServices::ableMessagesProcessor(MessagePtr message)
{
    showReceivedCallScreen(m_radio.screens().displayRxAble.display());
    if (auto* screen = m_radio.screens().displayRxAble.get())
        screen->loadDisplay(message, callerName(*message));
    // The screen is shown and filled first, then the state changes, and the alarm starts last. The
    // message is dereferenced on the way, so it must not be null.
    enterReception(message);
    startCallAlarm();
}

void DSCRadioServices::trafficMessagesProcessor(MessagePtr message)
{
    m_radio.dsc().isTrafficSelected = false;
    showReceivedCallScreen(m_radio.screens().displayRxTraffic.display());
    if (auto* screen = m_radio.screens().displayRxTraffic.get()) {
        // Distress acknowledgements are not in this test, although they are filed as distress:
        // they take the other layout, which also gets the group name.
        if (message->isDistress() || message->isDistressRelay() || message->isDistressCancel())
            screen->loadDisplay(message, callerName(*message));
        else
            screen->loadDisplayOthers(message, callerName(*message), groupName(*message));
    }
    enterReception(message);
    startCallAlarm();
}

void DSCRadioServices::ackMessagesProcessor(MessagePtr message)
{
    showReceivedCallScreen(m_radio.screens().displayRxACK.display());
    if (auto* screen = m_radio.screens().displayRxACK.get())
        screen->loadDisplay(message, callerName(*message));
    // Unlike the two processors above, this one starts no call alarm.
    enterReception(message);
}

void DSCRadioServices::enterReception(MessagePtr const& message)
{
    m_radio.changeState(VHFStateEvents::VHFRECEPTIONEVENT);
    // The call goes to the state registered for reception, after the radio has been asked to
    // change to it. If another class is registered there, the change still happens but the call is
    // not passed on.
    if (auto* reception = stateOf<VHFReceptionState>(m_radio, VHFStateEvents::VHFRECEPTIONEVENT, "VHFReceptionState"))
        reception->receivedMessage(message);
}

void DSCRadioServices::automaticACKMessagesProcessor(MessagePtr message)
{
    if (message->isTest()) {
        // Tests are answered silently: the trainee sees and hears nothing.
        MessagePtr answer = DSCCallRules::testAnswer(*message);
        m_radio.logs().txMemoryOthersMessages.emplace_back(answer);
        sendMessage(answer);
    } else if (message->isTestACK()) {
        m_radio.changeState(VHFStateEvents::VHFONEVENT);
        m_radio.display().show(m_radio.screens().displayMain);
        if (m_radio.screens().displayMain)
            m_radio.screens().displayMain->showTestACK(message, callerName(*message));
    } else if (message->isPosRequestMessage()) {
        switch (m_radio.dsc().posRequestMode()) {
        case Constants::POS_REQUEST_AUTO: {
            MessagePtr answer = DSCCallRules::positionAnswer(*message, m_radio.currentPosTimeData());
            sendMessage(answer);
            m_radio.logs().txMemoryOthersMessages.emplace_back(answer);
            m_radio.changeState(VHFStateEvents::VHFONEVENT);
            break;
        }
        case Constants::POS_REQUEST_MANUAL: {
            m_radio.changeState(VHFStateEvents::VHFMANUALPOSREQUESTEVENT);
            showReceivedCallScreen(m_radio.screens().displayRxPosRequest.display());
            // The state keeps the request and its own clone of the position, so later changes to
            // the radio's record do not alter what it holds. The screen gets the request and the
            // radio's record separately below.
            if (auto* manual = stateOf<VHFManualPosRequestState>(m_radio, VHFStateEvents::VHFMANUALPOSREQUESTEVENT, "VHFManualPosRequestState")) {
                manual->message = message;
                if (auto const& position = m_radio.currentPosTimeData().position())
                    manual->position = position->Clone();
            }
            if (auto* screen = m_radio.screens().displayRxPosRequest.get())
                screen->loadDisplay(message, m_radio.currentPosTimeData(), callerName(*message));
            break;
        }
        default:
            // Position replies switched off: the request is only filed.
            break;
        }
    }
    // Anything else keyed here (a position reply, whose key is the request's) is only filed.
}

void DSCRadioServices::individualACKMessagesProcessor(MessagePtr message)
{
    m_radio.changeState(VHFStateEvents::VHFONEVENT);
    // An answer that proposes no working channel, or one the plan in use lacks, leaves the radio
    // where it is.
    if (!noChannel(message->subSequentChannel()))
        m_radio.channels().tuneWorkingChannel(message->subSequentChannel()->channelNumber());
    m_radio.display().show(m_radio.screens().displayMain);
    if (m_radio.screens().displayMain)
        m_radio.screens().displayMain->showIndividualACK(message, callerName(*message));
}

void DSCRadioServices::distressACKMessagesProcessor(MessagePtr message)
{
    m_radio.changeState(VHFStateEvents::VHFONEVENT);
    m_radio.display().show(m_radio.screens().displayMain);
    if (m_radio.screens().displayMain)
        m_radio.screens().displayMain->showDistressACK(message);
    if (auto const& source = m_radio.audioSourceDSCACKDistressReceived) {
        // Set before playing, so the sound repeats until the source is stopped, rather than ending
        // after one pass.
        source->loop = true;
        playOnce(source);
    }
}

// Sending.

void DSCRadioServices::sendMessage(MessagePtr message)
{
    if (!message)
        return;
    auto* state = m_radio.currentState();
    if (!state || !state->isActiveState()) {
        Engine::Log::warning("DSC " + std::string(message->className()) + " not sent: the radio is off");
        return;
    }
    // The call the trainee holds ENT for goes out when the countdown has shown its 0 with the
    // sending sound, whichever of the two falls first in the frame they share.
    bool automaticAnswer = message->isTestACK() || message->isPosRequestACK();
    // Automatic answers are left out so that one sent during a countdown does not advance it. For
    // the trainee's call, a counter at 0 means the 0 is still to be shown: the step shows it, the
    // counter reads -1, and the sending sound plays before the call leaves.
    if (!automaticAnswer && m_radio.dsc()._downCountCallCROn) {
        if (auto* call = m_radio.screens().displayCall.get(); call && m_radio.display().isCurrentDisplay(call) && call->getCallTime() == 0)
            stepCallCountdown();
    }

    // Each sending gets a new transmission, with the antenna height and ship position of that
    // moment. The message inside is shared, not copied, so the distress circuit sends the same
    // alert object at each repeat.
    auto transmission = std::make_shared<VHFDSCTransmission>(m_radio.mmsi());
    transmission->isAudio = false;
    transmission->frequency(kDSCFrequency);
    transmission->txPower(kDSCPower);
    transmission->antennaHeight(m_radio.antennaHeigth);
    transmission->message = message;
    // From where the ship truly is, whatever position the call itself carries.
    if (auto const& position = m_radio.simPosTimeData.position())
        transmission->sourcePosition(position->Clone());
    if (!m_radio.onSendMessage) {
        Engine::Log::warning("DSC " + std::string(message->className()) + " not sent: the radio has no send hook");
        return;
    }
    // Counted after the last refusal, so the figures that describe reports cover just the calls
    // handed to the hook.
    ++m_sent;
    m_lastSent = std::string(message->className()) + " " + message->getKeyForTable();
    m_radio.onSendMessage(transmission);
}

void DSCRadioServices::setAuxTable(MessagePtr const& message)
{
    if (!message)
        return;
    // Replaces the whole list of channels on offer, so it has to be called again when the call's
    // addressee or category changes. A null message leaves the former list in place.
    m_radio.channels().auxTable = DSCCallRules::workingChannels(*message, m_radio.channels().channelsShipShip, m_radio.channels().channelsShipCoastal, m_radio.dsc().isCoastalDevice());
}

bool DSCRadioServices::isCoastalCall(DSCMessage const& message) const { return DSCCallRules::isCoastalCall(message); }

// The send countdown.

void DSCRadioServices::startCallDownCount()
{
    if (m_radio.dsc()._downCountCallCROn)
        return;
    // Set before the routine starts, because the routine's first step may already end in
    // stopCallDownCount, which clears the mark. Set afterwards, it could stay on with nothing
    // counting and block the next start.
    m_radio.dsc()._downCountCallCROn = true;
    m_radio.startRoutine("downCountCall", downCountCall());
}

void DSCRadioServices::stopCallDownCount()
{
    m_radio.dsc()._downCountCallCROn = false;
    m_radio.stopRoutine("downCountCall");
    // Every summary goes back to its start, not only the one shown: a call that took the display
    // meanwhile must not leave the next countdown starting half-way.
    if (auto* relay = m_radio.screens().displayDissRelayCall.get())
        relay->resetCallTimeLabels();
    if (auto* call = m_radio.screens().displayCall.get())
        call->resetCallTimeLabels();
    if (auto* distress = m_radio.screens().displayDistressCall.get())
        distress->resetCallTimeLabels();
}

// Advances the counter of the summary on display by one step and plays the matching sound: the
// sending sound when the value read back is -1, the countdown beep otherwise. Returns false, with
// no sound, when the screen shown is not one of the three summaries. Both the routine and
// sendMessage call it.
bool DSCRadioServices::stepCallCountdown()
{
    std::string const shown = m_radio.display().currentDisplayName();
    int value = 0;
    if (shown == "DisplayDSCDissRelayCall" && m_radio.screens().displayDissRelayCall) {
        m_radio.screens().displayDissRelayCall->controlCallTime();
        value = m_radio.screens().displayDissRelayCall->getCallTime();
    } else if (shown == "DisplayDSCCall" && m_radio.screens().displayCall) {
        m_radio.screens().displayCall->controlCallTime();
        value = m_radio.screens().displayCall->getCallTime();
    } else if (shown == "DisplayDSCDistressCall" && m_radio.screens().displayDistressCall) {
        m_radio.screens().displayDistressCall->controlCallTime();
        value = m_radio.screens().displayDistressCall->getCallTime();
    } else {
        return false;
    }
    playOnce(value == kCountdownDone ? m_radio.audioSourceDSCSendingDistress : m_radio.audioSourceDSCCountdown);
    return true;
}

Engine::Routine DSCRadioServices::downCountCall()
{
    while (true) {
        // Only a call summary counts down: once another screen has taken the display the countdown
        // ends rather than beep over it.
        bool counted = stepCallCountdown();
        if (!counted) {
            stopCallDownCount();
            co_return;
        }
        // After the 0 and its sending sound there is nothing left to count.
        auto* call = m_radio.display().currentDisplayName() == "DisplayDSCCall" ? m_radio.screens().displayCall.get() : nullptr;
        auto* relay = m_radio.display().currentDisplayName() == "DisplayDSCDissRelayCall" ? m_radio.screens().displayDissRelayCall.get() : nullptr;
        auto* distress = m_radio.display().currentDisplayName() == "DisplayDSCDistressCall" ? m_radio.screens().displayDistressCall.get() : nullptr;
        // Reads the counter of whichever summary is shown; if none is, the value counts as done
        // and the routine ends.
        int left = relay ? relay->getCallTime() : call ? call->getCallTime()
            : distress                                 ? distress->getCallTime()
                                                       : kCountdownDone;
        // A value of 0 still waits one more period, since the next step shows the 0 and reads back
        // -1. When the routine ends here the mark stays set, so startCallDownCount does nothing
        // until stopCallDownCount has cleared it.
        if (left < 0)
            co_return;
        co_await Engine::seconds(kCountdownPeriod);
    }
}

// The distress circuit.

void DSCRadioServices::startDistressCircuit() { m_radio.startRoutine("distressCircuitCR", distressCircuitCR()); }

void DSCRadioServices::stopDistressCircuit()
{
    m_radio.stopRoutine("distressCircuitCR");
    // Ending the routine does not end the sound, which loops by itself once started.
    silence(m_radio.audioSourceDSCDistress);
}

// Waits for the first delay, starts the looping alarm, then sends the alert and repeats it at a
// fixed interval until the routine is stopped. Stopped during the first delay, it has neither
// sounded nor sent anything.
Engine::Routine DSCRadioServices::distressCircuitCR()
{
    co_await Engine::seconds(kDistressFirstSend);
    if (auto const& alarm = m_radio.audioSourceDSCDistress) {
        alarm->loop = true;
        playOnce(alarm);
    }
    while (true) {
        // Looked up again in each round, so the alert sent is the one the waiting state holds at
        // that moment. Once the radio is in another state the rounds go on but log a warning
        // instead of sending.
        auto* waiting = m_radio.currentState() && m_radio.currentState()->className() == "VHFWaitingACKState"
            ? static_cast<VHFWaitingACKState*>(m_radio.currentState())
            : nullptr;
        if (waiting && waiting->distressMessage)
            sendMessage(waiting->distressMessage);
        else
            Engine::Log::warning("distress circuit: no distress alert is waiting for an acknowledgement");
        co_await Engine::seconds(kDistressRepeat);
    }
}

void DSCRadioServices::powerOff()
{
    // The routines have ended with the power; their marks and sounds end here.
    m_radio.stopRoutine("distressCircuitCR");
    m_radio.stopRoutine("DSCCallAlarm");
    // Also clears the countdown mark and resets the summaries, so that after the next power-on a
    // countdown can start, and from its beginning.
    stopCallDownCount();
    silence(m_radio.audioSourceDSCDistress);
    silence(m_radio.audioSourceDSCCall);
    silence(m_radio.audioSourceDSCCountdown);
    silence(m_radio.audioSourceDSCSendingDistress);
}

void DSCRadioServices::describe(Engine::Description& out) const
{
    out.emplace_back("sent", std::to_string(m_sent));
    out.emplace_back("lastSent", m_lastSent);
    // Reports the mark, not the routine, so it still reads running after the count has run out,
    // until stopCallDownCount is called.
    out.emplace_back("countdown", m_radio.dsc()._downCountCallCROn ? "running" : "stopped");
}

}
