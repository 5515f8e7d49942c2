/*
 * Calls the DSCCallRules functions directly, with no radio around them, to fix which calls are
 * accepted, where they are filed, which channels they are offered and how test and position
 * requests are answered. call() supplies the messages and IntChannels the simplex and duplex lists
 * that workingChannels chooses from. numbers() flattens a channel list into one string, so a
 * comparison covers the order as well as the members. The tests share no state: each builds its
 * own messages and tables.
 */
#include "dsc/DSCCallRules.h"

#include "radio/model/ACKDistressMessage.h"
#include "radio/model/ACKDistressRelayMessage.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/model/ACKTestMessage.h"
#include "radio/model/ChannelTypeTable.h"
#include "radio/model/DistressCancelMessage.h"
#include "radio/model/DistressRelayMessage.h"
#include "radio/model/TestMessage.h"

#include <gtest/gtest.h>

using namespace Simulation;
using namespace Simulation::VHF;
using namespace Simulation::DSCMessages;
using Addressees::Addressee;
using Addressees::AddresseeType;

namespace {

constexpr char const* kOwn = "224000001";

// The Int plan sorted into simplex and duplex channels, as the radio does at initialisation.
struct IntChannels {
    // Expectations in a constructor have to be non-fatal, as an ASSERT returns from the function
    // it is in and does not compile here.
    IntChannels()
    {
        auto* plan = types.getChannelTable("Int");
        for (auto const& key : plan->getOrderedKeyList()) {
            auto channel = plan->getChannel(key);
            bool added = channel->isDuplex() ? duplex.addValue(channel) : simplex.addValue(channel);
            EXPECT_TRUE(added);
        }
    }
    ChannelsTables::ChannelTypeTable types;
    ChannelsTables::ChannelsTable simplex;
    ChannelsTables::ChannelsTable duplex;
};

// Joins the numbers with single spaces: channels 06 and 08 give "06 08", and an empty list gives
// an empty string. A null entry is written as (null) instead of being dereferenced, so it shows up
// as a mismatch.
std::string numbers(std::vector<DSCCallRules::ChannelPtr> const& list)
{
    std::string out;
    for (auto const& c : list)
        out += (out.empty() ? "" : " ") + (c ? c->channelNumber() : std::string("(null)"));
    return out;
}

// The defaults make a routine call from 224123456, a station other than kOwn, so a case names only
// what matters to it.
std::shared_ptr<DSCMessage> call(std::string to, AddresseeType type, DSCMessageCategory category = DSCMessageCategory::ROUTINE,
    std::string from = "224123456")
{
    auto m = std::make_shared<DSCMessage>();
    m->mmsiEmitter(std::move(from));
    m->addressee(Addressee(std::move(to), type));
    m->category(category);
    return m;
}

}

TEST(DSCCallRules, AddressFilter)
{
    // The book decides for groups: 022400001 is listed and accepted, 023000000 is not and is
    // refused.
    MenuAgenda book;
    book.addItem(std::make_shared<MenuItem>("Flota", "022400001"));
    struct Case {
        char const* what;
        std::shared_ptr<DSCMessage> message;
        bool accepted;
    } cases[] = {
        { "to the own MMSI", call(kOwn, AddresseeType::INDIVIDUAL), true },
        { "to another ship", call("224654321", AddresseeType::INDIVIDUAL), false },
        { "all ships from another station", call("", AddresseeType::ALLSHIPS), true },
        { "all ships from the own MMSI", call("", AddresseeType::ALLSHIPS, DSCMessageCategory::SAFETY, kOwn), false },
        { "a group in the book", call("022400001", AddresseeType::GROUP), true },
        { "a group not in the book", call("023000000", AddresseeType::GROUP), false },
        { "a geographic area", call("", AddresseeType::GEOGRAPHICAREA), false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DSCCallRules::acceptsCall(*c.message, kOwn, &book), c.accepted);
    }
    // With no book at all the same group call is refused, so a null book counts as an empty one.
    EXPECT_FALSE(DSCCallRules::acceptsCall(*call("022400001", AddresseeType::GROUP), kOwn, nullptr));
}

TEST(DSCCallRules, FilingGoesByTheExactClass)
{
    // The messages are left as constructed, so nothing but their class can decide.
    EXPECT_TRUE(DSCCallRules::filedAsDistress(DistressMessage()));
    EXPECT_TRUE(DSCCallRules::filedAsDistress(DistressRelayMessage()));
    EXPECT_TRUE(DSCCallRules::filedAsDistress(ACKDistressMessage()));
    EXPECT_TRUE(DSCCallRules::filedAsDistress(DistressCancelMessage()));
    // An acknowledgement of a relay is filed with the others: its class is not a relay's.
    EXPECT_FALSE(DSCCallRules::filedAsDistress(ACKDistressRelayMessage()));
    EXPECT_FALSE(DSCCallRules::filedAsDistress(TestMessage()));
    EXPECT_FALSE(DSCCallRules::filedAsDistress(DSCMessage()));
}

TEST(DSCCallRules, FindNameTakesTheFirstEntry)
{
    // The null entry matters to the second search alone: the first ends at Sirena, while the one
    // for 224999999 has to step over the null to reach the end.
    std::vector<std::shared_ptr<MenuItem>> items { std::make_shared<MenuItem>("Sirena", "224123456"), nullptr,
        std::make_shared<MenuItem>("Sirena II", "224123456") };
    EXPECT_EQ(DSCCallRules::findName(items, "224123456"), "Sirena");
    EXPECT_EQ(DSCCallRules::findName(items, "224999999"), "");
}

TEST(DSCCallRules, WorkingChannelLists)
{
    IntChannels plan;
    // The 23 simplex channels in ascending order, without 70. The cases vary it in two ways: an
    // individual call gets none in front, and urgency moves 16 ahead of 06, behind none if that is
    // there.
    std::string const shipShip = "06 08 09 10 11 12 13 14 15 16 17 67 68 69 71 72 73 74 75 76 77 87 88";
    struct Case {
        char const* what;
        std::shared_ptr<DSCMessage> message;
        bool coastalDevice;
        std::string expected;
    } cases[] = {
        { "routine to a ship", call("224123456", AddresseeType::INDIVIDUAL), false, "none " + shipShip },
        { "urgency to a ship", call("224123456", AddresseeType::INDIVIDUAL, DSCMessageCategory::URGENCY), false,
            "none 16 06 08 09 10 11 12 13 14 15 17 67 68 69 71 72 73 74 75 76 77 87 88" },
        { "all ships safety", call("", AddresseeType::ALLSHIPS, DSCMessageCategory::SAFETY), false, shipShip },
        { "all ships urgency", call("", AddresseeType::ALLSHIPS, DSCMessageCategory::URGENCY), false,
            "16 06 08 09 10 11 12 13 14 15 17 67 68 69 71 72 73 74 75 76 77 87 88" },
        { "group", call("022400001", AddresseeType::GROUP), false, shipShip },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(numbers(DSCCallRules::workingChannels(*c.message, plan.simplex, plan.duplex, c.coastalDevice)), c.expected);
    }

    // A coast station, or any call from a radio playing one, is offered the 33 duplex channels.
    auto coast = DSCCallRules::workingChannels(*call("002241022", AddresseeType::INDIVIDUAL), plan.simplex, plan.duplex, false);
    // The 33 duplex channels plus none. Fatal, since front() on an empty list is undefined.
    ASSERT_EQ(coast.size(), 34u);
    EXPECT_EQ(coast.front()->channelNumber(), "none");
    for (std::size_t i = 1; i < coast.size(); ++i)
        EXPECT_TRUE(coast[i]->isDuplex()) << coast[i]->channelNumber();
    // Here the addressee is a ship; the coastalDevice flag alone brings the same list.
    EXPECT_EQ(numbers(DSCCallRules::workingChannels(*call("224123456", AddresseeType::INDIVIDUAL), plan.simplex, plan.duplex, true)),
        numbers(coast));
    // Urgency to a coast station still offers 16, right after none.
    auto urgentCoast = DSCCallRules::workingChannels(*call("002241022", AddresseeType::INDIVIDUAL, DSCMessageCategory::URGENCY),
        plan.simplex, plan.duplex, false);
    ASSERT_GE(urgentCoast.size(), 2u);
    EXPECT_EQ(urgentCoast[1]->channelNumber(), "16");
}

TEST(DSCCallRules, CoastalCallsStartWithZero)
{
    EXPECT_TRUE(DSCCallRules::isCoastalCall(*call("002241022", AddresseeType::INDIVIDUAL)));
    // The leading zero of a group number counts too, although workingChannels above gives a group
    // call the ship-to-ship list; being coastal in this sense does not by itself mean duplex
    // channels.
    EXPECT_TRUE(DSCCallRules::isCoastalCall(*call("022400001", AddresseeType::GROUP)));
    EXPECT_FALSE(DSCCallRules::isCoastalCall(*call("224123456", AddresseeType::INDIVIDUAL)));
    EXPECT_FALSE(DSCCallRules::isCoastalCall(*call("", AddresseeType::ALLSHIPS)));
}

TEST(DSCCallRules, TestAnswerGoesBackToTheSender)
{
    IntChannels plan;
    TestMessage test;
    test.mmsiEmitter("002241022");
    test.addressee(Addressee(kOwn, AddresseeType::INDIVIDUAL));
    test.category(DSCMessageCategory::SAFETY);
    // A channel is set so that the comparison at the end cannot pass on two nulls.
    test.subSequentChannel(plan.simplex.getChannel("06"));
    auto answer = DSCCallRules::testAnswer(test);
    EXPECT_EQ(answer->className(), "ACKTestMessage");
    EXPECT_EQ(answer->getKeyForTable(), "ACKTESTINDIVIDUAL");
    // Sender and addressee change places, while category and channel are carried over.
    EXPECT_EQ(answer->mmsiEmitter(), kOwn);
    EXPECT_EQ(answer->addressee().addressee(), "002241022");
    EXPECT_EQ(answer->category(), DSCMessageCategory::SAFETY);
    EXPECT_EQ(answer->subSequentChannel(), test.subSequentChannel());
}

TEST(DSCCallRules, PositionAnswerCarriesACopyOfTheRecord)
{
    PositionRequestMessage request;
    request.mmsiEmitter("224123456");
    request.addressee(Addressee(kOwn, AddresseeType::INDIVIDUAL));
    SimPosTimeData record;
    record.position()->setPosition(*Decimal::parse("42.25"), *Decimal::parse("-8.75"));
    record.time(Engine::DateTime { 2026, 12, 18, 9, 5, 0 });
    auto answer = DSCCallRules::positionAnswer(request, record);
    EXPECT_EQ(answer->className(), "ACKPosRequestMessage");
    // No category is set on the request here; the answer is SAFETY all the same.
    EXPECT_EQ(answer->category(), DSCMessageCategory::SAFETY);
    EXPECT_EQ(answer->mmsiEmitter(), kOwn);
    EXPECT_EQ(answer->addressee().addressee(), "224123456");
    // Compared in display form, once before and once after the ship moves: equal now, different
    // after 42.25 has become 43.
    EXPECT_EQ(answer->_position.latitudeForDisplay(), record.position()->latitudeForDisplay());
    EXPECT_EQ(answer->_time.format("HH:mm"), "09:05");
    // A copy: moving the ship later does not change the answer already given.
    record.position()->setPosition(*Decimal::parse("43"), *Decimal::parse("-9"));
    EXPECT_NE(answer->_position.latitudeForDisplay(), record.position()->latitudeForDisplay());
}
