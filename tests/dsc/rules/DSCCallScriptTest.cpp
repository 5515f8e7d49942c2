/*
 * Checks how DSCCallScript::parse turns a list of words into a DSC call. The first word names the
 * message class, the second the sending MMSI, and the rest are key=value pairs that refine the
 * call. Two things come from outside the words: the own MMSI, which is the addressee unless to=
 * says otherwise, and the channel plan, which resolves channel=. Bad input ends in a ScriptError
 * whose text names the fault.
 */
#include "dsc/bench/DSCCallScript.h"

#include "engine/script/ScriptDriver.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/ACKDistressMessage.h"
#include "radio/model/ChannelTypeTable.h"
#include "radio/model/DistressRelayMessage.h"

#include <gtest/gtest.h>

using namespace Simulation;
using namespace Simulation::VHF;
using namespace Simulation::DSCMessages;
using Addressees::AddresseeType;

namespace {
constexpr char const* kOwn = "224000001";

struct CallScriptTest : ::testing::Test {
    std::shared_ptr<DSCMessage> parse(std::vector<std::string> args) { return DSCCallScript::parse(args, kOwn, *types.getChannelTable("Int")); }
    ChannelsTables::ChannelTypeTable types;
};
}

TEST_F(CallScriptTest, DefaultsAreAnIndividualRoutineCallWithoutChannel)
{
    auto m = parse({ "DSCMessage", "224123456" });
    EXPECT_EQ(m->className(), "DSCMessage");
    EXPECT_EQ(m->mmsiEmitter(), "224123456");
    EXPECT_EQ(m->addressee().addressee(), kOwn);
    EXPECT_EQ(m->addressee().addresseeType(), AddresseeType::INDIVIDUAL);
    EXPECT_EQ(m->category(), DSCMessageCategory::ROUTINE);
    // The absence of a channel is a null pointer, not a channel object numbered none.
    EXPECT_EQ(m->subSequentChannel(), nullptr);
    EXPECT_EQ(m->getKeyForTable(), "ROUTINEINDIVIDUAL");

    // The default category goes with the class: ROUTINE above, DISTRESS here.
    auto d = parse({ "DistressMessage", "224654321" });
    EXPECT_EQ(d->category(), DSCMessageCategory::DISTRESS);
    auto ack = parse({ "ACKDSCMessage", "224123456" });
    // An acknowledgement without able= says yes.
    EXPECT_TRUE(static_cast<ACKDSCMessage&>(*ack).ack());
}

TEST_F(CallScriptTest, KeysFillTheCall)
{
    auto m = parse({ "DSCMessage", "224123456", "to=all", "category=SAFETY", "channel=06", "mode=J3E" });
    EXPECT_EQ(m->getKeyForTable(), "SAFETYALLSHIPS");
    ASSERT_TRUE(m->subSequentChannel());
    EXPECT_EQ(m->subSequentChannel()->channelNumber(), "06");
    // The plan's own channel object, as a station's call would carry.
    EXPECT_EQ(m->subSequentChannel(), types.getChannelTable("Int")->getChannel("06"));
    EXPECT_EQ(m->subsequentCommunication(), SubsequentCommunicationType::J3E);

    auto g = parse({ "DSCMessage", "224123456", "to=group:022400001" });
    EXPECT_EQ(g->addressee().addresseeType(), AddresseeType::GROUP);
    EXPECT_EQ(g->addressee().addressee(), "022400001");

    // able=false turns the acknowledgement into a refusal, and reason= says why.
    auto unable = parse({ "ACKDSCMessage", "224123456", "able=false", "reason=BUSY" });
    EXPECT_FALSE(static_cast<ACKDSCMessage&>(*unable).ack());
    EXPECT_EQ(static_cast<ACKDSCMessage&>(*unable).reasonType(), DeniedReasonType::BUSY);

    // The sender 002241022 only relays; ship= names the vessel in distress. No category is given,
    // and the key comes out as DISTRESSRELAY plus the addressee type.
    auto relay = parse({ "DistressRelayMessage", "002241022", "to=all", "nature=FLOODING", "lat=42.5", "lon=-8.75", "utc=09:05", "ship=224654321" });
    auto const& r = static_cast<DistressRelayMessage&>(*relay);
    EXPECT_EQ(r.getKeyForTable(), "DISTRESSRELAYALLSHIPS");
    EXPECT_EQ(r.natureType(), DistressNatureType::FLOODING);
    EXPECT_EQ(r.distressTime(), "09:05");
    EXPECT_EQ(r.shipInDistress(), "224654321");
    EXPECT_FALSE(r.distressPosition()->isUnknown());
}

TEST_F(CallScriptTest, BadInputNamesWhatIsWrong)
{
    struct Case {
        std::vector<std::string> args;
        // A piece of the expected message, found anywhere in it, so the text around it is free to
        // change. Each set of words has one fault: 22412345 is a digit short, 91 is beyond the 90
        // degrees of a latitude, and able=true is refused for its class and not for its value.
        char const* says;
    } cases[] = {
        { { "DSCMessage" }, "usage: call" },
        { { "NoSuchMessage", "224123456" }, "unknown message class NoSuchMessage" },
        { { "DSCMessage", "22412345" }, "nine-digit MMSI" },
        { { "DSCMessage", "224123456", "to=12" }, "bad to= value" },
        { { "DSCMessage", "224123456", "category=PANIC" }, "bad category= value" },
        { { "DSCMessage", "224123456", "channel=99" }, "no channel 99" },
        { { "DSCMessage", "224123456", "able=true" }, "able= is for" },
        { { "ACKDSCMessage", "224123456", "reason=TIRED" }, "bad reason= value" },
        { { "DSCMessage", "224123456", "nature=FLOODING" }, "nature= is for the distress family" },
        { { "DistressMessage", "224123456", "lat=91", "lon=0" }, "bad lat= value" },
        { { "DistressMessage", "224123456", "lat=42" }, "lat= and lon= go together" },
        { { "DistressMessage", "224123456", "utc=25:00" }, "bad utc= value" },
        { { "DSCMessage", "224123456", "colour=red" }, "unknown key colour" },
        { { "DSCMessage", "224123456", "category=SAFETY", "category=URGENCY" }, "category= given twice" },
        { { "DSCMessage", "224123456", "channel" }, "expected key=value" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.says);
        // Caught by hand because the text is checked as well as the type. A call that is accepted
        // reaches ADD_FAILURE, and the loop goes on to the next case either way.
        try {
            parse(c.args);
            ADD_FAILURE() << "accepted";
        } catch (Engine::ScriptError const& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}
