/*
 * Checks the INT, USA and CAN channel plans and the table they are built on: stepping up and down,
 * frequencies, duplex and power, and how channels are added. Channels are handed out as shared
 * objects owned by a plan, so a change made through one lookup is seen by the next. The DSC
 * channel and the "none" channel have getters of their own and stay outside the numbered list,
 * which is why stepping never reaches them.
 */
#include "radio/model/ChannelTypeTable.h"
#include "radio/model/ChannelsTableCAN.h"
#include "radio/model/ChannelsTableINT.h"
#include "radio/model/ChannelsTableUSA.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Simulation::ChannelsTables;

namespace {

// Collects the numbers met in `steps` moves up from `from`, leaving out the starting channel
// itself. `from` must be in the plan for the walk to begin there; a null start would step to the
// plan's first channel.
std::vector<std::string> walkUp(ChannelsTable& plan, std::string const& from, int steps)
{
    std::vector<std::string> numbers;
    auto channel = plan.getChannel(from);
    for (int i = 0; i < steps; ++i) {
        channel = plan.getNextChannel(channel);
        numbers.push_back(channel->channelNumber());
    }
    return numbers;
}

TEST(ChannelsTable, IntPlanStepsThroughItsNumbersAndWraps)
{
    ChannelsTableINT plan;
    EXPECT_EQ(walkUp(plan, "28", 1), std::vector<std::string> { "60" });
    EXPECT_EQ(walkUp(plan, "69", 1), std::vector<std::string> { "71" });
    EXPECT_EQ(walkUp(plan, "88", 1), std::vector<std::string> { "01" });
    EXPECT_EQ(plan.getPreviousChannel(plan.getChannel("01"))->channelNumber(), "88");
    EXPECT_EQ(plan.getPreviousChannel(plan.getChannel("71"))->channelNumber(), "69");
    // next() stops with null at the last channel, where getNextChannel() wraps round to the first.
    EXPECT_EQ(plan.next(plan.getChannel("88")), nullptr);
    EXPECT_EQ(plan.first()->channelNumber(), "01");

    // A full turn up visits every channel once and comes back; "70" and "none" are never among them.
    std::set<std::string> seen;
    auto channel = plan.first();
    // Coming back to "01" after size() steps with 56 distinct numbers seen proves a single closed
    // cycle. The numbers 01 to 28 and 60 to 88 without 70 make 28 + 28 = 56.
    for (std::size_t i = 0; i < plan.size(); ++i) {
        seen.insert(channel->channelNumber());
        channel = plan.getNextChannel(channel);
    }
    EXPECT_EQ(channel->channelNumber(), "01");
    EXPECT_EQ(seen.size(), 56u);
    EXPECT_FALSE(seen.contains("70"));
    EXPECT_FALSE(seen.contains("none"));
}

// Plain string order gives the sequence: "20" sorts before "20A", and "20A" before "21A". Numbers
// a plan lacks are passed over, so USA goes from 14 to 16, and its wrap from "88A" lands on "01A"
// because it has no plain "01".
TEST(ChannelsTable, NorthAmericanPlansPutAChannelsAfterThePlainNumber)
{
    ChannelsTableUSA usa;
    EXPECT_EQ(walkUp(usa, "14", 1), std::vector<std::string> { "16" });
    EXPECT_EQ(walkUp(usa, "20", 5), (std::vector<std::string> { "20A", "21A", "22A", "23A", "24" }));
    EXPECT_EQ(walkUp(usa, "88A", 1), std::vector<std::string> { "01A" });
    ChannelsTableCAN can;
    EXPECT_EQ(walkUp(can, "64", 3), (std::vector<std::string> { "64A", "65A", "67" }));
    EXPECT_EQ(walkUp(can, "22A", 1), std::vector<std::string> { "23" });
    EXPECT_EQ(can.getPreviousChannel(can.getChannel("64A"))->channelNumber(), "64");
}

TEST(ChannelsTable, PlansHoldTheirChannelsWithFrequencyDuplexAndPower)
{
    ChannelTypeTable plans;
    struct PlanCase {
        char const* name;
        std::size_t size;
        std::set<std::string> duplex;
        std::set<std::string> lowPower;
    };
    // The two sets list the exceptions: a channel not named in `duplex` must be simplex, and one
    // not named in `lowPower` must have full power that can be changed.
    PlanCase const planCases[] = {
        { "Int", 56,
            { "01", "02", "03", "04", "05", "07", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "60", "61",
                "62", "63", "64", "65", "66", "78", "79", "80", "81", "82", "83", "84", "85", "86" },
            { "10", "11", "15", "17", "75", "76" } },
        { "USA", 47, { "20", "24", "25", "26", "27", "28", "84", "85", "86" }, { "10", "11", "17" } },
        { "CAN", 56, { "20", "23", "24", "25", "26", "27", "28", "60", "64", "84", "85", "86" }, { "10", "11", "15", "17", "75", "76" } },
    };
    for (auto const& p : planCases) {
        SCOPED_TRACE(p.name);
        ChannelsTable* plan = plans.getChannelTable(p.name);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->ChannelTypeTable(), p.name);
        EXPECT_EQ(plan->size(), p.size);
        // Channel 70 cannot be looked up by number, even though getDSCChannel() returns a channel
        // carrying that number; "none" behaves the same way.
        EXPECT_EQ(plan->getChannel("70"), nullptr);
        EXPECT_EQ(plan->getDSCChannel()->channelNumber(), "70");
        EXPECT_EQ(plan->getDSCChannel()->txFreq(), 156525000);
        EXPECT_FALSE(plan->getDSCChannel()->isDuplex());
        EXPECT_EQ(plan->getNoneChannel()->rxFreq(), 0);
        EXPECT_EQ(plan->getChannel("none"), nullptr);
        EXPECT_EQ(plan->keys(), plan->getOrderedKeyList()); // the plans add their channels in key order
        for (auto const& key : plan->keys()) {
            SCOPED_TRACE(key);
            auto channel = plan->getChannel(key);
            ASSERT_NE(channel, nullptr);
            EXPECT_EQ(channel->channelNumber(), key);
            // Takes the two digits and drops any suffix, so "64A" is checked with the frequency of
            // 64.
            int n = std::stoi(key.substr(0, 2));
            // Channels lie 50 kHz apart in two runs, the second offset by 25 kHz. Channel 20 gives
            // 156050000 + 50000 * 19 = 157000000, and as a duplex channel receives 4600000 higher,
            // at 161600000. Channel 64A gives 156025000 + 50000 * 4 = 156225000.
            int tx = n <= 28 ? 156050000 + 50000 * (n - 1) : 156025000 + 50000 * (n - 60);
            bool duplex = p.duplex.contains(key);
            EXPECT_EQ(channel->txFreq(), tx);
            EXPECT_EQ(channel->rxFreq(), duplex ? tx + 4600000 : tx);
            EXPECT_EQ(channel->isDuplex(), duplex);
            bool low = p.lowPower.contains(key);
            EXPECT_EQ(channel->fullPower(), !low);
            EXPECT_EQ(channel->canChangePower(), !low);
        }
    }
    // Literal values, so a mistake in the formula above cannot hide one in the plans.
    EXPECT_EQ(plans.getChannelTable("Int")->getChannel("20")->rxFreq(), 161600000);
    EXPECT_EQ(plans.getChannelTable("USA")->getChannel("64A"), nullptr);
    EXPECT_EQ(plans.getChannelTable("CAN")->getChannel("64A")->txFreq(), 156225000);
}

TEST(ChannelTypeTable, UnknownPlanNameGivesNoPlan)
{
    ChannelTypeTable plans;
    // Plan names are matched with their case: "Int" exists, "int" does not.
    EXPECT_EQ(plans.getChannelTable("int"), nullptr);
    EXPECT_EQ(plans.getChannelTable(""), nullptr);
    // Every set of plans owns its own channel objects.
    ChannelTypeTable other;
    EXPECT_NE(plans.getChannelTable("Int")->getChannel("16"), other.getChannelTable("Int")->getChannel("16"));
}

TEST(ChannelsTable, HandsOutItsOwnChannelSoPowerChangesStay)
{
    ChannelsTableINT plan;
    // The argument matches the power before the call, not after it: channel 16 starts at full
    // power, reads low after `true`, and full again after `false`. Channel 10 cannot change its
    // power and stays low.
    plan.getChannel("16")->setFullPower(true);
    EXPECT_FALSE(plan.getChannel("16")->fullPower());
    plan.getChannel("16")->setFullPower(false);
    EXPECT_TRUE(plan.getChannel("16")->fullPower());
    plan.getChannel("10")->setFullPower(false);
    EXPECT_FALSE(plan.getChannel("10")->fullPower());
}

TEST(ChannelsTable, AddingRefusesTakenKeys)
{
    ChannelsTable table;
    EXPECT_TRUE(table.addValue(std::make_shared<VHFChannel>("02", 156100000, 160700000)));
    // addValue() files a channel under its own number, whereas add() takes the next position as
    // the key. With one channel held that is "02", already in use; with two held it is "03", so
    // channel 09 is later found under "03".
    EXPECT_FALSE(table.add(std::make_shared<VHFChannel>("16", 156800000, 156800000))); // "02" is taken
    EXPECT_FALSE(table.addValue(std::make_shared<VHFChannel>("02", 0, 0)));
    EXPECT_FALSE(table.addValue(nullptr));
    EXPECT_FALSE(table.add(nullptr));
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.getChannel("02")->rxFreq(), 160700000);
    EXPECT_TRUE(table.addValue(std::make_shared<VHFChannel>("16", 156800000, 156800000)));
    EXPECT_TRUE(table.add(std::make_shared<VHFChannel>("09", 156450000, 156450000)));
    EXPECT_EQ(table.getChannel("03")->channelNumber(), "09");
    EXPECT_EQ(table.ChannelTypeTable(), "");

    auto dsc = table.getDSCChannel();
    // Clearing empties the numbered list but keeps the DSC channel object. With nothing left to
    // step to, getNextChannel() returns null instead of wrapping.
    table.clearTable();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_TRUE(table.keys().empty());
    EXPECT_EQ(table.first(), nullptr);
    EXPECT_EQ(table.getNextChannel(dsc), nullptr);
    EXPECT_EQ(table.getDSCChannel(), dsc);
}

TEST(ChannelsTable, KeysKeepInsertionOrderWhileNavigationSorts)
{
    ChannelsTable table;
    for (char const* number : { "20A", "06", "20" })
        ASSERT_TRUE(table.addValue(std::make_shared<VHFChannel>(number, 157000000, 157000000)));
    EXPECT_EQ(table.keys(), (std::vector<std::string> { "20A", "06", "20" }));
    EXPECT_EQ(table.getOrderedKeyList(), (std::vector<std::string> { "06", "20", "20A" }));
}

// The radio can stand on "none" after a number its plan lacks; the keys must still lead somewhere.
TEST(ChannelsTable, NavigationFromAForeignChannelLandsOnThePlan)
{
    ChannelsTableINT plan;
    auto none = plan.getNoneChannel();
    // A channel the plan does not hold, or null, steps up to the first entry, and "none" steps
    // down to the last; next() gives null for it.
    EXPECT_EQ(plan.getNextChannel(none)->channelNumber(), "01");
    EXPECT_EQ(plan.getPreviousChannel(none)->channelNumber(), "88");
    EXPECT_EQ(plan.next(none), nullptr);
    EXPECT_EQ(plan.getNextChannel(nullptr)->channelNumber(), "01");
}

TEST(VHFChannel, DuplexIsFixedWhenBuilt)
{
    EXPECT_FALSE(VHFChannel("06", 156300000, 156300000).isDuplex());
    EXPECT_TRUE(VHFChannel("07", 156350000, 160950000).isDuplex());
    // Duplex is settled in the constructor from the two frequencies. A default-built channel is
    // simplex and remains so when different frequencies are set afterwards.
    VHFChannel fromDocument;
    EXPECT_FALSE(fromDocument.fullPower());
    EXPECT_FALSE(fromDocument.canChangePower());
    fromDocument.txFreq(156350000);
    fromDocument.rxFreq(160950000);
    EXPECT_FALSE(fromDocument.isDuplex());
    fromDocument.setFullPower(false); // power not changeable: stays low
    EXPECT_FALSE(fromDocument.fullPower());
}

}
