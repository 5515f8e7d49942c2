// The checks a simulation question makes on the shipped radio panel, and the settings they start from.

#include "learning/Condition.h"

#include "radio/unit/VHFStateEvents.h"
#include "tests/radio/common/RadioPanelFixture.h"

using namespace RadioTest;
using Key = Simulation::VHF::VHFButtonIDEnum;

namespace {

// Adds one helper to the panel fixture. Conditions are judged against the fixture's own radio, so
// a test changes `vhf` and evaluates the same condition again.
class RadioConditions : public RadioPanelFixture {
protected:
    // Reads the list of whichever channel table is in use at the moment of the call, so a copy
    // taken earlier does not follow later tagging or a change of plan.
    VHFDeviceChannels::TaggedList tagged() { return vhf->channels().taggedList(vhf->channels().getChannelTableType()); }
};

TEST_F(RadioConditions, TheSquelchBandIncludesBothEnds)
{
    powerOn();
    SQLCondition { 0.5f }.initCondition(*vhf);
    EXPECT_FLOAT_EQ(vhf->reception().SQLLevel(), 0.5f);
    // The extra parentheses keep the macro from splitting the braces at their comma. A band from
    // 0.5 to 0.5 can only hold if both ends count as inside.
    EXPECT_TRUE((SQLCondition { 0.5f, 0.5f }.evaluate(*vhf)));
    EXPECT_TRUE((SQLCondition { 0.3f, 0.5f }.evaluate(*vhf)));
    EXPECT_TRUE((SQLCondition { 0.5f, 0.7f }.evaluate(*vhf)));
    vhf->reception().SQLLevel(0.52f); // one step of the knob above
    EXPECT_FALSE((SQLCondition { 0.5f, 0.5f }.evaluate(*vhf)));
}

TEST_F(RadioConditions, ThePlanConditionHoldsOnlyOnItsPlan)
{
    powerOn();
    CurrentTableCondition usa("USA");
    // Shows that the radio does not start on the USA plan, so the success after initCondition is
    // due to that call.
    EXPECT_FALSE(usa.evaluate(*vhf));
    usa.initCondition(*vhf);
    EXPECT_TRUE(usa.evaluate(*vhf));
    EXPECT_FALSE(CurrentTableCondition("usa").evaluate(*vhf)); // exact text
    vhf->channels().setChannelsTable("Int");
    // The same object turns false once the plan changes: evaluate looks at the radio each time and
    // keeps no earlier answer.
    EXPECT_FALSE(usa.evaluate(*vhf));
    EXPECT_TRUE(CurrentTableCondition("Int").evaluate(*vhf));
}

TEST_F(RadioConditions, TheChannelConditionTunesAndChecksTheNumber)
{
    powerOn();
    CurrentChannelCondition c;
    c.channelNumber = "72";
    // Copied rather than assigned a literal: GCC 12, optimising, warns falsely that the literal's
    // copy into this default-made member reads it uninitialised.
    c.startChannel = c.channelNumber;
    // Starting from channel 16 makes the first check fail, so reaching 72 must be the work of
    // initCondition.
    vhf->channels().setChannel16();
    EXPECT_FALSE(c.evaluate(*vhf));
    c.initCondition(*vhf);
    EXPECT_EQ(channel(), "72");
    EXPECT_TRUE(c.evaluate(*vhf));
}

TEST_F(RadioConditions, TheTaggedConditionWantsTheSameChannelsInTheSameOrder)
{
    powerOn();
    channelsTaggedCondition none;
    EXPECT_TRUE(none.evaluate(*vhf));

    tagChannels({ "06", "08", "72" });
    VHFDeviceChannels::TaggedList now = tagged();
    // Stops the test here if tagging went wrong, because the entries are indexed up to now[2]
    // below.
    ASSERT_EQ(now.size(), 3u);
    // An empty list means that no channel may be tagged; it does not match just any list.
    EXPECT_FALSE(none.evaluate(*vhf));

    channelsTaggedCondition same;
    same.channelsTagged = now;
    EXPECT_TRUE(same.evaluate(*vhf));
    channelsTaggedCondition swapped;
    swapped.channelsTagged = { now[1], now[0], now[2] };
    EXPECT_FALSE(swapped.evaluate(*vhf));
    channelsTaggedCondition fewer;
    // The first two of three entries agree, yet the condition fails: the length has to match as
    // well.
    fewer.channelsTagged = { now[0], now[1] };
    EXPECT_FALSE(fewer.evaluate(*vhf));
}

TEST_F(RadioConditions, TheRadioIsOnOnlyOnItsMainChannelScreen)
{
    deviceOnCondition on;
    on.deviceOnState = std::string(VHFStateEvents::VHFONEVENT);
    EXPECT_EQ(state(), "VHFOffState");
    EXPECT_FALSE(on.evaluate(*vhf));
    powerOn();
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_TRUE(on.evaluate(*vhf));

    tap(Key::DSCMENU);
    // Makes sure the key really left the main screen; otherwise the next check would be judging
    // the wrong state.
    ASSERT_NE(state(), "VHFMainMenuState");
    EXPECT_FALSE(on.evaluate(*vhf));
    tap(Key::ENT); // into the first entry of the DSC menu
    ASSERT_NE(state(), "VHFMainMenuState");
    EXPECT_FALSE(on.evaluate(*vhf));

    // Its starting setting is the radio event it names.
    on.initCondition(*vhf);
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_TRUE(on.evaluate(*vhf));
}

TEST_F(RadioConditions, TheScanConditionNamesTheStateClass)
{
    vhf->reception().setSQLLevel(0.5f);
    powerOn();
    tagChannels({ "06", "72" });
    scanCondition scanning;
    // The text is the same one state() returns while the radio scans.
    scanning.typeOfScan = "VHFScanState";
    EXPECT_FALSE(scanning.evaluate(*vhf));
    tap(Key::SCAN);
    EXPECT_TRUE(scanning.evaluate(*vhf));
    scanning.initCondition(*vhf); // no starting setting: nothing changes
    EXPECT_EQ(state(), "VHFScanState");
    EXPECT_FALSE(deviceOnCondition {}.evaluate(*vhf));
}

}
