/*
 * Drives a simulated DSC radio through its setup menu, position selectors, internal tests and the
 * cancelling of a distress alert, and checks the resulting screens, states, sounds, logs and
 * transmissions. DSCSetup jumps to the setup menu and picks options from there, so its tests read
 * as a path of choose() calls. DSCCancel first puts the radio in the state that waits for an
 * acknowledgement, then in the cancelling state, and hands each state the alert after entering it.
 * Both move time with runner.advance, and a check on either side of a moment pins down when
 * something happens.
 */
#include "tests/dsc/radio/DSCRadioFixture.h"

#include "dsc/VHFDSCSendingCancelDistressState.h"
#include "dsc/VHFWaitingACKState.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"

#include "radio/model/DistressCancelMessage.h"
#include "radio/model/DistressMessage.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFStateEvents.h"
#include <functional>

using namespace DSCTest;

namespace {

class DSCSetup : public DSCRadioFixture {
protected:
    // Puts the menu up directly instead of keying through to it, so a loop can call it again from
    // wherever the previous case ended.
    void openSetup()
    {
        vhf->display().resetAllDisplays();
        vhf->display().setDisplay(vhf->screens().displaySetup.display());
        vhf->changeState(VHFStateEvents::VHFMENUDSCSETUPEVENT);
    }
    // The setup menu's option `option`, then ENT.
    void choose(int option)
    {
        // The pointer is set rather than moved, and the ENT that follows runs that option on
        // whatever screen is up. The same number therefore means different things: choose(4) opens
        // the tests from the setup menu but goes back to it from the position request screen.
        vhf->display().currentDisplay->currentOption(option);
        tap(VHFButtonIDEnum::ENT);
    }
    void openTests()
    {
        openSetup();
        choose(4);
    }
    // Whether the selector stands just right of the line, as tall as it.
    static bool besides(LabelRef const& selector, LabelRef const& line)
    {
        auto* s = selector->getComponent<Engine::RectTransform>();
        auto* l = line->getComponent<Engine::RectTransform>();
        // The comparison is exact, with no tolerance: for a line ending at x 0.5 the selector has
        // to run from 0.5 to 0.5 + 0.06, with the same bottom and top as the line.
        return s->anchorMin == glm::vec2(l->anchorMax.x, l->anchorMin.y) && s->anchorMax == glm::vec2(l->anchorMax.x + 0.06f, l->anchorMax.y);
    }
    bool distressAlarmPlaying() const { return vhf->audioSourceDSCDistress->isPlaying(); }

    // Tally of the callbacks: a finished self-test adds 1, an unfinished one 0, and a call of the
    // loopback callback adds 10 whatever it passes.
    int reports = 0;
};

}

TEST_F(DSCSetup, FreshRadioAnswersAutomaticallyFromTheGPSAndTheSelectorsSaySo)
{
    // Request mode 3 is the automatic answer and 2 the manual one; source mode 2 is the GPS and 1
    // the keyed position. The two numberings are separate, so a 2 does not mean the same in both.
    EXPECT_EQ(vhf->dsc().posRequestMode(), 3);
    EXPECT_EQ(vhf->posSourceMode(), 2);
    openSetup();
    choose(1);
    EXPECT_EQ(screen(), "DisplayDSCPosRequest");
    auto& request = *vhf->screens().displayPosRequest;
    EXPECT_TRUE(besides(request.selector, request.labelAuto));
    choose(2);
    EXPECT_EQ(vhf->dsc().posRequestMode(), 2);
    EXPECT_TRUE(besides(request.selector, request.labelManual));
    EXPECT_EQ(screen(), "DisplayDSCPosRequest") << "a choice keeps the selector screen";
    choose(4);
    EXPECT_EQ(screen(), "DisplayDSCSetup");
    choose(2);
    EXPECT_TRUE(besides(vhf->screens().displayPosSource->selector, vhf->screens().displayPosSource->labelGPS));
    EXPECT_EQ(state(), "VHFDSCMenuSetupState");
}

TEST_F(DSCSetup, ManualSourceMakesTheKeyedRecordTheOneInUse)
{
    openSetup();
    choose(2);
    choose(1);
    EXPECT_EQ(vhf->posSourceMode(), 1);
    // Addresses are compared, so the record in use must be the manual one itself and not an equal
    // copy.
    EXPECT_EQ(&vhf->currentPosTimeData(), &vhf->ManualPosTimeData());
    EXPECT_TRUE(isLabelActive(vhf->screens().displayMainFixed->VHFManualPosLabel));
    EXPECT_FALSE(isLabelActive(vhf->screens().displayMainFixed->VHFGPSPosLabel));
    EXPECT_TRUE(besides(vhf->screens().displayPosSource->selector, vhf->screens().displayPosSource->labelManual));
    choose(2);
    EXPECT_EQ(vhf->posSourceMode(), 2);
    EXPECT_EQ(&vhf->currentPosTimeData(), &vhf->GPSPosTimeData());
    EXPECT_FALSE(isLabelActive(vhf->screens().displayMainFixed->VHFManualPosLabel));
    EXPECT_TRUE(isLabelActive(vhf->screens().displayMainFixed->VHFGPSPosLabel));
}

TEST_F(DSCSetup, SetupOptionsLeadWhereTheyShould)
{
    struct Case {
        int option;
        char const* screen;
        char const* state;
    };
    for (Case c : { Case { 3, "DisplayDSCMMSIAgenda", "VHFDSCMenuMMSIAgendaState" }, Case { 4, "DisplayDSCSetupInternalTest", "VHFDSCInternalTestState" },
             Case { 5, "DisplayDSCPosTimeEdit", "VHFDSCMenuPosTimeEditState" }, Case { 6, "DisplayDSCMenu", "VHFDSCMenuState" }, Case { 7, "DisplayMain", "VHFMainMenuState" } }) {
        openSetup();
        choose(c.option);
        EXPECT_EQ(screen(), c.screen) << "option " << c.option;
        EXPECT_EQ(state(), c.state) << "option " << c.option;
    }
}

TEST_F(DSCSetup, TestMenuMovesOnReleaseAndTestsReportOnlyWhenDone)
{
    vhf->selfTestDLG = [this](bool done) { reports += done; };
    openTests();
    vhf->keyDown(VHFButtonIDEnum::UP);
    runner.advance(1.2);
    EXPECT_EQ(vhf->display().currentDisplay->currentOption(), 1) << "a held UP moves nothing until released";
    vhf->keyUp(VHFButtonIDEnum::UP);
    EXPECT_EQ(vhf->display().currentDisplay->currentOption(), 6);
    choose(1);
    runner.advance(5.0);
    tap(VHFButtonIDEnum::ENT);
    EXPECT_EQ(screen(), "DisplayDSCSelfTest");
    EXPECT_FALSE(vhf->screens().displaySelfTest->canFinish());
    runner.advance(1.05);
    EXPECT_TRUE(vhf->screens().displaySelfTest->canFinish());
    // The first ENT ends the finished test, which reports and returns to the test menu; the second
    // runs option 1 there.
    tap(VHFButtonIDEnum::ENT);
    tap(VHFButtonIDEnum::ENT);
    EXPECT_EQ(screen(), "DisplayDSCSelfTest") << "ENT on the menu's option 1 starts the test again";
    EXPECT_EQ(reports, 1);
    // Leaving a test with DSC/MENU reports nothing.
    vhf->loopbackTestDLG = [this](bool) { reports += 10; };
    openTests();
    choose(4);
    runner.advance(2.1);
    tap(VHFButtonIDEnum::DSCMENU);
    EXPECT_EQ(state(), "VHFMainMenuState");
    // Had the loopback callback run at all, even with false, the total would be 11.
    EXPECT_EQ(reports, 1);
}

TEST_F(DSCSetup, AlarmTestRestartsItsWaitWhenShownAgain)
{
    openTests();
    choose(3);
    choose(1);
    EXPECT_TRUE(distressAlarmPlaying());
    runner.advance(2.0);
    auto& run = *vhf->screens().displayAlarmTestInit;
    EXPECT_FALSE(run.canPressEnt());
    vhf->display().setDisplay(vhf->screens().displayAlarmTest.display());
    vhf->display().setDisplay(vhf->screens().displayAlarmTestInit.display());
    run.startTest();
    runner.advance(2.0);
    // Four seconds have passed since the first start, so a wait that had merely gone on would
    // already be over here.
    EXPECT_FALSE(run.canPressEnt()) << "the 3 s start again";
    runner.advance(1.1);
    EXPECT_TRUE(run.canPressEnt());
}

// The looping distress alarm of the alarm test stops however the test is left.
TEST_F(DSCSetup, AlarmTestStopsWhenLeftAnyWay)
{
    struct Case {
        char const* how;
        std::function<void()> leave;
    };
    Case const cases[] = {
        { "DSC/MENU", [this] { tap(VHFButtonIDEnum::DSCMENU); } },
        { "POWER held", [this] { powerOff(); } },
        { "DISTRESS", [this] { tap(VHFButtonIDEnum::DISTRESS); } },
        { "a received call", [this] {
             auto call = std::make_shared<DSCMessage>();
             call->mmsiEmitter("224123456");
             call->addressee(Addressee("224000001", AddresseeType::INDIVIDUAL));
             vhf->dsc().onDSCMessageRx(call);
         } },
    };
    for (auto const& c : cases) {
        // The POWER case leaves the radio switched off, and the cases after it need it on.
        if (state() == "VHFOffState")
            powerOn();
        openTests();
        choose(3);
        choose(1);
        runner.advance(1.0);
        // Without this the later checks for silence would also pass if the alarm had never
        // started.
        ASSERT_TRUE(distressAlarmPlaying()) << c.how;
        c.leave();
        EXPECT_NE(state(), "VHFDSCInternalTestState") << c.how;
        EXPECT_FALSE(distressAlarmPlaying()) << c.how;
        EXPECT_FALSE(vhf->audioSourceDSCDistress->loop) << c.how;
    }
}

namespace {

class DSCCancel : public DSCRadioFixture {
protected:
    // Builds an alert from the own ship and sets up by hand the waiting state that holds it, its
    // log entry and a running distress circuit. The caller gets the same object the state holds,
    // to compare with the cancel later.
    std::shared_ptr<DistressMessage> waitWithAlert()
    {
        auto alert = std::make_shared<DistressMessage>();
        alert->mmsiEmitter(vhf->mmsi());
        alert->addressee(Addressee("", AddresseeType::ALLSHIPS));
        alert->category(DSCMessageCategory::DISTRESS);
        alert->natureType(DistressNatureType::FLOODING);
        alert->subSequentChannel(vhf->channels().currentChannelsTable()->getChannel("16"));
        alert->distressPosition(std::make_shared<Position>(*Decimal::parse("42.2"), *Decimal::parse("-8.8")));
        alert->distressTime("09:05");
        vhf->changeState(VHFStateEvents::VHFWAITINGACKEVENT);
        // The cast holds only because the line above has just made this state current.
        static_cast<VHFWaitingACKState*>(vhf->currentState())->distressMessage = alert;
        vhf->logs().txMemoryDistressMessages.emplace_back(alert);
        vhf->dsc().startDistressCircuit();
        return alert;
    }
    void cancel(std::shared_ptr<DistressMessage> const& alert)
    {
        vhf->display().setDisplay(vhf->screens().displayTransmittingCancel.display());
        vhf->changeState(VHFStateEvents::VHFCANCELDISTRESSEVENT);
        // The alert is handed over after entry, so it has to be in place before the pause of about
        // 3 s ends and the cancel goes out.
        static_cast<VHFDSCSendingCancelDistressState*>(vhf->currentState())->distressMessage = alert;
    }
};

}

TEST_F(DSCCancel, CancelCarriesTheAlertAndIsLoggedWithIt)
{
    auto alert = waitWithAlert();
    runner.advance(2.0);
    ASSERT_EQ(sent.size(), 1u);
    cancel(alert);
    // The pause is bracketed: nothing more at 2.9 s, the cancel by 3.1 s.
    runner.advance(2.9);
    EXPECT_EQ(sent.size(), 1u);
    runner.advance(0.2);
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(vhf->logs().txMemoryDistressMessages.size(), 2u);
    auto const& filed = vhf->logs().txMemoryDistressMessages.back();
    EXPECT_FALSE(filed.isRead());
    ASSERT_EQ(filed.message()->className(), "DistressCancelMessage");
    auto const& c = static_cast<DistressCancelMessage const&>(*filed.message());
    // The transmission carries the very object that was logged.
    EXPECT_EQ(sent.back()->carriedMessage().get(), filed.message().get());
    EXPECT_EQ(c.getKeyForTable(), "DISTRESSALLSHIPS");
    EXPECT_EQ(c.addressee().addresseeType(), AddresseeType::ALLSHIPS);
    EXPECT_EQ(c.category(), DSCMessageCategory::DISTRESS);
    EXPECT_EQ(c.mmsiEmitter(), "224000001");
    EXPECT_EQ(c.subSequentChannel(), alert->subSequentChannel());
    EXPECT_EQ(c.distressPosition(), alert->distressPosition());
    EXPECT_EQ(c.distressTime(), "09:05");
    // The nature is not taken over: the alert said FLOODING.
    EXPECT_EQ(c.natureType(), DistressNatureType::UNDESIGNATED);
    EXPECT_EQ(screen(), "DisplayDSCReportingCancel");
    EXPECT_FALSE(vhf->audioSourceDSCDistress->isPlaying());
    bool reported = false;
    vhf->distressCancelDLG = [&](bool done) { reported = done; };
    tap(VHFButtonIDEnum::ENT);
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_TRUE(reported);
    runner.advance(245.0);
    EXPECT_EQ(sent.size(), 2u) << "the circuit ends with the cancel";
}

TEST_F(DSCCancel, ShortPowerPressDuringThePauseLeavesTheCancelGoingOutOnce)
{
    cancel(waitWithAlert());
    runner.advance(1.0);
    tap(VHFButtonIDEnum::POWERONOFF);
    EXPECT_EQ(state(), "VHFDSCSendingCancelDistressState");
    runner.advance(2.5);
    // Counts cancels alone, since the alert's own transmission may be in the list too.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](auto const& t) { return t->carriedMessage()->className() == "DistressCancelMessage"; }), 1);
    EXPECT_EQ(screen(), "DisplayDSCReportingCancel");
}

TEST_F(DSCCancel, SwitchedOffDuringThePauseSendsNothing)
{
    // POWER held from before the pause: the radio is off 2.5 s into it.
    auto alert = waitWithAlert();
    vhf->keyDown(VHFButtonIDEnum::POWERONOFF);
    runner.advance(0.5);
    cancel(alert);
    // Kept now, because once the radio is off the current state is a different one.
    auto* cancelling = static_cast<VHFDSCSendingCancelDistressState*>(vhf->currentState());
    // POWER has been down 0.5 s already, so this makes 3.1 s of holding and goes past the
    // switch-off, which comes while the pause is still running.
    runner.advance(2.6);
    vhf->keyUp(VHFButtonIDEnum::POWERONOFF);
    EXPECT_EQ(state(), "VHFOffState");
    runner.advance(10.0);
    // Even a late end of the pause sends nothing from a radio that is off.
    cancelling->entClickDisplayCancelTransmitting();
    for (auto const& t : sent)
        EXPECT_NE(t->carriedMessage()->className(), "DistressCancelMessage");
    // The one entry is the alert that waitWithAlert filed.
    EXPECT_EQ(vhf->logs().txMemoryDistressMessages.size(), 1u);
}
