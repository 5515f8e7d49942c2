/*
 * Tests channel selection on a powered radio: switching between the Int, USA and CAN plans,
 * stepping, tagging, transmit power and working channels. Keys and direct calls on the channels
 * object are mixed, since some cases, such as a number the plan lacks, are easiest to set up
 * directly. Results are read both from the model and from the labels, because the two may differ
 * while a DSC screen is shown. The plan key cycles in a fixed order, and several tests count taps
 * to reach a plan.
 */
#include "tests/radio/common/RadioPanelFixture.h"

#include "radio/model/ChannelTypeTable.h"
#include "radio/unit/VHFStateEvents.h"

namespace RadioTest {
namespace {

    using Key = VHFButtonIDEnum;
    using VHFDeviceChannels = RadioPanelFixture;

    TEST_F(VHFDeviceChannels, PlanKeyCyclesThePlansAndRemembersEachPlansChannel)
    {
        powerOn();
        vhf->channels().setChannel("72");
        // Channel 72 is tuned in Int before the first tap. USA and CAN have not been used yet and
        // come up on 16, and the third tap returns to Int and its remembered 72.
        struct Step {
            char const* plan;
            char const* channel;
        } const steps[] = { { "USA", "16" }, { "CAN", "16" }, { "Int", "72" } };
        for (auto const& step : steps) {
            SCOPED_TRACE(step.plan);
            tap(Key::UIC);
            EXPECT_EQ(vhf->channels().getChannelTableType(), step.plan);
            EXPECT_EQ(channel(), step.channel);
            // Adding the three flags as integers checks that exactly one plan label is lit,
            // whichever it is.
            EXPECT_EQ(shown(main->VHFChTypeIntLabel) + shown(main->VHFChTypeUSAtLabel) + shown(main->VHFChTypeCANLabel), 1);
            EXPECT_EQ(vhf->channels()._currentTaggedList, &vhf->channels().taggedList(step.plan));
        }
        EXPECT_TRUE(shown(main->VHFChTypeIntLabel));
    }

    TEST_F(VHFDeviceChannels, TagListsBelongToTheirPlan)
    {
        powerOn();
        tap(Key::TAG);
        EXPECT_TRUE(shown(fixed->VHFIsTaggedLabel));
        tap(Key::UIC);
        EXPECT_EQ(vhf->channels().taggedChannelListSize(), 0);
        EXPECT_FALSE(shown(fixed->VHFIsTaggedLabel)) << "16 of USA is not tagged";
        // Two more taps pass through CAN and back to Int, where the tag set at the start must
        // still be in the list.
        tap(Key::UIC);
        tap(Key::UIC);
        EXPECT_EQ(vhf->channels().taggedChannelListSize(), 1);
        tap(Key::TAG);
        EXPECT_EQ(vhf->channels().taggedChannelListSize(), 0);
    }

    TEST_F(VHFDeviceChannels, HiLoTogglesPowerOnlyWhereThePlanAllowsIt)
    {
        powerOn();
        tap(Key::HILO);
        EXPECT_FALSE(vhf->channels().currentChannel()->fullPower());
        EXPECT_TRUE(shown(fixed->VHFLoPowerLabel));
        EXPECT_FALSE(shown(fixed->VHFHiPowerLabel));
        // Channel 16 was just set to low power, so tuning it again has to restore high power and
        // not the last setting.
        vhf->channels().setChannel16();
        EXPECT_TRUE(vhf->channels().currentChannel()->fullPower()) << "16 always comes up at high power";

        tap(Key::UIC);
        tap(Key::UIC);
        ASSERT_EQ(vhf->channels().getChannelTableType(), "CAN");
        vhf->channels().setChannel("10");
        // Read from the channel instead of assumed, so the check holds whichever power the plan
        // fixes for channel 10.
        bool before = vhf->channels().currentChannel()->fullPower();
        tap(Key::HILO);
        EXPECT_EQ(vhf->channels().currentChannel()->fullPower(), before) << "channel 10 of CAN has fixed power";
    }

    TEST_F(VHFDeviceChannels, StepsWrapAroundThePlan)
    {
        powerOn();
        auto const& keys = vhf->channels().currentChannelsTable()->getOrderedKeyList();
        std::string first = keys.front();
        std::string last = keys.back();
        vhf->channels().setChannel(last);
        vhf->channels().channelUp();
        EXPECT_EQ(channel(), first);
        vhf->channels().channelDown();
        EXPECT_EQ(channel(), last);
    }

    TEST_F(VHFDeviceChannels, AnUnknownNumberTunesTheNoneChannelAndStepsLeaveItForThePlanEnds)
    {
        powerOn();
        auto const keys = vhf->channels().currentChannelsTable()->getOrderedKeyList();
        vhf->channels().setChannel("99");
        vhf->channels().updateChannelInterface();
        EXPECT_EQ(channel(), "none");
        EXPECT_EQ(labelText(main->VHFChannelNumberLabel), "--") << "no number, in any language";
        // The none channel has no place in the ordered list, so there is no neighbour to step to:
        // up enters at the first key and down at the last.
        vhf->channels().channelUp();
        EXPECT_EQ(channel(), keys.front());
        vhf->channels().setChannel("99");
        vhf->channels().channelDown();
        EXPECT_EQ(channel(), keys.back());
    }

    TEST_F(VHFDeviceChannels, AWorkingChannelIsTunedOnlyWhenThePlanHoldsIt)
    {
        // The working channels calls name are the international plan's; a plan lacking one leaves the
        // radio where it is.
        struct Case {
            char const* plan;
            char const* number;
            bool tuned;
        } const cases[] = {
            { "Int", "02", true },
            { "USA", "02", false },
            { "USA", "none", false },
            { "USA", "72", true },
            { "CAN", "07", false },
            { "CAN", "07A", true },
        };
        powerOn();
        for (auto const& c : cases) {
            SCOPED_TRACE(std::string(c.plan) + " " + c.number);
            // Taps until the wanted plan comes round. The names in the table must be ones the key
            // cycles through, or this loop would not end.
            while (vhf->channels().getChannelTableType() != c.plan)
                tap(Key::UIC);
            // Gives each case a known starting point, so a refused number can be recognised by the
            // radio still being on 16.
            vhf->channels().setChannel16();
            EXPECT_EQ(vhf->channels().planHolds(c.number), c.tuned);
            EXPECT_EQ(vhf->channels().tuneWorkingChannel(c.number), c.tuned);
            EXPECT_EQ(channel(), c.tuned ? c.number : "16");
            // The label holds two characters, so "07A" is expected as "07", while the channel
            // itself keeps its full number.
            EXPECT_EQ(labelText(main->VHFChannelNumberLabel), c.tuned ? std::string(c.number).substr(0, 2) : "16");
        }
    }

    TEST_F(VHFDeviceChannels, APlanChangeToARememberedNumberThePlanLacksTunesItsNoneChannel)
    {
        powerOn();
        vhf->channels().setChannel("99");
        // Three taps make a full round. Int remembers "99", which it does not hold, and coming
        // back must give its none channel and not a null pointer.
        tap(Key::UIC);
        tap(Key::UIC);
        tap(Key::UIC);
        ASSERT_EQ(vhf->channels().getChannelTableType(), "Int");
        ASSERT_NE(vhf->channels().currentChannel(), nullptr);
        EXPECT_EQ(channel(), "none");
        EXPECT_EQ(vhf->channels().currentChannel(), vhf->channels().currentChannelsTable()->getNoneChannel());
        tap(Key::UP);
        EXPECT_EQ(channel(), vhf->channels().currentChannelsTable()->getOrderedKeyList().front());
    }

    TEST_F(VHFDeviceChannels, StepsFromAChannelOfAnotherPlanStartAtThePlanEnds)
    {
        // A question condition may set the plan under a channel tuned in another plan.
        powerOn();
        vhf->channels().setChannel("72");
        // Sets the plan alone: unlike the plan key, it leaves both the tuned channel and the
        // tagged list as they were.
        vhf->channels().setChannelsTable("USA");
        EXPECT_EQ(vhf->channels().getChannelTableType(), "USA");
        EXPECT_EQ(vhf->channels()._currentTaggedList, &vhf->channels().taggedList("Int")) << "the tagged list stays";
        // USA has a 72 of its own, but the tuned channel object is the one from Int. The step
        // therefore goes to the end of the list and not to the neighbour of 72.
        vhf->channels().channelDown();
        EXPECT_EQ(channel(), vhf->channels().currentChannelsTable()->getOrderedKeyList().back());
        // Compares the objects, since an equal number could still belong to the other plan's
        // table.
        EXPECT_EQ(vhf->channels().currentChannel(), vhf->channels().currentChannelsTable()->getChannel(channel()));
    }

    TEST_F(VHFDeviceChannels, IndicatorsAreLeftAloneWhileADscScreenIsShown)
    {
        powerOn();
        tap(Key::DSCMENU);
        vhf->channels().setChannel("72");
        vhf->channels().updateChannelInterface();
        // The model is already on 72 here, but the main screen's label keeps its old text while
        // the DSC menu is up.
        EXPECT_EQ(labelText(main->VHFChannelNumberLabel), "16");
        // Leaves the menu for the main screen, which catches up with the channel tuned in the
        // meantime.
        tap(Key::POWERONOFF);
        EXPECT_EQ(labelText(main->VHFChannelNumberLabel), "72");
    }

    TEST_F(VHFDeviceChannels, ScanIndicatorStaysOffTheMainScreenWhileADscScreenIsShown)
    {
        powerOn();
        tap(Key::DSCMENU);
        vhf->scan().startNormalScan();
        vhf->scan().startDW();
        // Both functions were started, yet their blinks must not run on a screen that is hidden.
        EXPECT_EQ(main->routineCount("ScanBlinkLabelCR"), 0);
        EXPECT_EQ(main->routineCount("DWBlinkLabelCR"), 0);
        vhf->scan().stopNormalScan();
        vhf->scan().stopDW();
        // Stopping them must not bring the main screen back over the menu either.
        EXPECT_EQ(screenName(), "DisplayDSCMenu");
    }

    TEST_F(VHFDeviceChannels, WorkingChannelListsSplitTheIntPlanBySimplexAndDuplex)
    {
        // The two lists together must be as long as the Int plan, so a channel dropped from both
        // would show up as a shortfall. The checks below place 16 on the ship-to-ship side and 01
        // on the coastal side.
        std::size_t total = vhf->channels().channelsShipShip.size() + vhf->channels().channelsShipCoastal.size();
        EXPECT_EQ(total, Simulation::ChannelsTables::ChannelTypeTable {}.getChannelTable("Int")->size());
        EXPECT_NE(vhf->channels().channelsShipShip.getChannel("16"), nullptr);
        EXPECT_NE(vhf->channels().channelsShipCoastal.getChannel("01"), nullptr);
        EXPECT_EQ(vhf->channels().channelsShipCoastal.getChannel("16"), nullptr);
    }

}
}
