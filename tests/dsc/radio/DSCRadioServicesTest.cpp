#include "tests/dsc/radio/DSCRadioFixture.h"

#include "dsc/VHFManualPosRequestState.h"
#include "dsc/VHFWaitingACKState.h"
#include "dsc/bench/DSCCallScript.h"
#include "engine/audio/AudioSource.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/model/Constants.h"
#include "radio/model/DistressMessage.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFStateEvents.h"

#include <algorithm>
#include <iterator>

using namespace DSCTest;

namespace {

constexpr char const* kCallAlarm = "DSCCallAlarm";
constexpr char const* kBeep = "DSCCountdownBeep";
constexpr char const* kSending = "DSCSending";
constexpr char const* kDistressAlarm = "DSCDistressAlarm";

class DSCServices : public DSCRadioFixture {
protected:
    // A call from a station, written as the call script command takes it.
    void receive(std::vector<std::string> args)
    {
        vhf->dsc().onDSCMessageRx(DSCCallScript::parse(args, vhf->mmsi(), *vhf->channels().currentChannelsTable()));
    }
    std::shared_ptr<DSCMessage> lastSent() const { return sent.empty() ? nullptr : sent.back()->carriedMessage(); }

    // The radio waiting for the acknowledgement of its distress alert, as the sending state leaves it.
    std::shared_ptr<DistressMessage> waitForDistressACK()
    {
        auto alert = std::make_shared<DistressMessage>();
        alert->mmsiEmitter(vhf->mmsi());
        alert->addressee(Addressees::Addressee("", Addressees::AddresseeType::ALLSHIPS));
        alert->category(DSCMessageCategory::DISTRESS);
        vhf->changeState(VHFStateEvents::VHFWAITINGACKEVENT);
        static_cast<VHFWaitingACKState*>(vhf->currentState())->distressMessage = alert;
        vhf->dsc().startDistressCircuit();
        return alert;
    }
};

}

TEST_F(DSCServices, ReceivedCallsAreFilteredShownAndFiled)
{
    // The radio's own all-ships call coming back changes nothing.
    receive({ "DSCMessage", "224000001", "to=all", "category=SAFETY" });
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_EQ(vhf->logs().rxMemoryOthersMessages.size(), 0u);

    // From another ship, proposing 06, whatever channel the radio is on: shown, filed unread, ringing.
    receive({ "DSCMessage", "224123456", "to=all", "category=SAFETY", "channel=06" });
    EXPECT_EQ(state(), "VHFReceptionState");
    EXPECT_EQ(screen(), "DisplayDSCRxTraffic");
    ASSERT_EQ(vhf->logs().rxMemoryOthersMessages.size(), 1u);
    EXPECT_FALSE(vhf->logs().rxMemoryOthersMessages[0].isRead());
    EXPECT_FALSE(vhf->dsc().isTrafficSelected);
    EXPECT_EQ(channel(), "16");
    EXPECT_FALSE(vhf->screens().displayMainFixed->VHFHiPowerLabel->activeSelf());
    runner.advance(2.05);
    EXPECT_EQ(plays(kCallAlarm), 3);
    // Leaving the reception silences the alarm.
    vhf->changeState(VHFStateEvents::VHFONEVENT);
    runner.advance(2);
    EXPECT_EQ(plays(kCallAlarm), 3);

    // Groups: one not in the book is dropped; a call to Flota, which is, is shown as a call to the
    // group with its working channel, rings and is filed, and nothing is sent back.
    receive({ "DSCMessage", "224123456", "to=group:023000000" });
    EXPECT_EQ(vhf->logs().rxMemoryOthersMessages.size(), 1u);
    EXPECT_EQ(state(), "VHFMainMenuState");
    int ringsBefore = plays(kCallAlarm);
    receive({ "DSCMessage", "224123456", "to=group:022400001", "category=SAFETY", "channel=72" });
    EXPECT_EQ(vhf->logs().rxMemoryOthersMessages.size(), 2u);
    EXPECT_EQ(state(), "VHFReceptionState");
    EXPECT_EQ(screen(), "DisplayDSCRxTraffic");
    EXPECT_EQ(vhf->screens().displayRxTraffic->getSubSequentChannel(), "72");
    // The group is named as the caller is, by its number and its name in the book.
    EXPECT_EQ(labelText(vhf->screens().displayRxTraffic->labelIdShip), "224123456 (Sirena)");
    EXPECT_EQ(labelText(vhf->screens().displayRxTraffic->LabelTo), "022400001 (Flota)");
    runner.advance(1.05);
    EXPECT_EQ(plays(kCallAlarm), ringsBefore + 2);
    EXPECT_TRUE(sent.empty());
    vhf->changeState(VHFStateEvents::VHFONEVENT);

    // The distress family goes to its own log, after its screen is shown.
    receive({ "DistressMessage", "224654321", "to=all", "nature=FLOODING" });
    EXPECT_EQ(screen(), "DisplayDSCRxTraffic");
    EXPECT_EQ(vhf->logs().rxMemoryDistressMessages.size(), 1u);
    // An acknowledgement of a relay to all ships is an all-ships traffic call filed with the others.
    receive({ "ACKDistressRelayMessage", "002241022", "to=all" });
    EXPECT_EQ(vhf->logs().rxMemoryOthersMessages.size(), 3u);
    EXPECT_EQ(vhf->logs().rxMemoryDistressMessages.size(), 1u);

    // An individual routine call must be answered: the able screen and the reception state.
    vhf->changeState(VHFStateEvents::VHFONEVENT);
    receive({ "DSCMessage", "224123456", "channel=08" });
    EXPECT_EQ(screen(), "DisplayDSCRxAble");
    EXPECT_EQ(state(), "VHFReceptionState");
    // A distress relay addressed to this radio is shown without the alarm.
    vhf->changeState(VHFStateEvents::VHFONEVENT);
    int rings = plays(kCallAlarm);
    receive({ "DistressRelayMessage", "002241022", "ship=224654321" });
    EXPECT_EQ(screen(), "DisplayDSCRxACK");
    EXPECT_EQ(plays(kCallAlarm), rings);
}

TEST_F(DSCServices, TestCallsAreAnsweredSilently)
{
    vhf->simPosTimeData.position()->setPosition(*Decimal::parse("42.2"), *Decimal::parse("-8.8"));
    // A hand-keyed position in the record the messages carry does not move where the radio sends from.
    vhf->currentPosTimeData(vhf->_ManualPosTimeData);
    vhf->_ManualPosTimeData.position()->setPosition(*Decimal::parse("10"), *Decimal::parse("10"));

    receive({ "TestMessage", "224123456" });
    ASSERT_EQ(sent.size(), 1u);
    auto const& tx = *sent[0];
    EXPECT_EQ(tx.className(), "VHFDSCTransmission");
    EXPECT_EQ(tx.frequency(), 156800000);
    EXPECT_EQ(tx.txPower(), 44);
    EXPECT_EQ(tx.antennaHeight(), vhf->antennaHeigth);
    EXPECT_EQ(tx.issuerID(), "224000001");
    EXPECT_EQ(tx.sourcePosition().latitudeForDisplay(), vhf->simPosTimeData.position()->latitudeForDisplay());
    auto answer = lastSent();
    EXPECT_EQ(answer->className(), "ACKTestMessage");
    EXPECT_EQ(answer->getKeyForTable(), "ACKTESTINDIVIDUAL");
    EXPECT_EQ(answer->mmsiEmitter(), "224000001");
    EXPECT_EQ(answer->addressee().addressee(), "224123456");
    // Filed as sent before it went out; the trainee sees nothing change.
    EXPECT_EQ(txOthersWhenSent[0], 1u);
    EXPECT_EQ(vhf->logs().txMemoryOthersMessages[0].message(), answer);
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_EQ(screen(), "DisplayMain");
}

TEST_F(DSCServices, PositionRequestsByMode)
{
    vhf->_GPSPosTimeData.position()->setPosition(*Decimal::parse("42.25"), *Decimal::parse("-8.5"));
    vhf->_GPSPosTimeData.time(Engine::DateTime { 2026, 12, 18, 14, 15, 0 });
    vhf->_GPSPosTimeData.isTimeUnknown(false);

    receive({ "PositionRequestMessage", "002241022" });
    ASSERT_EQ(sent.size(), 1u);
    auto const& answer = static_cast<ACKPosRequestMessage const&>(*lastSent());
    EXPECT_EQ(answer.className(), "ACKPosRequestMessage");
    EXPECT_EQ(answer.category(), DSCMessageCategory::SAFETY);
    EXPECT_EQ(answer.addressee().addressee(), "002241022");
    EXPECT_EQ(answer._position.latitudeForDisplay(), vhf->_GPSPosTimeData.position()->latitudeForDisplay());
    EXPECT_EQ(answer._time.format("HH:mm"), "14:15");
    EXPECT_EQ(vhf->logs().txMemoryOthersMessages.size(), 1u);
    EXPECT_EQ(state(), "VHFMainMenuState");

    vhf->dsc().posRequestMode(Constants::POS_REQUEST_OFF);
    receive({ "PositionRequestMessage", "002241022" });
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(vhf->logs().rxMemoryOthersMessages.size(), 2u);

    vhf->dsc().posRequestMode(Constants::POS_REQUEST_MANUAL);
    receive({ "PositionRequestMessage", "224123456" });
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(state(), "VHFManualPosRequestState");
    EXPECT_EQ(screen(), "DisplayDSCRxPosRequest");
    auto* manual = static_cast<VHFManualPosRequestState*>(vhf->currentState());
    ASSERT_TRUE(manual->message);
    EXPECT_EQ(manual->message->mmsiEmitter(), "224123456");
    EXPECT_EQ(manual->position.latitudeForDisplay(), vhf->_GPSPosTimeData.position()->latitudeForDisplay());

    // A position reply (key of the request) is only filed.
    vhf->changeState(VHFStateEvents::VHFONEVENT);
    receive({ "ACKPosRequestMessage", "224123456", "lat=42", "lon=-8" });
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(DSCServices, AcknowledgementsEndTheWaitAndRetune)
{
    // Even from a DSC menu the answer to an individual call brings the radio back and retunes it.
    vhf->changeState(VHFStateEvents::VHFMENUDSCEVENT);
    receive({ "ACKDSCMessage", "224123456", "channel=72" });
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_EQ(channel(), "72");
    EXPECT_EQ(screen(), "DisplayMain");
    EXPECT_TRUE(vhf->screens().displayMain->VHFACKReceivedLabel->activeSelf());
    EXPECT_EQ(textOf(vhf->screens().displayMain->VHFNameLabel), "Sirena>");

    // An answer without a working channel is taken as none: the radio stays where it is.
    vhf->channels().setChannel16();
    receive({ "ACKDSCMessage", "224654321", "able=false", "reason=BUSY" });
    EXPECT_EQ(channel(), "16");
    EXPECT_TRUE(vhf->screens().displayMain->VHFUnableToLabel->activeSelf());

    // A test answer shows on the main screen.
    receive({ "ACKTestMessage", "002241022" });
    EXPECT_EQ(textOf(vhf->screens().displayMain->VHFFromLabel), "from Vigo Radio>");

    // A distress acknowledgement ends the wait and with it the circuit; its own alarm loops.
    waitForDistressACK();
    runner.advance(2);
    ASSERT_EQ(sent.size(), 1u);
    receive({ "ACKDistressMessage", "002241022", "to=all" });
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_TRUE(vhf->audioSourceDSCACKDistressReceived->loop);
    EXPECT_TRUE(vhf->audioSourceDSCACKDistressReceived->isPlaying());
    EXPECT_FALSE(vhf->audioSourceDSCDistress->isPlaying());
    runner.advance(241);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(DSCServices, CallCountdownBeepsTwoOneZeroThenSends)
{
    auto& call = *vhf->screens().displayCall;
    vhf->display().setDisplay(&call);
    vhf->dsc().startCallDownCount();
    vhf->dsc().startCallDownCount(); // a second start while it runs is ignored
    runner.advance(2.05);
    EXPECT_EQ(textOf(call.LabelCallTime), "0");
    EXPECT_EQ(playsOf({ kBeep, kSending }), (std::vector<std::string> { kBeep, kBeep, kSending }));
    // Nothing below zero, however long ENT stays down.
    runner.advance(2);
    EXPECT_EQ(playsOf({ kBeep, kSending }).size(), 3u);
    vhf->dsc().stopCallDownCount();
    vhf->dsc().stopCallDownCount(); // stopping twice is harmless
    EXPECT_EQ(call.getCallTime(), 2);
    EXPECT_TRUE(call.LabelCallTimeInfo->activeSelf());

    // The distress summary counts 5 ... 0: six sounds, the last the sending one.
    auto before = playsOf({ kBeep, kSending }).size();
    vhf->display().setDisplay(vhf->screens().displayDistressCall.display());
    vhf->dsc().startCallDownCount();
    runner.advance(5.05);
    auto all = playsOf({ kBeep, kSending });
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
        (std::vector<std::string> { kBeep, kBeep, kBeep, kBeep, kBeep, kSending }));
    vhf->dsc().stopCallDownCount();
}

TEST_F(DSCServices, LeavingTheSummaryEndsItsCountdown)
{
    // A call arrives while ENT counts down: the countdown does not beep over the received call, and
    // the summary starts from 2 the next time.
    auto& call = *vhf->screens().displayCall;
    vhf->display().setDisplay(&call);
    vhf->dsc().startCallDownCount();
    runner.advance(1.05);
    EXPECT_EQ(textOf(call.LabelCallTime), "1");
    receive({ "DSCMessage", "224123456", "channel=06" });
    auto before = playsOf({ kBeep, kSending }).size();
    runner.advance(3);
    EXPECT_EQ(playsOf({ kBeep, kSending }).size(), before);
    EXPECT_FALSE(vhf->dsc()._downCountCallCROn);
    EXPECT_EQ(call.getCallTime(), 2);
    vhf->display().setDisplay(&call);
    vhf->dsc().startCallDownCount();
    EXPECT_EQ(textOf(call.LabelCallTime), "2");

    // Power-off ends it too, and the next power-on may count again.
    vhf->keyDown(VHFButtonIDEnum::POWERONOFF);
    runner.advance(3.2);
    ASSERT_EQ(state(), "VHFOffState");
    EXPECT_FALSE(vhf->dsc()._downCountCallCROn);
    vhf->keyDown(VHFButtonIDEnum::POWERONOFF);
    vhf->keyUp(VHFButtonIDEnum::POWERONOFF);
    vhf->display().setDisplay(&call);
    vhf->dsc().startCallDownCount();
    EXPECT_TRUE(vhf->dsc()._downCountCallCROn);
    EXPECT_EQ(textOf(call.LabelCallTime), "2");
}

TEST_F(DSCServices, TheZeroAndItsSoundComeBeforeTheSend)
{
    // The send falls in the frame of the countdown's last step: the 0 and the sending sound come first.
    auto& call = *vhf->screens().displayCall;
    vhf->display().setDisplay(&call);
    auto message = DSCCallScript::parse({ "DSCMessage", "224000001", "to=224123456", "channel=06" }, vhf->mmsi(), *vhf->channels().currentChannelsTable());
    std::vector<std::string> atSend;
    vhf->onSendMessage = [&](std::shared_ptr<RadioTransmission>) {
        atSend = playsOf({ kBeep, kSending });
        atSend.push_back(textOf(call.LabelCallTime));
    };
    vhf->dsc().startCallDownCount();
    runner.advance(1.05);
    vhf->dsc().sendMessage(message);
    EXPECT_EQ(atSend, (std::vector<std::string> { kBeep, kBeep, kSending, "0" }));
    vhf->dsc().stopCallDownCount();
}

TEST_F(DSCServices, DistressCircuitRepeatsTheAlertUntilTheWaitEnds)
{
    auto alert = waitForDistressACK();
    runner.advance(1.4);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(vhf->audioSourceDSCDistress->isPlaying());
    runner.advance(0.15);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(lastSent(), alert);
    EXPECT_EQ(sent[0]->frequency(), 156800000);
    EXPECT_TRUE(vhf->audioSourceDSCDistress->loop);
    EXPECT_TRUE(vhf->audioSourceDSCDistress->isPlaying());
    runner.advance(239.9);
    EXPECT_EQ(sent.size(), 1u);
    runner.advance(0.15);
    EXPECT_EQ(sent.size(), 2u);

    // The wait ends: no more alerts, the alarm stops.
    vhf->changeState(VHFStateEvents::VHFONEVENT);
    EXPECT_FALSE(vhf->audioSourceDSCDistress->isPlaying());
    runner.advance(500);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(DSCServices, NoAlertGoesOutFromADeadRadio)
{
    waitForDistressACK();
    runner.advance(2);
    ASSERT_EQ(sent.size(), 1u);
    vhf->keyDown(VHFButtonIDEnum::POWERONOFF);
    runner.advance(3.2);
    ASSERT_EQ(state(), "VHFOffState");
    EXPECT_FALSE(vhf->audioSourceDSCDistress->isPlaying());
    runner.advance(500);
    EXPECT_EQ(sent.size(), 1u);
    // Whatever asks, a radio that is off sends nothing.
    vhf->dsc().sendMessage(std::make_shared<DSCMessage>());
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(DSCServices, TheCircuitEndsWithTheScene)
{
    waitForDistressACK();
    runner.advance(2);
    ASSERT_EQ(sent.size(), 1u);
    runtime.destroy(*root);
    runner.advance(500);
    EXPECT_EQ(sent.size(), 1u);
}

namespace {

// A received call of each kind the radio tells apart (its category and addressee) and what it makes
// of it: the state and screen it leaves, the answer it sends, and on the main screen the channel and
// the banner's texts, and the distress acknowledgement's alarm. A kind handed to another kind's
// processor shows here.
struct CallKind {
    char const* key;
    std::vector<std::string> call;
    char const* outcome;
};

std::ostream& operator<<(std::ostream& out, CallKind const& kind) { return out << kind.key; }

class EachCallKind : public DSCServices, public ::testing::WithParamInterface<CallKind> {
protected:
    std::string outcome()
    {
        std::string out = state() + " " + screen();
        out += " sent=" + (lastSent() ? std::string(lastSent()->className()) : std::string("none"));
        if (screen() == "DisplayMain") {
            out += " channel=" + channel();
            for (auto const* label : { &vhf->screens().displayMain->VHFFromLabel, &vhf->screens().displayMain->VHFNameLabel, &vhf->screens().displayMain->VHFIDShipLabel })
                if (!textOf(*label).empty())
                    out += " [" + textOf(*label) + "]";
        }
        if (vhf->audioSourceDSCACKDistressReceived->isPlaying())
            out += " distress-acknowledged";
        return out;
    }
};

}

TEST_P(EachCallKind, ReachesItsOwnProcessor)
{
    CallKind const& kind = GetParam();
    auto message = DSCCallScript::parse(kind.call, vhf->mmsi(), *vhf->channels().currentChannelsTable());
    ASSERT_EQ(message->getKeyForTable(), kind.key);
    vhf->dsc().onDSCMessageRx(message);
    EXPECT_EQ(outcome(), kind.outcome);
}

CallKind const kCallKinds[] = {
    // Individual calls to be answered: the able screen.
    CallKind { "ROUTINEINDIVIDUAL", { "DSCMessage", "224123456", "channel=08" }, "VHFReceptionState DisplayDSCRxAble sent=none" },
    CallKind { "SAFETYINDIVIDUAL", { "DSCMessage", "224123456", "category=SAFETY", "channel=08" },
        "VHFReceptionState DisplayDSCRxAble sent=none" },
    CallKind { "URGENCYINDIVIDUAL", { "DSCMessage", "224123456", "category=URGENCY", "channel=08" },
        "VHFReceptionState DisplayDSCRxAble sent=none" },
    // Calls to all ships: the traffic screen.
    CallKind { "SAFETYALLSHIPS", { "DSCMessage", "224123456", "to=all", "category=SAFETY", "channel=06" },
        "VHFReceptionState DisplayDSCRxTraffic sent=none" },
    CallKind { "URGENCYALLSHIPS", { "DSCMessage", "224123456", "to=all", "category=URGENCY", "channel=06" },
        "VHFReceptionState DisplayDSCRxTraffic sent=none" },
    CallKind { "DISTRESSRELAYALLSHIPS", { "DistressRelayMessage", "002241022", "to=all", "ship=224654321" },
        "VHFReceptionState DisplayDSCRxTraffic sent=none" },
    CallKind { "DISTRESSALLSHIPS", { "DistressMessage", "224654321", "to=all", "nature=FLOODING" },
        "VHFReceptionState DisplayDSCRxTraffic sent=none" },
    // Calls to a group in the address book: the traffic screen too, and no answer.
    CallKind { "ROUTINEGROUP", { "DSCMessage", "224123456", "to=group:022400001", "channel=72" },
        "VHFReceptionState DisplayDSCRxTraffic sent=none" },
    CallKind { "SAFETYGROUP", { "DSCMessage", "224123456", "to=group:022400001", "category=SAFETY", "channel=72" },
        "VHFReceptionState DisplayDSCRxTraffic sent=none" },
    CallKind { "URGENCYGROUP", { "DSCMessage", "224123456", "to=group:022400001", "category=URGENCY", "channel=72" },
        "VHFReceptionState DisplayDSCRxTraffic sent=none" },
    // A relay addressed to this radio: the acknowledgement screen.
    CallKind { "DISTRESSRELAYINDIVIDUAL", { "DistressRelayMessage", "002241022", "ship=224654321" },
        "VHFReceptionState DisplayDSCRxACK sent=none" },
    // Answered at once, unseen.
    CallKind { "TESTINDIVIDUAL", { "TestMessage", "224123456" }, "VHFMainMenuState DisplayMain sent=ACKTestMessage channel=16" },
    CallKind { "POSREQUESTINDIVIDUAL", { "PositionRequestMessage", "002241022" },
        "VHFMainMenuState DisplayMain sent=ACKPosRequestMessage channel=16" },
    // Answers to this radio's calls, on the main screen: a test's answer by the station's name, an
    // individual one retuning to its working channel, a distress acknowledgement with its alarm.
    CallKind { "ACKTESTINDIVIDUAL", { "ACKTestMessage", "002241022" }, "VHFMainMenuState DisplayMain sent=none channel=16 [from Vigo Radio>]" },
    CallKind { "ACKINDIVIDUAL", { "ACKDSCMessage", "224123456", "channel=72" }, "VHFMainMenuState DisplayMain sent=none channel=72 [from 224123456] [Sirena>]" },
    CallKind { "ACKDISTRESSALLSHIPS", { "ACKDistressMessage", "002241022", "to=all" },
        "VHFMainMenuState DisplayMain sent=none channel=16 [from 002241022] [>] distress-acknowledged" },
};

INSTANTIATE_TEST_SUITE_P(DSCServices, EachCallKind, ::testing::ValuesIn(kCallKinds),
    [](::testing::TestParamInfo<CallKind> const& kind) { return std::string(kind.param.key); });

// Every kind the radio has a processor for is one of the kinds above, so each is shown reaching it.
TEST_F(DSCServices, EveryKindWithAProcessorIsReceivedAbove)
{
    for (auto const& [key, processor] : vhf->dsc().DSCMessageProcessors)
        EXPECT_TRUE(std::any_of(std::begin(kCallKinds), std::end(kCallKinds), [&](CallKind const& kind) { return kind.key == key; })) << key;
}
