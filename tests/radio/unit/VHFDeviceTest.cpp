/*
 * Tests the radio as a whole: which state each event selects, what each key does on press, hold
 * and release, what power-off cleans up, and how GPS data and DSC calls enter. Keys go through
 * keyDown and keyUp to the state in force, and changeState replaces that state. A hold is a
 * routine on the radio that reports to whichever state is current, so tests advance the runner
 * past a key's hold time to see its long-press effect. The last tests register recording states of
 * their own to observe exactly what the radio passes on.
 */
#include "tests/radio/common/RadioPanelFixture.h"

#include "engine/core/Time.h"

#include "radio/model/Constants.h"
#include "radio/states/VHFActiveState.h"
#include "radio/unit/VHFStateEvents.h"

#include <algorithm>
#include <iterator>

namespace RadioTest {
namespace {

    using Key = VHFButtonIDEnum;
    using VHFDeviceTest = RadioPanelFixture;

    TEST_F(VHFDeviceTest, InitialisationLeavesTheRadioOffOnChannel16OfTheIntPlan)
    {
        EXPECT_EQ(state(), "VHFOffState");
        EXPECT_EQ(vhf->channels().getChannelTableType(), "Int");
        EXPECT_EQ(channel(), "16");
        EXPECT_FLOAT_EQ(vhf->reception().volumeLevel(), 0.5f);
        EXPECT_EQ(vhf->dsc().posRequestMode(), 3);
        EXPECT_EQ(vhf->posSourceMode(), 2);
        // Compares addresses: the record in use is the GPS record itself, not one with equal
        // contents.
        EXPECT_EQ(&vhf->currentPosTimeData(), &vhf->GPSPosTimeData());
        for (auto* record : { &vhf->GPSPosTimeData(), &vhf->ManualPosTimeData() }) {
            EXPECT_EQ(record->position()->latitudeForDisplay(), "99º99' -");
            EXPECT_EQ(record->position()->longitudeForDisplay(), "999º99' -");
            EXPECT_TRUE(record->isTimeUnknown());
        }
        EXPECT_EQ(vhf->display().dimmerLevel(), 0);
        EXPECT_FALSE(main->getDisplay().activeSelf());
        EXPECT_FALSE(fixed->getDisplay().activeSelf());
        // The position label is already set although the panel it sits on is still hidden.
        EXPECT_TRUE(shown(fixed->VHFGPSPosLabel));
        EXPECT_FALSE(shown(fixed->VHFManualPosLabel));
    }

    TEST_F(VHFDeviceTest, EachEventTakesTheRadioToItsOwnState)
    {
        struct Row {
            std::string_view event;
            char const* className;
        } const rows[] = {
            { VHFStateEvents::VHFOFFEVENT, "VHFOffState" },
            { VHFStateEvents::VHFONEVENT, "VHFMainMenuState" },
            { VHFStateEvents::VHFMENUDSCEVENT, "VHFDSCMenuState" },
            { VHFStateEvents::VHFMENUDSCTXEVENT, "VHFDSCMenuTxState" },
            { VHFStateEvents::VHFMENUDSCMANUALSETEVENT, "VHFDSCMenuManualSetState" },
            { VHFStateEvents::VHFMENUDSCSETUPEVENT, "VHFDSCMenuSetupState" },
            { VHFStateEvents::VHFMENUDSCMMSIAGENDAEVENT, "VHFDSCMenuMMSIAgendaState" },
            { VHFStateEvents::VHFMENUDSCMMSIAGENDAEDITEVENT, "VHFDSCMenuMMSIAgendaEditState" },
            { VHFStateEvents::VHFMENUDSCPOSTIMEEDITEVENT, "VHFDSCMenuPosTimeEditState" },
            { VHFStateEvents::VHFMENUDSCINTERNALTESTEVENT, "VHFDSCInternalTestState" },
            { VHFStateEvents::VHFDSCRESUMECALLEVENT, "VHFDSCResumeCallState" },
            { VHFStateEvents::VHFSCANEVENT, "VHFScanState" },
            { VHFStateEvents::VHFSCANEVENTPRIORITY, "VHFScanStatePriority" },
            { VHFStateEvents::VHFDWEVENT, "VHFDualWatchState" },
            { VHFStateEvents::VHFMENUDSCLOGEVENT, "VHFDSCMenuLogState" },
            { VHFStateEvents::VHFMENUDSCLOGRXACKEVENT, "VHFDSCMenuLogRxACKState" },
            { VHFStateEvents::VHFRECEPTIONEVENT, "VHFReceptionState" },
            { VHFStateEvents::VHFWAITINGACKEVENT, "VHFWaitingACKState" },
            { VHFStateEvents::VHFMANUALPOSREQUESTEVENT, "VHFManualPosRequestState" },
            { VHFStateEvents::VHFCANCELDISTRESSEVENT, "VHFDSCSendingCancelDistressState" },
            { VHFStateEvents::VHFMENUDSCTXPOSTIMEEDITEVENT, "VHFDSCMenuTxPosTimeEditState" },
        };
        // Starting powered, the rows run in order without a reset, so each state is entered from
        // the one above it and the first row also covers switching off.
        powerOn();
        for (auto const& row : rows) {
            SCOPED_TRACE(row.event);
            vhf->changeState(row.event);
            ASSERT_NE(vhf->currentState(), nullptr);
            EXPECT_EQ(state(), row.className);
            // The off state is the one row whose state must report itself as not active.
            EXPECT_EQ(vhf->currentState()->isActiveState(), row.event != VHFStateEvents::VHFOFFEVENT);
            // One frame lets whatever the state started run before the next event replaces it.
            runner.step();
        }
        // And the radio has no state that no event reaches.
        for (auto const& [event, registered] : vhf->states)
            EXPECT_TRUE(std::any_of(std::begin(rows), std::end(rows), [&](Row const& row) { return row.event == event; })) << event;
        // The text has a T after POS that the constant's name lacks. States are found by this
        // text, so respelling it would change the key they are registered under.
        EXPECT_EQ(VHFStateEvents::VHFMANUALPOSREQUESTEVENT, "VHFMANUALPOSTREQUESTEVENT");
        // An event with no state registered yields null rather than a default state.
        EXPECT_EQ(vhf->getState(VHFStateEvents::VHFDISTRESSEVENT), nullptr);
    }

    TEST_F(VHFDeviceTest, PowerPressTurnsTheRadioOnBeforeTheRelease)
    {
        vhf->keyDown(Key::POWERONOFF);
        EXPECT_EQ(state(), "VHFMainMenuState");
        // The press has already switched the radio on; its release must not be taken for a second
        // press that switches it off.
        vhf->keyUp(Key::POWERONOFF);
        EXPECT_EQ(state(), "VHFMainMenuState");
        EXPECT_EQ(vhf->display().dimmerLevel(), 1);
        EXPECT_EQ(screenName(), "DisplayMain");
        EXPECT_TRUE(main->getDisplay().activeSelf());
        EXPECT_TRUE(fixed->getDisplay().activeSelf());
        EXPECT_FALSE(turningOff->getDisplay().activeSelf());
        EXPECT_EQ(labelText(main->VHFChannelNumberLabel), "16");
        EXPECT_TRUE(shown(main->VHFChTypeIntLabel));
        EXPECT_FALSE(shown(main->VHFChTypeUSAtLabel));
        EXPECT_FALSE(shown(main->VHFChTypeCANLabel));
        EXPECT_TRUE(shown(fixed->VHFHiPowerLabel));
        EXPECT_FALSE(shown(fixed->VHFLoPowerLabel));
        // The label is lit for a simplex channel, whatever its name suggests, so being shown on 16
        // is correct here.
        EXPECT_TRUE(shown(main->VHFIsDuplexLabel)) << "channel 16 is simplex";
    }

    TEST_F(VHFDeviceTest, PositionAndTimeShowUnknownOncePoweredOn)
    {
        powerOn();
        EXPECT_EQ(labelText(main->VHFLatitudeLabel), "99º99' -");
        EXPECT_EQ(labelText(main->VHFLongitudeLabel), "999º99' -");
        EXPECT_EQ(labelText(main->VHFUTCLabel), "88:88");
        vhf->GPSUpdatePosition(43, -8);
        vhf->GPSUpdateDateTime(Engine::DateTime { 2024, 6, 1, 14, 15, 0 });
        // The labels are refreshed periodically, not by the GPS calls, so a second has to pass
        // before the new values are expected.
        runner.advance(1.0);
        EXPECT_EQ(labelText(main->VHFUTCLabel), "14:15");
        // Compared with the record's own text, so this checks that the label follows the record
        // without fixing how 43 degrees is written.
        EXPECT_EQ(labelText(main->VHFLatitudeLabel), vhf->GPSPosTimeData().position()->latitudeForDisplay());
    }

    TEST_F(VHFDeviceTest, PowerHeldCountsDownAndSwitchesOffNearThreeSeconds)
    {
        powerOn();
        vhf->keyDown(Key::POWERONOFF);
        EXPECT_EQ(screenName(), "DisplayTurningOff");
        // The countdown takes over the whole display: the panel that normally stays beside the
        // main screen is hidden too.
        EXPECT_FALSE(fixed->getDisplay().activeSelf());
        EXPECT_EQ(labelText(turningOff->labelTurningOff), "turning off: 3 seconds");
        runner.advance(1.0);
        EXPECT_EQ(labelText(turningOff->labelTurningOff), "turning off: 2 seconds");
        runner.advance(1.0);
        EXPECT_EQ(labelText(turningOff->labelTurningOff), "turning off: 1 seconds");
        EXPECT_EQ(state(), "VHFMainMenuState");
        // This makes 2.95 s since the press, still on; the next 0.1 s makes 3.05 s and crosses the
        // three-second limit.
        runner.advance(0.95);
        EXPECT_EQ(state(), "VHFMainMenuState");
        runner.advance(0.1);
        EXPECT_EQ(state(), "VHFOffState");
        EXPECT_FALSE(turningOff->getDisplay().activeSelf());
        EXPECT_FALSE(main->getDisplay().activeSelf());
        EXPECT_EQ(vhf->display().dimmerLevel(), 0);
        vhf->keyUp(Key::POWERONOFF);
        EXPECT_EQ(state(), "VHFOffState") << "the release after switching off does nothing";
    }

    TEST_F(VHFDeviceTest, PowerReleasedBeforeThreeSecondsReturnsToTheChannelStateFromAnyPoweredState)
    {
        for (auto event : { VHFStateEvents::VHFONEVENT, VHFStateEvents::VHFSCANEVENT, VHFStateEvents::VHFDWEVENT, VHFStateEvents::VHFMENUDSCEVENT }) {
            SCOPED_TRACE(event);
            powerOn();
            vhf->changeState(event);
            // 2.5 s is long enough for the countdown to be showing but short of switching off, and
            // the radio returns to the main state rather than to the one it was in.
            hold(Key::POWERONOFF, 2.5);
            EXPECT_EQ(state(), "VHFMainMenuState");
            EXPECT_EQ(screenName(), "DisplayMain");
            EXPECT_TRUE(fixed->getDisplay().activeSelf());
            // Takes the time since the press to 3.5 s, beyond the limit, to prove that the release
            // cancelled the countdown.
            runner.advance(1.0);
            EXPECT_EQ(state(), "VHFMainMenuState");
            // Switches off so that powerOn in the next round again starts from the off state.
            vhf->changeState(VHFStateEvents::VHFOFFEVENT);
        }
    }

    TEST_F(VHFDeviceTest, UpHeldStepsOnceASecondThenEveryHalfSecond)
    {
        powerOn();
        // Three steps from 16 within 2.2 s, through 17 and 18 to 19.
        hold(Key::UP, 2.2);
        EXPECT_EQ(channel(), "19");
        runner.advance(1.0);
        EXPECT_EQ(channel(), "19") << "no step after the release";
        tap(Key::UP);
        EXPECT_EQ(channel(), "20");
        tap(Key::DOWN);
        EXPECT_EQ(channel(), "19");
        EXPECT_EQ(labelText(main->VHFChannelNumberLabel), "19");
    }

    TEST_F(VHFDeviceTest, Ch16TunesSixteenOnReleaseAndNineWhenHeld)
    {
        powerOn();
        vhf->channels().setChannel("72");
        // The press cannot tune yet, because the radio does not know whether it will be a tap,
        // meaning 16, or a hold, meaning 09.
        vhf->keyDown(Key::CH16);
        EXPECT_EQ(channel(), "72") << "not on the press";
        vhf->keyUp(Key::CH16);
        EXPECT_EQ(channel(), "16");

        vhf->channels().setChannel("72");
        vhf->keyDown(Key::CH16);
        runner.advance(2.05);
        EXPECT_EQ(channel(), "09") << "during the hold";
        // After a hold the release must not also do the tap's work, or the radio would jump from
        // 09 to 16.
        vhf->keyUp(Key::CH16);
        EXPECT_EQ(channel(), "09");
    }

    TEST_F(VHFDeviceTest, TagHeldTagsAllKeepingEarlierTagsFirstThenUntagsAll)
    {
        powerOn();
        // Tagged out of numerical order on purpose, so that keeping the earlier tags first can be
        // told apart from sorting the list.
        for (auto const* number : { "72", "06", "88" }) {
            vhf->channels().setChannel(number);
            tap(Key::TAG);
        }
        ASSERT_EQ(vhf->channels().taggedChannelListSize(), 3);
        hold(Key::TAG, 3.05);
        // The three earlier tags keep places 0 to 2 and the other 53 channels follow, starting
        // with 01. Tagging 72, 06 and 88 again would have made the total 59.
        ASSERT_EQ(vhf->channels().taggedChannelListSize(), 56);
        EXPECT_EQ(vhf->channels()._currentTaggedList->at(0)->channelNumber(), "72");
        EXPECT_EQ(vhf->channels()._currentTaggedList->at(1)->channelNumber(), "06");
        EXPECT_EQ(vhf->channels()._currentTaggedList->at(2)->channelNumber(), "88");
        EXPECT_EQ(vhf->channels()._currentTaggedList->at(3)->channelNumber(), "01");
        EXPECT_TRUE(shown(fixed->VHFIsTaggedLabel));
        // With the whole plan tagged, the same three-second hold does the opposite and empties the
        // list.
        hold(Key::TAG, 3.05);
        EXPECT_EQ(vhf->channels().taggedChannelListSize(), 0);
        EXPECT_FALSE(shown(fixed->VHFIsTaggedLabel));
    }

    TEST_F(VHFDeviceTest, ScanNeedsTwoTaggedChannelsAndPriorityScanOne)
    {
        powerOn();
        hold(Key::SCAN, 0.2);
        EXPECT_EQ(state(), "VHFMainMenuState");
        hold(Key::SCAN, 2.05);
        EXPECT_EQ(state(), "VHFMainMenuState") << "no tagged channel: no priority scan";
        // Tags 16, the channel tuned since power-on. One tag is too few for the normal scan but
        // enough for the priority scan.
        tap(Key::TAG);
        hold(Key::SCAN, 0.2);
        EXPECT_EQ(state(), "VHFMainMenuState");
        hold(Key::SCAN, 2.05);
        EXPECT_EQ(state(), "VHFScanStatePriority");
        tap(Key::SCAN);
        EXPECT_EQ(state(), "VHFMainMenuState");
        vhf->channels().setChannel("72");
        tap(Key::TAG);
        hold(Key::SCAN, 0.2);
        EXPECT_EQ(state(), "VHFScanState");
        // Held from within the normal scan. The hold starts the priority scan while the key is
        // still down, so acting on the release as well would end it at once.
        hold(Key::SCAN, 2.05);
        EXPECT_EQ(state(), "VHFScanStatePriority") << "the release after the hold is ignored";
    }

    TEST_F(VHFDeviceTest, ChannelKeysAreIgnoredWhileScanningOrWatching)
    {
        powerOn();
        vhf->channels().setChannel("72");
        for (auto event : { VHFStateEvents::VHFSCANEVENT, VHFStateEvents::VHFSCANEVENTPRIORITY, VHFStateEvents::VHFDWEVENT }) {
            SCOPED_TRACE(event);
            vhf->changeState(event);
            // Read after the state change, because dual watch tunes 16 on entry and that move is
            // not the keys' doing.
            std::string before = channel();
            std::string plan = vhf->channels().getChannelTableType();
            for (auto key : { Key::UP, Key::DOWN, Key::TAG, Key::HILO, Key::UIC, Key::DSCMENU })
                tap(key);
            // The expected name comes from the state registered for the event, so one check serves
            // all three modes.
            EXPECT_EQ(state(), std::string(vhf->getState(event)->className()));
            EXPECT_EQ(channel(), before);
            EXPECT_EQ(vhf->channels().getChannelTableType(), plan);
            EXPECT_EQ(vhf->channels().taggedChannelListSize(), 0);
        }
    }

    TEST_F(VHFDeviceTest, DualWatchStartsOffSixteenOnlyAndEndsWithDwOrCh16)
    {
        // Squelch closed before power-on: an open squelch counts as a signal, which holds the watch.
        vhf->reception().setSQLLevel(0.5f);
        powerOn();
        tap(Key::DW);
        EXPECT_EQ(state(), "VHFMainMenuState");
        vhf->channels().setChannel("72");
        tap(Key::DW);
        EXPECT_EQ(state(), "VHFDualWatchState");
        EXPECT_EQ(vhf->scan()._watchChannel, "72");
        tap(Key::DW);
        EXPECT_EQ(state(), "VHFMainMenuState");
        // Starts the watch a second time, since the last DW ended it, so that CH16 has a watch to
        // end.
        tap(Key::DW);
        tap(Key::CH16);
        EXPECT_EQ(state(), "VHFMainMenuState");
    }

    TEST_F(VHFDeviceTest, DistressOpensTheDistressAlertUnlessItIsShown)
    {
        powerOn();
        vhf->keyDown(Key::DISTRESS);
        EXPECT_EQ(screenName(), "DisplayDSCDistressCall");
        // The composer builds the alert and hands it to the summary at once, for the held key to send.
        EXPECT_EQ(state(), "VHFDSCResumeCallState");
        EXPECT_TRUE(vhf->dsc()._distressButtonPressedFromActiveState);
        EXPECT_FALSE(shown(fixed->VHFHiPowerLabel));
        EXPECT_FALSE(main->getDisplay().activeSelf());
        vhf->keyUp(Key::DISTRESS);
        // The state is changed while the distress screen stays up. The second press must therefore
        // be refused because of the screen, not because of the state.
        vhf->changeState(VHFStateEvents::VHFDWEVENT);
        vhf->keyDown(Key::DISTRESS);
        EXPECT_EQ(state(), "VHFDualWatchState") << "nothing while the distress screen is shown";
    }

    TEST_F(VHFDeviceTest, DscMenuKeyOpensTheDscMenu)
    {
        powerOn();
        tap(Key::DSCMENU);
        EXPECT_EQ(state(), "VHFDSCMenuState");
        EXPECT_EQ(screenName(), "DisplayDSCMenu");
        tap(Key::PTT);
        EXPECT_FALSE(vhf->_isPTTPressed) << "PTT does nothing on a DSC screen";
    }

    TEST_F(VHFDeviceTest, PttLightsTheTransmitIndicatorWhileHeldOnTheMainScreen)
    {
        powerOn();
        vhf->keyDown(Key::PTT);
        EXPECT_TRUE(vhf->_isPTTPressed);
        EXPECT_TRUE(shown(fixed->VHFTXLabel));
        EXPECT_FALSE(vhf->reception().canRecieveRx) << "channel 16 is simplex";
        vhf->keyUp(Key::PTT);
        EXPECT_FALSE(vhf->_isPTTPressed);
        EXPECT_FALSE(shown(fixed->VHFTXLabel));
        EXPECT_TRUE(vhf->reception().canRecieveRx);

        vhf->channels().setChannel("01");
        ASSERT_TRUE(vhf->channels().currentChannel()->isDuplex());
        vhf->keyDown(Key::PTT);
        EXPECT_TRUE(vhf->_isPTTPressed);
        EXPECT_TRUE(vhf->reception().canRecieveRx) << "a duplex channel keeps receiving";
        vhf->keyUp(Key::PTT);
    }

    TEST_F(VHFDeviceTest, SwitchingOffWithPttHeldEndsTheTransmission)
    {
        // Switched off (POWER held, a scenario) while PTT is down on simplex 16; the release then
        // reaches the off radio.
        powerOn();
        vhf->keyDown(Key::PTT);
        ASSERT_FALSE(vhf->reception().canRecieveRx);
        vhf->changeState(VHFStateEvents::VHFOFFEVENT);
        // This release reaches the off state, too late for the main state to end the transmission.
        // The pressed flag, the TX label and the mute must therefore be cleared by the power cycle
        // itself.
        vhf->keyUp(Key::PTT);
        powerOn();
        EXPECT_FALSE(vhf->_isPTTPressed);
        EXPECT_FALSE(shown(fixed->VHFTXLabel));
        EXPECT_TRUE(vhf->reception().canRecieveRx);
    }

    TEST_F(VHFDeviceTest, ASecondKeyPressedDuringAHoldDoesNotInheritTheOldHold)
    {
        // UP held 3 s, then POWER tapped: the old hold must not report POWER with 3 s and switch off.
        powerOn();
        vhf->keyDown(Key::UP);
        runner.advance(3.0);
        // UP has not been released. The new press has to start its own count from zero; carrying
        // on from 3 s would meet the limit for switching off.
        vhf->keyDown(Key::POWERONOFF);
        // Longer than the half second between hold reports, so at least one repeated report for
        // POWER has been made by now.
        runner.advance(0.6);
        EXPECT_EQ(state(), "VHFMainMenuState");
        vhf->keyUp(Key::POWERONOFF);
        runner.advance(1.0);
        EXPECT_EQ(state(), "VHFMainMenuState");
        // Neither hold may leave its routine behind, although UP was never released.
        EXPECT_EQ(vhf->routineCount("buttonPressedCR"), 0);
    }

    TEST_F(VHFDeviceTest, NoGpsIndicatorFollowsThePlotterWithinASecond)
    {
        powerOn();
        // The indicator is refreshed over time, so both checks wait a second, and with no report
        // from a plotter it comes on.
        runner.advance(1.0);
        EXPECT_TRUE(shown(fixed->VHFNoGPSLabel));
        vhf->GPSState(true);
        EXPECT_TRUE(vhf->GPSPowerOn());
        runner.advance(1.0);
        EXPECT_FALSE(shown(fixed->VHFNoGPSLabel));
        vhf->changeState(VHFStateEvents::VHFOFFEVENT);
        // The same call that set the flag a moment ago leaves it false once the radio is off.
        vhf->GPSState(true);
        EXPECT_FALSE(vhf->GPSPowerOn()) << "the off radio takes the report as no plotter";
    }

    TEST_F(VHFDeviceTest, SwitchingOffWhileADscScreenIsShownHidesThatScreen)
    {
        powerOn();
        tap(Key::DSCMENU);
        // The menu object is kept here because the check after power-off concerns this screen,
        // whichever one the radio then regards as shown.
        Engine::GameObject& menu = vhf->screens().displayDSCMenu->getDisplay();
        ASSERT_TRUE(menu.activeSelf());
        vhf->changeState(VHFStateEvents::VHFOFFEVENT);
        EXPECT_FALSE(menu.activeSelf());
        EXPECT_FALSE(fixed->getDisplay().activeSelf());
        powerOn();
        EXPECT_EQ(screenName(), "DisplayMain");
        EXPECT_FALSE(menu.activeSelf());
    }

    TEST_F(VHFDeviceTest, OffStateStopsEveryRoutineOfTheRadio)
    {
        powerOn();
        vhf->keyDown(Key::UP);
        vhf->changeState(VHFStateEvents::VHFOFFEVENT);
        EXPECT_EQ(runtime.scheduler().countByName(vhf, "buttonPressedCR"), 0);
        // Two seconds are enough for a surviving hold to step the channel and for a surviving
        // refresh to rewrite the clock. Neither label nor channel may move.
        runner.advance(2.0);
        EXPECT_EQ(labelText(main->VHFUTCLabel), "88:88");
        EXPECT_EQ(channel(), "16");
    }

    TEST_F(VHFDeviceTest, InspectDescribesTheRadio)
    {
        powerOn();
        vhf->channels().setChannel("72");
        tap(Key::TAG);
        vhf->channels().setChannel("06");
        tap(Key::TAG);
        Engine::Description d;
        vhf->describe(d);
        // Returns the first value stored under the key, or a marker that makes an absent key
        // readable in the failure message.
        auto value = [&](std::string const& key) {
            for (auto const& [k, v] : d)
                if (k == key)
                    return v;
            return std::string("<missing>");
        };
        EXPECT_EQ(value("state"), "VHFMainMenuState");
        EXPECT_EQ(value("screen"), "DisplayMain");
        EXPECT_EQ(value("plan"), "Int");
        EXPECT_EQ(value("channel"), "06");
        EXPECT_EQ(value("power"), "high");
        // The tags are listed in the order they were made, not by number.
        EXPECT_EQ(value("tagged"), "72 06");
        EXPECT_EQ(value("dimmer"), "1");
        EXPECT_EQ(value("volume"), "0.5");
        EXPECT_EQ(value("squelch"), "0");
        EXPECT_EQ(value("pttPressed"), "false");
    }

}
}

#include "radio/model/DistressMessage.h"

namespace RadioTest {
namespace {

    using Simulation::DSCMessages::DistressMessage;
    using Simulation::DSCMessages::DSCMessage;
    using Simulation::DSCMessages::Addressees::Addressee;
    using Simulation::DSCMessages::Addressees::AddresseeType;
    using VHFDeviceDSCEntry = RadioPanelFixture;

    TEST_F(VHFDeviceDSCEntry, AcceptsCallsForItselfItsGroupsAndOtherStationsAllShipsCallsOnly)
    {
        // The agenda entry is what makes the radio a member of group 022400011; the group
        // 022400099 used below has no entry and is ignored.
        vhf->addElementToAgenda("Fleet", "022400011");
        auto call = [](char const* to, AddresseeType type, char const* from) {
            auto m = std::make_shared<DSCMessage>();
            m->addressee(Addressee(to, type));
            m->mmsiEmitter(from);
            return m;
        };
        vhf->dsc().onDSCMessageRx(call("224000001", AddresseeType::INDIVIDUAL, "224000002"));
        vhf->dsc().onDSCMessageRx(call("224000009", AddresseeType::INDIVIDUAL, "224000002"));
        vhf->dsc().onDSCMessageRx(call("", AddresseeType::ALLSHIPS, "224000001"));
        vhf->dsc().onDSCMessageRx(call("", AddresseeType::ALLSHIPS, "224000002"));
        vhf->dsc().onDSCMessageRx(call("022400011", AddresseeType::GROUP, "224000002"));
        vhf->dsc().onDSCMessageRx(call("022400099", AddresseeType::GROUP, "224000002"));
        // Three of the six calls are kept: the one to the radio's own number 224000001, the
        // all-ships call from 224000002 and the one to the group in the agenda. Dropped are the
        // call to another station, the radio's own all-ships call coming back and the call to the
        // unknown group.
        EXPECT_EQ(vhf->logs().rxMemoryOthersMessages.size(), 3u);
        EXPECT_TRUE(vhf->logs().rxMemoryDistressMessages.empty());
        EXPECT_FALSE(vhf->logs().rxMemoryOthersMessages.front().isRead());

        auto distress = std::make_shared<DistressMessage>();
        distress->addressee(Addressee("", AddresseeType::ALLSHIPS));
        distress->mmsiEmitter("224000005");
        // A distress alert is filed by its message type in a list of its own, although it is
        // addressed to all ships like one of the calls above.
        vhf->dsc().onDSCMessageRx(distress);
        EXPECT_EQ(vhf->logs().rxMemoryDistressMessages.size(), 1u);
    }

    TEST_F(VHFDeviceDSCEntry, LosingThePlotterFixMakesTheRecordUnknown)
    {
        // Fills position, speed, heading and time first, so that the reset has a value to clear in
        // each of them.
        vhf->GPSUpdatePosition(43, -8);
        vhf->GPSUpdateSpeed(6);
        vhf->GPSUpdateHeading(90);
        vhf->GPSUpdateDateTime(Engine::DateTime { 2024, 6, 1, 9, 5, 0 });
        EXPECT_FALSE(vhf->GPSPosTimeData().isTimeUnknown());
        vhf->GPSResetValues();
        EXPECT_TRUE(vhf->GPSPosTimeData().position()->isUnknown());
        EXPECT_TRUE(vhf->GPSPosTimeData().isTimeUnknown());
        EXPECT_EQ(vhf->GPSPosTimeData().speed(), 0);
        EXPECT_EQ(vhf->GPSPosTimeData().heading(), 0);
    }

}
}

namespace RadioTest {
namespace {

    // Records every hold report it hears.
    class ReportRecorder final : public VHFActiveState {
    public:
        using VHFActiveState::VHFActiveState;
        std::string_view className() const override { return "ReportRecorder"; }
        // Empty, so entering this state does nothing that could disturb the hold being measured.
        void initState() override { }
        void buttonPressed(VHFButtonIDEnum id, float elapsed) override { reports.emplace_back(id, elapsed); }
        std::vector<std::pair<VHFButtonIDEnum, float>> reports;
    };

    using VHFDeviceHold = RadioPanelFixture;

    TEST_F(VHFDeviceHold, ReportsAtOnceThenEveryHalfSecondWithTheSecondsHeld)
    {
        auto recorder = std::make_unique<ReportRecorder>(*vhf);
        // registerState takes ownership of the recorder, so the plain pointer is taken before the
        // move. It stays usable while the radio keeps the state.
        ReportRecorder* r = recorder.get();
        vhf->registerState("RECORD", std::move(recorder));
        vhf->changeState("RECORD");
        // Starts the hold directly instead of through keyDown, so no key operation of the state is
        // involved.
        vhf->startButtonPressed(VHFButtonIDEnum::ENT);
        // Reports fall at 0, 0.5, 1.0 and 1.5 s, which makes four; the next would come at 2.0 s.
        runner.advance(1.6);
        ASSERT_EQ(r->reports.size(), 4u);
        for (std::size_t i = 0; i < r->reports.size(); ++i) {
            EXPECT_EQ(r->reports[i].first, VHFButtonIDEnum::ENT);
            // Report i carries i half seconds. A report can be made no sooner than the frame that
            // reaches its time, hence the tolerance of one frame.
            EXPECT_NEAR(r->reports[i].second, 0.5 * static_cast<double>(i), 1.0 / 60 + 1e-6);
        }
        vhf->stopButtonPressed();
        // Stopping also clears the time held, so the next key starts from zero, and the following
        // second brings no further report.
        EXPECT_EQ(vhf->timeButtonDown, 0.0f);
        runner.advance(1.0);
        EXPECT_EQ(r->reports.size(), 4u);
    }

    TEST_F(VHFDeviceHold, TheTimeHeldIsRealTimeWhileTheReportsKeepGameTime)
    {
        // Game time at half speed: a report every half game second is one every real second, and
        // each carries the real seconds the key has been down.
        struct ScaleGuard {
            // The time scale is shared by the whole process. A destructor restores it even when an
            // ASSERT leaves the test early, so later tests run at normal speed.
            ~ScaleGuard() { Engine::Time::setTimeScale(1.0); }
        } guard;
        auto recorder = std::make_unique<ReportRecorder>(*vhf);
        ReportRecorder* r = recorder.get();
        vhf->registerState("RECORD", std::move(recorder));
        vhf->changeState("RECORD");
        Engine::Time::setTimeScale(0.5);
        vhf->startButtonPressed(VHFButtonIDEnum::POWERONOFF);
        // 3.1 real seconds are 1.55 game seconds, so reports fall at 0, 0.5, 1.0 and 1.5 in game
        // time. The seconds they carry are the real ones: 0, 1, 2 and 3.
        runner.advance(3.1);
        ASSERT_EQ(r->reports.size(), 4u);
        for (std::size_t i = 0; i < r->reports.size(); ++i)
            EXPECT_NEAR(r->reports[i].second, static_cast<double>(i), 2.0 / 60 + 1e-6);
    }

    TEST_F(VHFDeviceHold, ReportsFollowTheStateInForce)
    {
        powerOn();
        auto recorder = std::make_unique<ReportRecorder>(*vhf);
        ReportRecorder* r = recorder.get();
        vhf->registerState("RECORD", std::move(recorder));
        vhf->keyDown(VHFButtonIDEnum::UP);
        runner.advance(0.3);
        // The change comes 0.3 s into the hold. The report made on the press went to the main
        // state; the one due at 0.5 s goes to the recorder.
        vhf->changeState("RECORD");
        runner.advance(0.5);
        ASSERT_EQ(r->reports.size(), 1u);
        EXPECT_EQ(r->reports[0].first, VHFButtonIDEnum::UP);
        // 0.5 and not 0.2 shows that changing state neither restarts the hold nor its clock.
        EXPECT_NEAR(r->reports[0].second, 0.5, 1.0 / 60 + 1e-6);
    }

    // Records the name of every key operation the radio passes to it.
    class KeyRecorder final : public VHFActiveState {
    public:
        using VHFActiveState::VHFActiveState;
        std::string_view className() const override { return "KeyRecorder"; }
        void initState() override { }
// Defines an override that stores its own name as text. With override, a name the base class does
// not have fails to compile, so the recorded spellings are the real ones.
#define VHF_RECORD(operation) \
    void operation() override { heard.emplace_back(#operation); }
        VHF_RECORD(powerOnOffClickDown)
        VHF_RECORD(powerOnOffClickUp)
        VHF_RECORD(DistressClickDown)
        VHF_RECORD(DistressClickUp)
        VHF_RECORD(DimmerClick)
        VHF_RECORD(TagClickDown)
        VHF_RECORD(TagClickUp)
        VHF_RECORD(HiLoClick)
        VHF_RECORD(GroupChClick)
        VHF_RECORD(UpClickDown)
        VHF_RECORD(UpClickUp)
        VHF_RECORD(DownClickDown)
        VHF_RECORD(DownClickUp)
        VHF_RECORD(ScanClickDown)
        VHF_RECORD(ScanClickUp)
        VHF_RECORD(CH16ClickDown)
        VHF_RECORD(Ch16ClickUp)
        VHF_RECORD(DWClickDown)
        VHF_RECORD(MenuDSCClickDown)
        VHF_RECORD(MenuDSCClickUp)
        VHF_RECORD(ClrClickDown)
        VHF_RECORD(ClrClickUp)
        VHF_RECORD(ClrClick)
        VHF_RECORD(EntClickDown)
        VHF_RECORD(EntClickUp)
        VHF_RECORD(PTTClickDown)
        VHF_RECORD(PTTClickUp)
#undef VHF_RECORD
        std::vector<std::string> heard;
    };

    TEST_F(VHFDeviceHold, EachKeysPressReleaseAndClickReachTheStateAsItsOwnOperation)
    {
        struct Row {
            VHFButtonIDEnum key;
            char const* press;
            char const* release; // empty: the key acts on the press only
            char const* click; // empty: a click means nothing for the key
        } const rows[] = {
            { VHFButtonIDEnum::POWERONOFF, "powerOnOffClickDown", "powerOnOffClickUp", "" },
            { VHFButtonIDEnum::DISTRESS, "DistressClickDown", "DistressClickUp", "" },
            { VHFButtonIDEnum::DIMM, "DimmerClick", "", "" },
            { VHFButtonIDEnum::TAG, "TagClickDown", "TagClickUp", "" },
            { VHFButtonIDEnum::HILO, "HiLoClick", "", "" },
            { VHFButtonIDEnum::UIC, "GroupChClick", "", "" },
            { VHFButtonIDEnum::UP, "UpClickDown", "UpClickUp", "" },
            { VHFButtonIDEnum::DOWN, "DownClickDown", "DownClickUp", "" },
            { VHFButtonIDEnum::SCAN, "ScanClickDown", "ScanClickUp", "" },
            { VHFButtonIDEnum::CH16, "CH16ClickDown", "Ch16ClickUp", "" },
            { VHFButtonIDEnum::DW, "DWClickDown", "", "" },
            { VHFButtonIDEnum::DSCMENU, "MenuDSCClickDown", "MenuDSCClickUp", "" },
            { VHFButtonIDEnum::CLR, "ClrClickDown", "ClrClickUp", "ClrClick" },
            { VHFButtonIDEnum::ENT, "EntClickDown", "EntClickUp", "" },
            { VHFButtonIDEnum::PTT, "PTTClickDown", "PTTClickUp", "" },
        };
        auto recorder = std::make_unique<KeyRecorder>(*vhf);
        KeyRecorder* r = recorder.get();
        vhf->registerState("RECORD", std::move(recorder));
        // The recorder stays in force for the whole table, since none of its operations changes
        // state. The keys can therefore be tried one after another, POWER included.
        vhf->changeState("RECORD");
        for (Row const& row : rows) {
            // Clears the list before the action and returns a copy of what was heard, so each
            // result belongs to one action alone.
            auto heardAfter = [&](auto&& act) {
                r->heard.clear();
                act();
                return r->heard;
            };
            // An empty name becomes an empty list rather than a list holding an empty string. The
            // comparison therefore also fails when a key reaches an operation it should not.
            auto expected = [](char const* operation) { return *operation ? std::vector<std::string> { operation } : std::vector<std::string> {}; };
            // Converted to a number so that a failure message can print which key it was.
            int key = static_cast<int>(row.key);
            EXPECT_EQ(heardAfter([&] { vhf->keyDown(row.key); }), expected(row.press)) << "key " << key;
            EXPECT_EQ(heardAfter([&] { vhf->keyUp(row.key); }), expected(row.release)) << "key " << key;
            // CLR is the one key in the table with a click operation, apart from its press and
            // release; for the others a click must reach nothing.
            EXPECT_EQ(heardAfter([&] { vhf->keyClick(row.key); }), expected(row.click)) << "key " << key;
        }
    }

}
}
