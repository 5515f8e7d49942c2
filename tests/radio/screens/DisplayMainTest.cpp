/*
 * Exercises the radio's main screen, partly by direct calls on it and partly by key taps, and
 * checks label texts, label visibility and how many blink or countdown routines are running.
 * Powering on in the fixture brings the screen up before a test body starts. Time passes when a
 * test advances the runner, so the timed checks depend on the manual clock and not on the machine.
 * Routines are counted by name, so those strings have to match the names the screen starts them
 * under.
 */
#include "tests/radio/common/RadioPanelFixture.h"

#include "radio/model/ACKDSCMessage.h"
#include "radio/model/ACKTestMessage.h"
#include "radio/model/SimPosTimeData.h"

namespace RadioTest {
namespace {

    using Simulation::DSCMessages::ACKDSCMessage;
    using Simulation::DSCMessages::ACKTestMessage;
    using Simulation::DSCMessages::DeniedReasonType;

    // The main screen shown on a powered radio.
    struct DisplayMainTest : RadioPanelFixture {
        DisplayMainTest() { powerOn(); }
    };

    TEST(Display, CheckLenghtCutsNamesLongerThanTenCharacters)
    {
        // Names of up to ten characters pass unchanged. A longer one keeps its first eleven
        // characters and gains two dots, so "Salvamentos", with exactly eleven, loses no letter
        // and becomes "Salvamentos..". "Coruña Radio" shows that characters are counted and not
        // UTF-8 bytes: the two-byte ñ takes up one place of the eleven.
        struct Case {
            char const* name;
            char const* shown;
        } const cases[] = {
            { "", "" },
            { "Salvamento", "Salvamento" },
            { "Salvamentos", "Salvamentos.." },
            { "Coast Station Vigo", "Coast Stati.." },
            { "Coruña Radio", "Coruña Radi.." },
        };
        for (auto const& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Display::checkLenght(c.name), c.shown);
        }
        EXPECT_EQ(Display::generateName(""), "");
        EXPECT_EQ(Display::generateName("Vigo"), "(Vigo)");
    }

    TEST_F(DisplayMainTest, ChannelLabelShowsTheFirstTwoCharacters)
    {
        // Cutting to two characters drops the plan letter, so "07A" reads "07". The same cut would
        // turn "none" into "no", which is why that value is replaced by dashes.
        for (auto const& [number, shownText] : { std::pair { "07A", "07" }, { "none", "--" }, { "88A", "88" }, { "16", "16" } }) {
            main->setChannelNumberLabel(number);
            EXPECT_EQ(labelText(main->VHFChannelNumberLabel), shownText);
        }
    }

    TEST_F(DisplayMainTest, TimeShowsHoursAndMinutesOrEightsWhenUnknown)
    {
        Simulation::SimPosTimeData record;
        record.time(Engine::DateTime { 2024, 6, 1, 9, 5, 0 });
        main->updatePOS(record);
        EXPECT_EQ(labelText(main->VHFUTCLabel), "09:05");
        // The record still carries 09:05 here, so the flag takes precedence over a time that is
        // present.
        record.isTimeUnknown(true);
        main->updatePOS(record);
        EXPECT_EQ(labelText(main->VHFUTCLabel), "88:88");
    }

    TEST_F(DisplayMainTest, CancelCountdownRunsOnceAndRestartsFromTwo)
    {
        main->startCancelDownCount();
        // The second start comes while the countdown is running and must not add a routine; two of
        // them would each count the label down.
        main->startCancelDownCount();
        EXPECT_EQ(main->routineCount("downCountCancel"), 1);
        EXPECT_EQ(labelText(main->VHFCancelLabel), "press CLR for 2 seconds to cancel");
        runner.advance(1.0);
        EXPECT_EQ(labelText(main->VHFCancelLabel), "press CLR for 1 seconds to cancel");
        runner.advance(1.0);
        EXPECT_EQ(labelText(main->VHFCancelLabel), "press CLR for 0 seconds to cancel");
        main->stopCancelDownCount();
        EXPECT_FALSE(shown(main->VHFCancelLabel));
        // A stopped countdown starts afresh from 2 and does not resume from the 0 it had reached.
        main->startCancelDownCount();
        EXPECT_EQ(labelText(main->VHFCancelLabel), "press CLR for 2 seconds to cancel");
    }

    TEST_F(DisplayMainTest, CancelCountdownEndedByHidingTheScreenStartsAgain)
    {
        main->startCancelDownCount();
        runner.advance(1.0);
        // Opening the DSC menu hides the main screen in mid-countdown. The power key then leads
        // back to the main screen instead of switching the radio off, as the assertion on the
        // screen name confirms.
        tap(VHFButtonIDEnum::DSCMENU);
        tap(VHFButtonIDEnum::POWERONOFF);
        ASSERT_EQ(screenName(), "DisplayMain");
        EXPECT_EQ(main->routineCount("downCountCancel"), 0);
        // The rule that a running countdown is not started twice must not outlast the routine
        // itself. If the screen still believed it was counting after being hidden, this call would
        // do nothing and the count would stay at 0.
        main->startCancelDownCount();
        EXPECT_EQ(main->routineCount("downCountCancel"), 1);
        EXPECT_EQ(labelText(main->VHFCancelLabel), "press CLR for 2 seconds to cancel");
    }

    TEST_F(DisplayMainTest, IndividualAcknowledgementShowsTheSenderAndItsName)
    {
        // The closing ">" goes on the last line in use: after the number when there is no name,
        // otherwise after the name. Long names are cut as in checkLenght, so "Finisterre Traffic"
        // keeps "Finisterre " with its space and ends in "..>".
        struct Case {
            char const* name;
            char const* from;
            char const* nameLabel;
        } const cases[] = {
            { "", "from 224000002>", "" },
            { "Vigo Radio", "from 224000002", "Vigo Radio>" },
            { "Finisterre Traffic", "from 224000002", "Finisterre ..>" },
        };
        for (auto const& c : cases) {
            SCOPED_TRACE(c.name);
            auto ack = std::make_shared<ACKDSCMessage>();
            ack->ack(true);
            ack->mmsiEmitter("224000002");
            main->showIndividualACK(ack, c.name);
            EXPECT_EQ(labelText(main->VHFFromLabel), c.from);
            EXPECT_EQ(labelText(main->VHFNameLabel), c.nameLabel);
            EXPECT_TRUE(shown(main->VHFACKReceivedLabel));
            EXPECT_EQ(main->routineCount("labelNameBlink"), 1);
            // One stop call has to end the whole group, the sender's blink as well as the banner,
            // or the next case would start with routines left over from this one.
            main->stopACKReceivedLabels();
            EXPECT_FALSE(shown(main->VHFACKReceivedLabel));
            EXPECT_EQ(main->routineCount("labelFromBlink"), 0);
        }
    }

    TEST_F(DisplayMainTest, UnableToComplyShowsTheReasonAndNoAcknowledgementBanner)
    {
        auto ack = std::make_shared<ACKDSCMessage>();
        // The ack flag selects the banners: true gives the received banner of the test above,
        // false gives the unable-to-comply labels together with the reason.
        ack->ack(false);
        ack->reasonType(DeniedReasonType::BUSY);
        main->showIndividualACK(ack, "Vigo Radio");
        EXPECT_EQ(labelText(main->VHFReasonLabel), "busy");
        EXPECT_TRUE(shown(main->VHFUnableToLabel));
        EXPECT_TRUE(shown(main->VHFIndividualLabel));
        EXPECT_FALSE(shown(main->VHFACKReceivedLabel));
        tap(VHFButtonIDEnum::CLR);
        EXPECT_FALSE(shown(main->VHFUnableToLabel));
        EXPECT_EQ(main->routineCount("labelReasonBlink"), 0);

        // 42 matches no entry of the reason table. The lookup has to yield an empty text for it,
        // and must not keep the "busy" shown before.
        ack->reasonType(static_cast<DeniedReasonType>(42));
        main->showIndividualACK(ack, "");
        EXPECT_EQ(labelText(main->VHFReasonLabel), "") << "a reason outside the table has no text";
    }

    TEST_F(DisplayMainTest, TestAcknowledgementFromAnUnknownSenderBlinksTheTestLabel)
    {
        auto ack = std::make_shared<ACKTestMessage>();
        ack->mmsiEmitter("002241022");
        main->showTestACK(ack, "");
        EXPECT_EQ(labelText(main->VHFFromLabel), "from 002241022>");
        // With no name to show, the test label and the sender's number carry the message, and no
        // blink is started for the name.
        EXPECT_EQ(main->routineCount("labelTestBlink"), 1);
        EXPECT_EQ(main->routineCount("labelNameBlink"), 0);
    }

    TEST_F(DisplayMainTest, BannersBlinkEverySixTenthsOfASecond)
    {
        main->showTrafficGroups();
        EXPECT_TRUE(shown(main->VHFGroupLabel));
        // The extra hundredth carries the clock just past the first switch at 0.6 s. The next
        // advance ends at 1.21 s, just past the second switch at 1.2 s, so neither check falls on
        // the edge itself.
        runner.advance(0.61);
        EXPECT_FALSE(shown(main->VHFGroupLabel));
        runner.advance(0.6);
        EXPECT_TRUE(shown(main->VHFGroupLabel));
        main->stopGroupBlink();
        EXPECT_FALSE(shown(main->VHFGroupLabel));
        EXPECT_FALSE(shown(main->VHFTrafficLabel));
    }

    TEST_F(DisplayMainTest, SendingDistressSequenceEndsInTheWaitingBanners)
    {
        main->startWaitingDistressACK();
        EXPECT_TRUE(shown(main->VHFSendingDistressLabel));
        EXPECT_TRUE(shown(main->VHFDistressCancelLabel));
        runner.advance(7.0);
        EXPECT_EQ(main->routineCount("labelDistressBlink"), 0);
        // The sending phase lasts a little over 7 seconds: at 7.0 s the waiting blinks have not
        // begun, and by 7.25 s they have replaced the sending label. The cancel label stays up
        // through the change.
        runner.advance(0.25);
        EXPECT_FALSE(shown(main->VHFSendingDistressLabel));
        EXPECT_TRUE(shown(main->VHFDistressCancelLabel));
        EXPECT_EQ(main->routineCount("labelDistressBlink"), 1);
        EXPECT_EQ(main->routineCount("labelWaitForAckBlink"), 1);
        main->stopWaitingACKBlink();
        EXPECT_FALSE(shown(main->VHFWaitForAckLabel));
        EXPECT_FALSE(shown(main->VHFDistressCancelLabel));
    }

    TEST_F(DisplayMainTest, StoppingTheWaitForAcknowledgementBlinkEndsEveryOneStarted)
    {
        // Started twice over: by an individual call's wait and by the distress wait.
        main->showWaitingIndiv(std::make_shared<ACKDSCMessage>());
        main->showWaitingDistress();
        // Unlike the cancel countdown, this blink may run twice under one name, which is the
        // situation the stop below has to handle.
        ASSERT_EQ(main->routineCount("labelWaitForAckBlink"), 2);
        main->stopWaitingACKBlink();
        // A routine that survived the stop would light the label again at one of its switches.
        // Four checks 0.6 s apart span two full on and off periods, so one lucky look at a dark
        // phase is not enough to pass.
        for (int i = 0; i < 4; ++i) {
            runner.advance(0.6);
            EXPECT_FALSE(shown(main->VHFWaitForAckLabel));
        }
    }

    TEST_F(DisplayMainTest, HidingTheScreenEndsItsBlinks)
    {
        main->showTrafficGroups();
        // No stop method is called here; hiding the screen has to end the blink by itself.
        tap(VHFButtonIDEnum::DSCMENU);
        EXPECT_EQ(main->routineCount("labelGroupBlink"), 0);
    }

}
}
