/*
 * Checks the DSC message classes and the transmissions that carry them: the key a message is filed
 * under, its kind, the acknowledgement it produces, equality, cloning, display texts and starting
 * values. Messages are mostly built by make() and handled through the DSCMessage base, so the
 * class-specific answers come from the object itself. Replies and copies also come back as base
 * pointers; the tests confirm the kind before casting down. Comparing shared pointers tells shared
 * channels and positions from copied ones.
 */
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/ACKDistressMessage.h"
#include "radio/model/ACKDistressRelayMessage.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/model/ACKTestMessage.h"
#include "radio/model/ChannelsTableINT.h"
#include "radio/model/DistressCancelMessage.h"
#include "radio/model/DistressRelayMessage.h"
#include "radio/model/VHFAudioTransmission.h"
#include "radio/model/VHFDSCTransmission.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Simulation;
using namespace Simulation::DSCMessages;
using Simulation::ChannelsTables::ChannelsTableINT;
using namespace Simulation::VHF;
using Simulation::DSCMessages::Addressees::Addressee;
using Simulation::DSCMessages::Addressees::AddresseeType;

namespace {

// Builds a message of class T with its category, sender and addressee set, and leaves the other
// fields at their defaults. The default MMSIs let a test name just the values it is about.
template <typename T>
std::unique_ptr<T> make(DSCMessageCategory category, AddresseeType type, std::string from = "224000001", std::string to = "224000002")
{
    auto message = std::make_unique<T>();
    message->category(category);
    message->mmsiEmitter(std::move(from));
    message->addressee(Addressee(std::move(to), type));
    return message;
}

TEST(DSCMessage, KeyForTableFollowsClassCategoryAndAddressee)
{
    struct Case {
        // A builder lets rows of different classes share one type: std::function converts the
        // unique_ptr<T> from each lambda to a unique_ptr<DSCMessage>, and the key is then asked
        // for through the base.
        std::function<std::unique_ptr<DSCMessage>()> build;
        char const* key;
    };
    using C = DSCMessageCategory;
    using A = AddresseeType;
    // A plain message joins the names of its category and addressee type; category 7 has no name
    // and appears as its number. Derived classes override parts of this: an ACKDSCMessage drops
    // the category and files a group under ALLSHIPS, and a DistressMessage gives DISTRESSALLSHIPS
    // even when built as a routine individual call. A relay and its acknowledgement share a key,
    // as do a position request and its answer, but a test and its acknowledgement do not.
    Case const cases[] = {
        { [] { return make<DSCMessage>(C::ROUTINE, A::INDIVIDUAL); }, "ROUTINEINDIVIDUAL" },
        { [] { return make<DSCMessage>(C::SAFETY, A::ALLSHIPS); }, "SAFETYALLSHIPS" },
        { [] { return make<DSCMessage>(C::DISTRESS, A::ALLSHIPS); }, "DISTRESSALLSHIPS" },
        { [] { return make<DSCMessage>(C::DISTRESS, A::GEOGRAPHICAREA); }, "DISTRESSGEOGRAPHICAREA" },
        { [] { return make<DSCMessage>(static_cast<C>(7), A::INDIVIDUAL); }, "7INDIVIDUAL" },
        { [] { return make<ACKDSCMessage>(C::ROUTINE, A::INDIVIDUAL); }, "ACKINDIVIDUAL" },
        { [] { return make<ACKDSCMessage>(C::ROUTINE, A::GROUP); }, "ACKALLSHIPS" },
        { [] { return make<DistressMessage>(C::ROUTINE, A::INDIVIDUAL); }, "DISTRESSALLSHIPS" },
        { [] { return make<DistressCancelMessage>(C::DISTRESS, A::ALLSHIPS); }, "DISTRESSALLSHIPS" },
        { [] { return make<ACKDistressMessage>(C::DISTRESS, A::INDIVIDUAL); }, "ACKDISTRESSALLSHIPS" },
        { [] { return make<DistressRelayMessage>(C::DISTRESS, A::ALLSHIPS); }, "DISTRESSRELAYALLSHIPS" },
        { [] { return make<DistressRelayMessage>(C::DISTRESS, A::INDIVIDUAL); }, "DISTRESSRELAYINDIVIDUAL" },
        { [] { return make<ACKDistressRelayMessage>(C::DISTRESS, A::ALLSHIPS); }, "DISTRESSRELAYALLSHIPS" },
        { [] { return make<PositionRequestMessage>(C::ROUTINE, A::INDIVIDUAL); }, "POSREQUESTINDIVIDUAL" },
        { [] { return make<ACKPosRequestMessage>(C::ROUTINE, A::INDIVIDUAL); }, "POSREQUESTINDIVIDUAL" },
        { [] { return make<TestMessage>(C::SAFETY, A::INDIVIDUAL); }, "TESTINDIVIDUAL" },
        { [] { return make<ACKTestMessage>(C::SAFETY, A::INDIVIDUAL); }, "ACKTESTINDIVIDUAL" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.build()->getKeyForTable(), c.key);
    }
}

// The ten class tests are asked of eleven classes, so a derived message must not pass for its
// base: an ACKDistressRelayMessage is neither a relay nor a plain distress acknowledgement. A
// plain DSCMessage answers false to all ten.
TEST(DSCMessage, KindTestsMatchTheExactClassOnly)
{
    std::unique_ptr<DSCMessage> const messages[] = {
        std::make_unique<DSCMessage>(),
        std::make_unique<ACKDSCMessage>(),
        std::make_unique<DistressMessage>(),
        std::make_unique<ACKDistressMessage>(),
        std::make_unique<DistressRelayMessage>(),
        std::make_unique<ACKDistressRelayMessage>(),
        std::make_unique<DistressCancelMessage>(),
        std::make_unique<PositionRequestMessage>(),
        std::make_unique<ACKPosRequestMessage>(),
        std::make_unique<TestMessage>(),
        std::make_unique<ACKTestMessage>(),
    };
    for (auto const& m : messages) {
        std::string_view name = m->className();
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(m->isAck(), name == "ACKDSCMessage");
        EXPECT_EQ(m->isTestACK(), name == "ACKTestMessage");
        EXPECT_EQ(m->isPosRequestACK(), name == "ACKPosRequestMessage");
        EXPECT_EQ(m->isTest(), name == "TestMessage");
        EXPECT_EQ(m->isPosRequestMessage(), name == "PositionRequestMessage");
        EXPECT_EQ(m->isDistress(), name == "DistressMessage");
        EXPECT_EQ(m->isDistressCancel(), name == "DistressCancelMessage");
        EXPECT_EQ(m->isDistressRelay(), name == "DistressRelayMessage");
        EXPECT_EQ(m->isDistressRelayACK(), name == "ACKDistressRelayMessage");
        EXPECT_EQ(m->isDistressACK(), name == "ACKDistressMessage");
        EXPECT_FALSE(m->isAllShips());
        // Unlike the tests above, isAllShips() depends on the addressee type and not the class, so
        // the same object changes its answer.
        m->addressee().addresseeType(AddresseeType::ALLSHIPS);
        EXPECT_TRUE(m->isAllShips());
    }
}

TEST(DSCMessage, AcknowledgementSwapsSenderAndAddressee)
{
    ChannelsTableINT plan;
    auto call = make<DSCMessage>(DSCMessageCategory::ROUTINE, AddresseeType::INDIVIDUAL, "224000001", "224000002");
    // The channel and communication type are set so that the reply can be seen not to take them
    // over: it starts with no channel and with DATA.
    call->subSequentChannel(plan.getChannel("72"));
    call->subsequentCommunication(SubsequentCommunicationType::F3EG3);
    std::unique_ptr<DSCMessage> reply = call->getMyACK();
    // Must hold before the static_cast below, which does no check of its own; ASSERT ends the test
    // here if the reply is of another class.
    ASSERT_TRUE(reply->isAck());
    auto const& ack = static_cast<ACKDSCMessage const&>(*reply);
    EXPECT_EQ(ack.mmsiEmitter(), "224000002");
    EXPECT_EQ(ack.addressee().addressee(), "224000001");
    EXPECT_EQ(ack.addressee().addresseeType(), AddresseeType::INDIVIDUAL);
    EXPECT_EQ(ack.category(), DSCMessageCategory::ROUTINE);
    // A reply made by getMyACK() starts as able to comply, whereas a default-built ACKDSCMessage
    // starts with ack() false.
    EXPECT_TRUE(ack.ack());
    EXPECT_EQ(ack.reasonType(), DeniedReasonType::NOREASONGIVEN);
    EXPECT_EQ(ack.subSequentChannel(), nullptr);
    EXPECT_EQ(ack.subsequentCommunication(), SubsequentCommunicationType::DATA);

    // A test acknowledgement and a position answer are acknowledged like any call.
    EXPECT_TRUE(make<ACKTestMessage>(DSCMessageCategory::SAFETY, AddresseeType::INDIVIDUAL)->getMyACK()->isAck());
    EXPECT_TRUE(make<ACKPosRequestMessage>(DSCMessageCategory::ROUTINE, AddresseeType::INDIVIDUAL)->getMyACK()->isAck());
}

TEST(DSCMessage, DistressAcknowledgementsCarryTheAlertsDetails)
{
    ChannelsTableINT plan;
    // The addressee text is left empty, and after the swap it becomes the reply's sender, while
    // the relay's sender becomes the reply's addressee.
    auto relay = make<DistressRelayMessage>(DSCMessageCategory::DISTRESS, AddresseeType::ALLSHIPS, "002240001", "");
    relay->natureType(DistressNatureType::FLOODING);
    relay->distressTime("14:05");
    relay->distressPosition(std::make_shared<Position>(15, -75));
    relay->shipInDistress("224000009");
    relay->subSequentChannel(plan.getChannel("16"));

    auto reply = relay->getMyACK();
    ASSERT_TRUE(reply->isDistressRelayACK());
    auto const& ack = static_cast<ACKDistressRelayMessage const&>(*reply);
    EXPECT_EQ(ack.getKeyForTable(), relay->getKeyForTable());
    // Compares pointers: the relay's acknowledgement refers to the very same Position object, so
    // moving one moves the other. The acknowledgement of a plain alert, further down, has a
    // Position of its own.
    EXPECT_EQ(ack.distressPosition(), relay->distressPosition());
    EXPECT_EQ(ack.subSequentChannel(), plan.getChannel("16"));
    EXPECT_EQ(ack.shipInDistress(), "224000009");
    EXPECT_EQ(ack.distressTime(), "14:05");
    EXPECT_EQ(ack.natureType(), DistressNatureType::FLOODING);
    EXPECT_EQ(ack.mmsiEmitter(), "");
    EXPECT_EQ(ack.addressee().addressee(), "002240001");

    DistressMessage alert;
    alert.natureType(DistressNatureType::SINKING);
    alert.distressPosition(std::make_shared<Position>(15, -75));
    auto alertReply = alert.getMyACK();
    ASSERT_TRUE(alertReply->isDistressACK());
    auto const& alertACK = static_cast<ACKDistressMessage const&>(*alertReply);
    // Differs from the reply to an ordinary call, whose ack() is already true.
    EXPECT_FALSE(alertACK.ack());
    // The acknowledgement holds its own copy: moving the alert's position leaves it where it was.
    ASSERT_NE(alertACK.distressPosition(), alert.distressPosition());
    alert.distressPosition()->setPosition(16, -76);
    EXPECT_EQ(alertACK.distressPosition()->latitude().toString(), "15");
    EXPECT_EQ(alertACK.distressPosition()->longitude().toString(), "-75");
    // Cancelling an alert is answered with the same class as the alert itself.
    EXPECT_TRUE(DistressCancelMessage().getMyACK()->isDistressACK());
}

TEST(DSCMessage, EqualityComparesClassCategoryAndAddresseeOnly)
{
    using C = DSCMessageCategory;
    using A = AddresseeType;
    ChannelsTableINT plan;
    auto a = make<DSCMessage>(C::ROUTINE, A::INDIVIDUAL, "224000001", "224000002");
    // Differs from `a` in sender, transmit channel and subsequent channel, none of which equals()
    // looks at, so the two still compare equal.
    auto b = make<DSCMessage>(C::ROUTINE, A::INDIVIDUAL, "224000003", "224000002");
    b->txChannel(plan.getDSCChannel());
    b->subSequentChannel(plan.getChannel("06"));
    EXPECT_TRUE(a->equals(*b));
    // Category and addressee agree here, so the class alone makes the difference. The three checks
    // that follow vary category, addressee type and addressee text in turn.
    EXPECT_FALSE(make<TestMessage>(C::ROUTINE, A::INDIVIDUAL)->equals(*make<DSCMessage>(C::ROUTINE, A::INDIVIDUAL)));
    EXPECT_FALSE(a->equals(*make<DSCMessage>(C::SAFETY, A::INDIVIDUAL, "224000001", "224000002")));
    EXPECT_FALSE(a->equals(*make<DSCMessage>(C::ROUTINE, A::GROUP, "224000001", "224000002")));
    EXPECT_FALSE(a->equals(*make<DSCMessage>(C::ROUTINE, A::INDIVIDUAL, "224000001", "224000004")));
    EXPECT_TRUE(DSCMessage().equals(DSCMessage())); // two absent addressee texts are equal

    // Within the distress family the nature counts as well: two floodings from different senders
    // are equal, flooding and fire are not. A relay of the same nature differs by class.
    auto flooding = make<DistressMessage>(C::DISTRESS, A::ALLSHIPS);
    flooding->natureType(DistressNatureType::FLOODING);
    auto sameFlooding = make<DistressMessage>(C::DISTRESS, A::ALLSHIPS, "224000005");
    sameFlooding->natureType(DistressNatureType::FLOODING);
    auto fire = make<DistressMessage>(C::DISTRESS, A::ALLSHIPS);
    fire->natureType(DistressNatureType::FIREEXPLOSION);
    auto relay = make<DistressRelayMessage>(C::DISTRESS, A::ALLSHIPS);
    relay->natureType(DistressNatureType::FLOODING);
    EXPECT_TRUE(flooding->equals(*sameFlooding));
    EXPECT_FALSE(flooding->equals(*fire));
    EXPECT_FALSE(flooding->equals(*relay));
    EXPECT_FALSE(flooding->equals(*make<DSCMessage>(C::DISTRESS, A::ALLSHIPS)));
    // The same pair the other way round, since the two classes compare in their own ways and must
    // still agree.
    EXPECT_FALSE(make<DSCMessage>(C::DISTRESS, A::ALLSHIPS)->equals(*flooding));
}

TEST(DSCMessage, ClonesShareChannelsAndCopyTheAddressee)
{
    ChannelsTableINT plan;
    auto call = make<DSCMessage>(DSCMessageCategory::URGENCY, AddresseeType::GROUP);
    call->txChannel(plan.getDSCChannel());
    call->subSequentChannel(plan.getChannel("72"));
    auto copy = call->clone();
    EXPECT_EQ(copy->className(), "DSCMessage");
    // The copy points at the same channel objects, so a power change on one of them shows in both
    // messages. The addressee is copied by value, which the change to "224999999" below proves.
    EXPECT_EQ(copy->txChannel(), call->txChannel());
    EXPECT_EQ(copy->subSequentChannel(), plan.getChannel("72"));
    EXPECT_TRUE(copy->equals(*call));
    copy->addressee().addressee("224999999");
    EXPECT_EQ(call->addressee().addressee(), "224000002");

    auto alert = make<DistressRelayMessage>(DSCMessageCategory::DISTRESS, AddresseeType::ALLSHIPS);
    alert->natureType(DistressNatureType::MOB);
    // "88:88" is the text that marks an unknown time; the copy must still report it as unknown.
    alert->distressTime("88:88");
    auto alertCopy = alert->clone();
    ASSERT_EQ(alertCopy->className(), "DistressMessage"); // copies of the family are plain alerts
    auto const& copied = static_cast<DistressMessage const&>(*alertCopy);
    EXPECT_EQ(copied.natureType(), DistressNatureType::MOB);
    EXPECT_TRUE(copied.distressTimeUnkwon());
    // Equal pointers: the cloned alert shares its position with the relay it was made from.
    EXPECT_EQ(copied.distressPosition(), alert->distressPosition());

    auto unable = make<ACKDSCMessage>(DSCMessageCategory::ROUTINE, AddresseeType::INDIVIDUAL);
    auto ackCopy = unable->clone();
    ASSERT_TRUE(ackCopy->isAck());
    // `unable` keeps its default ack() of false, yet the clone reads true, so the answer is not
    // carried across.
    EXPECT_TRUE(static_cast<ACKDSCMessage const&>(*ackCopy).ack());
    // createNewInstance() on a derived message gives the plain base class, not another
    // TestMessage.
    EXPECT_EQ(make<TestMessage>(DSCMessageCategory::ROUTINE, AddresseeType::INDIVIDUAL)->createNewInstance()->className(), "DSCMessage");
}

TEST(DSCMessage, DisplayTexts)
{
    auto ack = make<ACKDSCMessage>(DSCMessageCategory::URGENCY, AddresseeType::INDIVIDUAL);
    // The text is put together from the current category and ack() at the time of the call.
    // Despite its name the method returns the text, and the same object words it differently once
    // those two change.
    EXPECT_EQ(ack->setAbleCategory(), "ack urgency unable to comply");
    ack->category(DSCMessageCategory::ROUTINE);
    ack->ack(true);
    EXPECT_EQ(ack->setAbleCategory(), "ack routine able to comply");

    DistressMessage alert;
    alert.natureType(DistressNatureType::FIREEXPLOSION);
    EXPECT_EQ(alert.setACKCategory(), "ack distress fire,explosion");
    // The nature texts run from index 0 to 11, so 12 and -1 fall outside at either end and leave
    // the prefix with nothing after it.
    alert.natureType(static_cast<DistressNatureType>(12));
    EXPECT_EQ(alert.setACKCategory(), "ack distress ");
    alert.natureType(static_cast<DistressNatureType>(-1));
    EXPECT_EQ(alert.setACKCategory(), "ack distress ");

    ACKDistressMessage distressAck;
    distressAck.natureType(DistressNatureType::FLOODING);
    // The acknowledgement classes print the enumerator's name, FLOODING, where the alert prints
    // the readable text from the table.
    EXPECT_EQ(distressAck.setACKCategory(), "ack distress FLOODING");
    ACKDistressRelayMessage relayAck;
    relayAck.natureType(DistressNatureType::EPIRBEMMISION);
    // Calling through the base reference shows that the relay acknowledgement's own wording is
    // still used.
    DistressMessage const& asAlert = relayAck;
    EXPECT_EQ(asAlert.setACKCategory(), "ack distress relay EPIRBEMMISION");

    EXPECT_FALSE(alert.distressTimeUnkwon());
    alert.distressTime("88:88");
    EXPECT_TRUE(alert.distressTimeUnkwon());
}

TEST(DSCMessage, NewMessagesStartEmpty)
{
    DSCMessage call;
    EXPECT_EQ(call.category(), DSCMessageCategory::ROUTINE);
    EXPECT_EQ(call.subsequentCommunication(), SubsequentCommunicationType::DATA);
    EXPECT_EQ(call.addressee().addresseeType(), AddresseeType::INDIVIDUAL);
    EXPECT_EQ(call.txChannel(), nullptr);
    ACKPosRequestMessage answer;
    // A position answer starts at a known 0, 0, while a new alert starts with its position marked
    // unknown; code that asks isUnknown() treats the two differently.
    EXPECT_EQ(answer._position.latitude(), Decimal(0));
    EXPECT_FALSE(answer._position.isUnknown());
    EXPECT_EQ(answer._time, Engine::DateTime::minValue());
    EXPECT_FALSE(ACKDSCMessage().ack());
    EXPECT_TRUE(DistressMessage().distressPosition()->isUnknown());
}

TEST(DSCMessage, EnumerationNamesReadBack)
{
    EXPECT_EQ(enumFromName<DistressNatureType>("EPIRBEMMISION"), DistressNatureType::EPIRBEMMISION);
    EXPECT_EQ(enumFromName<AddresseeType>("GEOGRAPHICAREA"), AddresseeType::GEOGRAPHICAREA);
    // Names are matched exactly, so lower case finds nothing and gives an empty optional. The
    // spelling EPIRBEMMISION is itself part of the name to be read back.
    EXPECT_EQ(enumFromName<DSCMessageCategory>("routine"), std::nullopt);
    EXPECT_EQ(enumName(DeniedReasonType::UNABLETOUSEPROPOSEDMODE), "UNABLETOUSEPROPOSEDMODE");
}

TEST(RadioTransmission, CarriesItsCallOrItsVoice)
{
    auto call = std::make_shared<TestMessage>();
    VHFDSCTransmission dsc("224000001");
    dsc.message = call;
    EXPECT_FALSE(dsc.isAudio);
    EXPECT_EQ(dsc.issuerID(), "224000001");
    // The transmission hands back the same message object it was given, not a copy. A voice
    // transmission, or a DSC one with no message set, gives null.
    EXPECT_EQ(dsc.carriedMessage(), call);
    VHFDSCTransmission fromDocument;
    EXPECT_EQ(fromDocument.issuerID(), "");
    EXPECT_EQ(fromDocument.carriedMessage(), nullptr);

    VHFAudioTransmission voice("Coast station");
    EXPECT_TRUE(voice.isAudio);
    EXPECT_EQ(voice.carriedMessage(), nullptr);
    EXPECT_EQ(voice.className(), "VHFAudioTransmission");

    Position here(15, -75);
    dsc.sourcePosition(here.Clone());
    // Changes the original after it was handed over, so a transmission that merely referred to it
    // would now report an unknown source.
    here.setPositionUnknown();
    EXPECT_FALSE(dsc.sourcePosition().isUnknown()); // a copy, taken when sent
}

}
