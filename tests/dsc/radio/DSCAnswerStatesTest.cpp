#include "tests/dsc/radio/DSCRadioFixture.h"

#include "dsc/VHFManualPosRequestState.h"
#include "dsc/VHFReceptionState.h"
#include "dsc/VHFWaitingACKState.h"
#include "dsc/bench/DSCCallScript.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/ACKDistressRelayMessage.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/model/Constants.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFStateEvents.h"

#include <functional>

using namespace DSCTest;

namespace {

class DSCAnswers : public DSCRadioFixture {
protected:
    static Position at(char const* lat, char const* lon) { return Position(*Decimal::parse(lat), *Decimal::parse(lon)); }
    void receive(std::vector<std::string> args) { vhf->dsc().onDSCMessageRx(DSCCallScript::parse(args, vhf->mmsi(), *vhf->channels().currentChannelsTable())); }
    std::shared_ptr<DSCMessage> lastSent() const { return sent.empty() ? nullptr : sent.back()->carriedMessage(); }
    ACKDSCMessage const& lastACK() const { return static_cast<ACKDSCMessage const&>(*lastSent()); }
    VHFReceptionState& reception() const { return *static_cast<VHFReceptionState*>(vhf->getState(VHFStateEvents::VHFRECEPTIONEVENT)); }
    DisplayDSCRxAble& able() const { return *vhf->screens().displayRxAble; }
    // Picks an option of the shown screen, as UP and DOWN would leave it, and presses ENT.
    void choose(int option)
    {
        vhf->display().currentDisplay->currentOption(option);
        tap(Key::ENT);
    }
    // Keys two digits into the received call's channel field from where it stands.
    void keyChannel(std::string const& digits)
    {
        for (char wanted : digits) {
            while (able().getChannel()[static_cast<std::size_t>(able().stringPointer)] != wanted)
                tap(Key::UP);
            tap(Key::ENT);
        }
    }
    // The radio waiting for the answer to an individual call to Sirena, as sending leaves it.
    VHFWaitingACKState& waitForSirena()
    {
        auto call = DSCCallScript::parse({ "DSCMessage", vhf->mmsi(), "to=224123456", "channel=72" }, vhf->mmsi(), *vhf->channels().currentChannelsTable());
        vhf->changeState(VHFStateEvents::VHFWAITINGACKEVENT);
        auto& wait = *static_cast<VHFWaitingACKState*>(vhf->currentState());
        wait.isAckDistress = false;
        wait.DSCMessage = call;
        main->showWaitingIndiv(call);
        return wait;
    }
};

}

TEST_F(DSCAnswers, TheCoastRuleChoosesTheAnswerTable)
{
    // A coast station proposing a duplex channel is answered on it; a ship proposing the same channel
    // cannot be, so able to comply asks for a channel instead of tuning one the ship table lacks.
    receive({ "DSCMessage", "002241022", "channel=24" });
    EXPECT_TRUE(reception().isCoastalReceiver());
    choose(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(lastACK().ack());
    EXPECT_EQ(lastACK().subSequentChannel()->channelNumber(), "24");
    EXPECT_EQ(channel(), "24");

    receive({ "DSCMessage", "224123456", "channel=24" });
    EXPECT_FALSE(reception().isCoastalReceiver());
    choose(1);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(reception().isModifyingCh);
    EXPECT_EQ(state(), "VHFReceptionState");
    EXPECT_EQ(channel(), "24");
}

TEST_F(DSCAnswers, KeyedChannelIsCheckedThenAnswered)
{
    receive({ "DSCMessage", "224123456" });
    EXPECT_EQ(able().getChannel(), "none");
    choose(1);
    EXPECT_EQ(able().getChannel(), "00");
    EXPECT_TRUE(shown(able().pointers[0]));
    // 99: refused, the banner blinks three times in 1.5 s and keying restarts on the first digit.
    keyChannel("99");
    EXPECT_TRUE(reception().isModifyingCh);
    EXPECT_EQ(able().stringPointer, 0);
    std::vector<bool> banner;
    for (int i = 0; i < 6; ++i) {
        banner.push_back(shown(able().LabelInvalidCh));
        runner.advance(0.3);
    }
    EXPECT_EQ(banner, (std::vector<bool> { true, false, true, false, true, false }));
    EXPECT_EQ(able().getChannel(), "99");
    keyChannel("72");
    EXPECT_FALSE(reception().isModifyingCh);
    // The options work again: UP moves the pointer, not a digit.
    tap(Key::UP);
    EXPECT_EQ(able().currentOption(), 4);
    EXPECT_EQ(able().getChannel(), "72");
    choose(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(lastACK().subSequentChannel()->channelNumber(), "72");
    EXPECT_EQ(vhf->logs().txMemoryOthersMessages.size(), 1u);
    EXPECT_EQ(channel(), "72");
    EXPECT_EQ(state(), "VHFMainMenuState");
}

TEST_F(DSCAnswers, ANewCallStartsOutOfChannelKeying)
{
    receive({ "DSCMessage", "224123456", "channel=72" });
    choose(3);
    ASSERT_TRUE(reception().isModifyingCh);
    // Left half-keyed, then another call: its options work at once.
    tap(Key::DSCMENU);
    receive({ "DSCMessage", "224654321", "channel=06" });
    EXPECT_FALSE(reception().isModifyingCh);
    able().currentOption(1);
    tap(Key::DOWN);
    EXPECT_EQ(able().currentOption(), 2);
    EXPECT_EQ(able().getChannel(), "06");
}

TEST_F(DSCAnswers, UnableToComplyReasons)
{
    struct Case {
        int option;
        DeniedReasonType reason;
    } const cases[] = {
        { 1, DeniedReasonType::NOREASONGIVEN },
        { 3, DeniedReasonType::BUSY },
        { 10, DeniedReasonType::UNABLETOUSEPROPOSEDMODE },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.option);
        receive({ "DSCMessage", "224123456", "channel=72" });
        choose(2);
        ASSERT_EQ(screen(), "DisplayDSCDeniedReason");
        choose(c.option);
        EXPECT_FALSE(lastACK().ack());
        EXPECT_EQ(lastACK().reasonType(), c.reason);
        EXPECT_EQ(lastACK().subSequentChannel()->channelNumber(), "72");
        EXPECT_EQ(state(), "VHFMainMenuState");
        EXPECT_EQ(channel(), "16");
    }
    // Back to the call, then exit without an answer.
    auto before = sent.size();
    receive({ "DSCMessage", "224123456", "channel=72" });
    choose(2);
    choose(11);
    EXPECT_EQ(screen(), "DisplayDSCRxAble");
    choose(2);
    choose(12);
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_EQ(sent.size(), before);
}

TEST_F(DSCAnswers, TrafficChoicesAndTheirBanners)
{
    std::vector<bool> choices;
    vhf->trafficConditionDLG = [&](bool selected) { choices.push_back(selected); };
    receive({ "DistressRelayMessage", "224123456", "to=all", "ship=224999999", "channel=06" });
    EXPECT_EQ(textOf(vhf->screens().displayRxTraffic->labelCallType), "DISTRESS RELAY");
    EXPECT_TRUE(shown(vhf->screens().displayRxTraffic->labelIDShipDistress));
    EXPECT_FALSE(shown(vhf->screens().displayRxTraffic->LabelTo));
    choose(1);
    EXPECT_EQ(channel(), "06");
    EXPECT_TRUE(vhf->dsc().isTrafficSelected);
    EXPECT_TRUE(shown(main->VHFTrafficDistressRelayLabel));

    // A call without a working channel shows none and never tunes the dead channel.
    receive({ "DSCMessage", "224123456", "to=all", "category=URGENCY" });
    EXPECT_EQ(vhf->screens().displayRxTraffic->getSubSequentChannel(), "none");
    choose(1);
    EXPECT_EQ(channel(), "06");

    receive({ "DSCMessage", "224123456", "to=all", "category=SAFETY", "channel=08" });
    choose(2);
    EXPECT_EQ(channel(), "06");
    EXPECT_EQ(choices, (std::vector<bool> { true, true, false }));
}

TEST_F(DSCAnswers, RelayFamilyAddressedHereShowsTheRelay)
{
    // An acknowledgement of a distress relay addressed to this radio shows the relay, not the
    // previous call's texts.
    receive({ "DSCMessage", "224123456", "to=all", "category=SAFETY", "channel=08" });
    tap(Key::DSCMENU);
    receive({ "ACKDistressRelayMessage", "002241022", "ship=224999999", "channel=16" });
    ASSERT_EQ(screen(), "DisplayDSCRxACK");
    auto& ack = *vhf->screens().displayRxACK;
    EXPECT_EQ(textOf(ack.labelCallType), "DISTRESS RELAY");
    EXPECT_EQ(textOf(ack.labelIDShipDistress), "224999999");
    EXPECT_EQ(textOf(ack.labelIdShip), "002241022 (Vigo Radio)");
    EXPECT_EQ(textOf(ack.labelChTraffic), "16");
    // Acknowledging sends the relay's own acknowledgement, filed with the distress calls.
    choose(2);
    ASSERT_NE(lastSent(), nullptr);
    EXPECT_EQ(lastSent()->className(), "ACKDistressRelayMessage");
    EXPECT_EQ(vhf->logs().txMemoryDistressMessages.size(), 1u);
    EXPECT_EQ(channel(), "16");
}

TEST_F(DSCAnswers, WaitingForAnIndividualAnswer)
{
    waitForSirena();
    // CLR held 1.5 s: the countdown shows; released, it hides and the wait goes on.
    vhf->keyDown(Key::CLR);
    runner.advance(1.05);
    EXPECT_TRUE(shown(main->VHFCancelLabel));
    EXPECT_EQ(textOf(main->VHFCancelLabel), "press CLR for 1 seconds to cancel");
    runner.advance(0.45);
    vhf->keyUp(Key::CLR);
    EXPECT_FALSE(shown(main->VHFCancelLabel));
    EXPECT_EQ(state(), "VHFWaitingACKState");
    // DISTRESS does nothing; a short POWER keeps the wait and its banner.
    tap(Key::DISTRESS);
    EXPECT_EQ(state(), "VHFWaitingACKState");
    hold(Key::POWERONOFF, 0.5);
    EXPECT_EQ(state(), "VHFWaitingACKState");
    EXPECT_EQ(screen(), "DisplayMain");
    EXPECT_TRUE(shown(main->VHFWaitForAckLabel));
    // Held to the 2 s report: the wait is given up.
    vhf->keyDown(Key::CLR);
    runner.advance(2.05);
    EXPECT_EQ(state(), "VHFMainMenuState");
    vhf->keyUp(Key::CLR);
    EXPECT_FALSE(shown(main->VHFWaitForAckLabel));
}

TEST_F(DSCAnswers, AnAnswerWhileCLRIsHeldEndsTheCountdown)
{
    waitForSirena();
    vhf->keyDown(Key::CLR);
    runner.advance(1.05);
    ASSERT_TRUE(shown(main->VHFCancelLabel));
    receive({ "ACKDSCMessage", "224123456", "able=true", "channel=02" });
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_EQ(channel(), "02");
    EXPECT_FALSE(shown(main->VHFCancelLabel));
    // The hold reports no more: nothing counts down over the main screen.
    runner.advance(1.5);
    EXPECT_FALSE(shown(main->VHFCancelLabel));
    vhf->keyUp(Key::CLR);
    EXPECT_EQ(textOf(main->VHFFromLabel), "from 224123456");
}

TEST_F(DSCAnswers, DistressWaitAsksBeforeCancelling)
{
    auto alert = DSCCallScript::parse({ "DistressMessage", vhf->mmsi(), "to=all" }, vhf->mmsi(), *vhf->channels().currentChannelsTable());
    vhf->changeState(VHFStateEvents::VHFWAITINGACKEVENT);
    auto& wait = *static_cast<VHFWaitingACKState*>(vhf->currentState());
    wait.isAckDistress = true;
    wait.distressMessage = alert;
    tap(Key::DISTRESS);
    EXPECT_EQ(state(), "VHFWaitingACKState");
    tap(Key::CLR);
    EXPECT_EQ(screen(), "DisplayDSCDistressCancel");
    tap(Key::DOWN);
    tap(Key::ENT);
    EXPECT_EQ(screen(), "DisplayMain");
    EXPECT_EQ(state(), "VHFWaitingACKState");
    EXPECT_TRUE(shown(main->VHFDistressLabel));
    receive({ "ACKDistressMessage", "002241022" });
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_FALSE(shown(main->VHFDistressLabel));
}

TEST_F(DSCAnswers, ManualPositionReplyCarriesThePositionOfTheAnswer)
{
    vhf->dsc().posRequestMode(Constants::POS_REQUEST_MANUAL);
    vhf->currentPosTimeData().position(std::make_shared<Position>(at("42.1", "-8.8")));
    vhf->currentPosTimeData().time(Engine::DateTime { 2026, 12, 18, 9, 41, 0 });
    receive({ "PositionRequestMessage", "002241022" });
    ASSERT_EQ(state(), "VHFManualPosRequestState");
    auto& screenShown = *vhf->screens().displayRxPosRequest;
    EXPECT_EQ(textOf(screenShown.labelTimePos), "utc 09:41");
    EXPECT_EQ(textOf(screenShown.labelIdShip), "002241022 (Vigo Radio)");
    EXPECT_EQ(textOf(screenShown.labelLatitude), vhf->currentPosTimeData().position()->latitudeForDisplay());
    // The ship moves before the trainee answers.
    vhf->currentPosTimeData().position(std::make_shared<Position>(at("42.3", "-8.9")));
    choose(1);
    ASSERT_NE(lastSent(), nullptr);
    auto const& reply = static_cast<ACKPosRequestMessage const&>(*lastSent());
    EXPECT_EQ(reply._position.latitudeForDisplay(), at("42.3", "-8.9").latitudeForDisplay());
    EXPECT_EQ(reply.addressee().addressee(), "002241022");
    EXPECT_EQ(state(), "VHFMainMenuState");
    // Not answered: nothing goes out.
    receive({ "PositionRequestMessage", "002241022" });
    choose(2);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(DSCAnswers, AnAcceptedDistressAlertLeavesTheRadioListeningOn16)
{
    // Whatever the radio was doing, and whether the alert names 16 or no working channel at all.
    struct Case {
        char const* what;
        std::function<void()> setUp;
        char const* expectedState;
    };
    vhf->channels().setChannel("17");
    tap(Key::TAG);
    vhf->channels().setChannel("06");
    tap(Key::TAG);
    auto scan = [this] { tap(Key::SCAN); };
    auto dualWatch = [this] {
        vhf->channels().setChannel("17");
        tap(Key::DW);
        runner.advance(0.35);
    };
    Case const cases[] = {
        { "on 06", [this] { vhf->channels().setChannel("06"); }, "VHFMainMenuState" },
        { "scanning 17 and 06", scan, "VHFScanState" },
        { "in dual watch of 17 and 16", dualWatch, "VHFDualWatchState" },
    };
    for (auto const& c : cases) {
        for (char const* workingChannel : { "channel=16", "channel=none" }) {
            SCOPED_TRACE(std::string(c.what) + ", " + workingChannel);
            vhf->changeState(VHFStateEvents::VHFONEVENT);
            c.setUp();
            ASSERT_EQ(state(), c.expectedState);
            receive({ "DistressMessage", "224987650", workingChannel, "nature=SINKING" });
            choose(1);
            EXPECT_EQ(channel(), "16");
            EXPECT_EQ(state(), "VHFMainMenuState");
            runner.advance(1);
            EXPECT_EQ(channel(), "16") << "the scan or the watch has ended";
        }
    }
}

TEST_F(DSCAnswers, ANoneChannelReadsInTheTraineesLanguage)
{
    Engine::publishLabels(shippedLabels(2));
    receive({ "DistressMessage", "224987650", "nature=SINKING" });
    EXPECT_EQ(vhf->screens().displayRxTraffic->getSubSequentChannel(), "ninguno");
    receive({ "DSCMessage", "224123456" });
    EXPECT_EQ(able().getChannel(), "ninguno");
    // Keying starts from 00 as it does in English.
    choose(1);
    EXPECT_EQ(able().getChannel(), "00");
}

TEST_F(DSCAnswers, AWorkingChannelThePlanLacksIsNeverTuned)
{
    // The working channels offered and answered stay the international plan's; the USA and CAN plans
    // lack some of them. The radio stays where it is and the screen says why.
    struct Case {
        char const* plan;
        char const* caller;
        char const* proposed;
        char const* keyed; // a channel of both the answer table and the plan
    } const cases[] = {
        { "USA", "002241022", "02", "24" },
        { "USA", "224123456", "15", "72" },
        { "CAN", "002241022", "07", "27" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.plan) + " " + c.proposed);
        vhf->changeState(VHFStateEvents::VHFONEVENT);
        while (vhf->channels().getChannelTableType() != c.plan)
            tap(Key::UIC);
        vhf->channels().tuneWorkingChannel("16");
        std::size_t const before = sent.size();

        // Answered able to comply: nothing goes out, the banner shows, and the trainee keys another.
        receive({ "DSCMessage", c.caller, std::string("channel=") + c.proposed });
        auto* notInPlan = screenObject(able().getDisplay(), "LabelNotInPlan");
        ASSERT_NE(notInPlan, nullptr);
        EXPECT_FALSE(notInPlan->activeSelf());
        choose(1);
        EXPECT_EQ(sent.size(), before);
        EXPECT_TRUE(notInPlan->activeSelf());
        EXPECT_TRUE(reception().isModifyingCh);
        keyChannel(c.proposed);
        EXPECT_TRUE(reception().isModifyingCh) << "keyed again, it is refused again";
        keyChannel(c.keyed);
        EXPECT_FALSE(reception().isModifyingCh);
        choose(1);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(lastACK().subSequentChannel()->channelNumber(), c.keyed);
        EXPECT_EQ(channel(), c.keyed);

        // Proposed by an all-ships call: going to it is refused on the screen, which stays.
        std::vector<bool> choices;
        vhf->trafficConditionDLG = [&](bool selected) { choices.push_back(selected); };
        receive({ "DSCMessage", "224123456", "to=all", "category=SAFETY", std::string("channel=") + c.proposed });
        choose(1);
        EXPECT_EQ(state(), "VHFReceptionState");
        EXPECT_EQ(screen(), "DisplayDSCRxTraffic");
        EXPECT_EQ(channel(), c.keyed);
        EXPECT_TRUE(choices.empty());
        vhf->trafficConditionDLG = nullptr;

        // Proposed by the answer to the radio's own call: the radio stays on its channel.
        waitForSirena();
        receive({ "ACKDSCMessage", "224123456", "able=true", std::string("channel=") + c.proposed });
        EXPECT_EQ(state(), "VHFMainMenuState");
        EXPECT_EQ(channel(), c.keyed);
        EXPECT_EQ(textOf(main->VHFChannelNumberLabel), c.keyed);
    }
}
