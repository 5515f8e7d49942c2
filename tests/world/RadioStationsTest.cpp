/*
 * Checks how the simulated coast station and ships answer DSC calls sent from the yacht's radio.
 * The fixture wraps the send hook of each station, so that an answer is recorded with its sender
 * and time and then passed on as before. A test builds a call, hands it to send(), runs the manual
 * clock for five seconds, longer than the longest reply delay expected here, and reads the record.
 * The record keeps growing through a test, so tests that make several calls clear it in between.
 * Its size is asserted before the first entry is read, since an empty record has no entry to read.
 */
#include "SimulationSceneFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/ACKDistressMessage.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/model/ACKTestMessage.h"
#include "radio/model/DistressMessage.h"
#include "radio/model/PositionRequestMessage.h"
#include "radio/model/TestMessage.h"
#include "radio/model/VHFDSCTransmission.h"
#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"
#include "world/RadioStations.h"

#include <cmath>
#include <memory>

using namespace Simulation;
using namespace Simulation::DSCMessages;
using Simulation::DSCMessages::Addressees::AddresseeType;

namespace {

constexpr char const* kCoast = "002241000";
constexpr char const* kSirena = "224123450";
constexpr char const* kOwn = "224000001";

struct Delivered {
    std::shared_ptr<VHF::VHFDSCTransmission> tx;
    std::string from; // station name
    // Engine time in seconds, on the same clock as sentAt, so the difference between the two is
    // the reply delay.
    double at { 0 };
};

// The pointers are borrowed from the scene and own nothing.
class RadioStations : public SimulationSceneFixture {
public:
    RadioStations()
    {
        bench = object("ScenarioManager").getComponent<Simulation::Scenario::ScenarioManager>();
        radio = bench->_VHFDevice.get();
        coast = object("CoastStation").getComponent<CoastalStation>();
        sirena = object("Sirena").getComponent<StationBoatNPC>();
        own = object("Yacht").getComponent<StationBoat>();
        // What the stations send is recorded on its way to the radio.
        std::vector<BaseStationNPC*> all { bench->coastalStation.get() };
        // The coast station is held apart from the ships, so both sources are gathered to give
        // each station the same wrapper.
        for (auto const& ship : bench->stations)
            all.push_back(ship.get());
        for (BaseStationNPC* station : all) {
            // The hook is copied before it is replaced. If the wrapper read
            // station->onSendMessageDSC when called, it would find itself there and never return.
            auto forward = station->onSendMessageDSC;
            station->onSendMessageDSC = [this, station, forward](std::shared_ptr<VHF::RadioTransmission> tx) {
                // The cast is unchecked: it relies on this hook carrying nothing but DSC
                // transmissions. The entry is stored before forwarding, so it is there whatever
                // the original hook goes on to do.
                delivered.push_back({ std::static_pointer_cast<VHF::VHFDSCTransmission>(tx), station->stationName(), Engine::Time::time() });
                forward(tx);
            };
        }
    }

    // A call from the radio put on the air as the radio's send hook gets it, from where the radio is.
    void send(std::shared_ptr<DSCMessage> message, double northNM = 0)
    {
        message->mmsiEmitter(kOwn);
        auto tx = std::make_shared<VHF::VHFDSCTransmission>(kOwn);
        tx->frequency(156800000);
        tx->txPower(44);
        tx->antennaHeight(6);
        tx->message = std::move(message);
        // The shift north is applied to a clone, which keeps the position fed to the radio as it
        // was for later calls.
        Position from = radio->simPosTimeData.position()->Clone();
        // One nautical mile is one minute of latitude, so 21 NM adds 21 / 60 = 0.35 degrees.
        // Longitude stays the same.
        if (northNM != 0)
            from.setPosition(Decimal::fromDouble(from.latitude().toDouble() + northNM / 60.0), from.longitude());
        tx->sourcePosition(from);
        // Taken before the hook runs, so the measured delay starts at the moment of the call.
        sentAt = Engine::Time::time();
        radio->onSendMessage(tx);
    }
    // Builds a fresh message of the wanted type, addressed to one MMSI and set to go out on the
    // DSC channel. A subsequent channel is left unset; a test that proposes one adds it
    // afterwards. The sender's MMSI is filled in later by send().
    template <class M>
    std::shared_ptr<M> individual(std::string const& to)
    {
        auto message = std::make_shared<M>();
        message->addressee(DSCMessages::Addressees::Addressee(to, AddresseeType::INDIVIDUAL));
        message->txChannel(radio->channels().currentChannelsTable()->getDSCChannel());
        return message;
    }
    // Rounds to the nearest whole step, since a quotient such as 5 / 0.02 may fall just under 250
    // in floating point and a plain cast would then lose a step.
    void seconds(double s) { steps(static_cast<int>(std::lround(s / 0.02))); }

    Simulation::Scenario::ScenarioManager* bench { nullptr };
    VHF::VHFDevice* radio { nullptr };
    CoastalStation* coast { nullptr };
    StationBoatNPC* sirena { nullptr };
    StationBoat* own { nullptr };
    std::vector<Delivered> delivered;
    double sentAt { 0 };
};

}

TEST_F(RadioStations, StationsKnowTheirPlaceOnTheChart)
{
    ASSERT_NE(coast, nullptr);
    ASSERT_EQ(bench->coastalStation.get(), coast);
    EXPECT_EQ(bench->stations.size(), 3u);
    EXPECT_EQ(coast->mmsi(), kCoast);
    EXPECT_FLOAT_EQ(coast->AntennaHeigth(), 6);
    // 1650 m north and 250 m west of the origin at 15°N 75°W.
    EXPECT_NEAR(coast->position().latitude().toDouble(), 15 + 1650.0 / 1852 / 60, 1e-5);
    // Longitude is converted at 1852 m a minute too, with no allowance for meridians closing up
    // away from the equator. That gives 0.00225 degrees; dividing by the cosine of 15 degrees
    // would give 0.00233 and miss the tolerance.
    EXPECT_NEAR(coast->position().longitude().toDouble(), -75 - 250.0 / 1852 / 60, 1e-5);
    // The yacht publishes where it is, and the radio is fed the same.
    EXPECT_NEAR(own->position().latitude().toDouble(), 15, 1e-5);
    EXPECT_NEAR(radio->simPosTimeData.position()->latitude().toDouble(), 15, 1e-5);
    // A ship's position follows it as it sails.
    double before = sirena->position().longitude().toDouble();
    seconds(2);
    EXPECT_GT(sirena->position().longitude().toDouble(), before); // heading 95°, east
}

TEST_F(RadioStations, IndividualCallIsAcknowledgedAbleOnWorkingChannel02AfterOneToFourSeconds)
{
    // The delay is random, so several seeds are tried. Seeding before each call makes a failing
    // case repeatable, and the trace names its seed.
    for (std::uint32_t seed : { 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u }) {
        SCOPED_TRACE(seed);
        Engine::Random::setSeed(seed);
        delivered.clear();
        auto call = individual<DSCMessage>(kCoast);
        // The call proposes 72 while the answer is expected to name 02, which shows that the coast
        // station sets its own channel instead of echoing the caller's.
        call->subSequentChannel(radio->channels().currentChannelsTable()->getChannel("72"));
        send(call);
        seconds(5);
        ASSERT_EQ(delivered.size(), 1u);
        auto const& d = delivered[0];
        EXPECT_EQ(d.from, "Coast Radio");
        double delay = d.at - sentAt;
        // The delay is a whole number of seconds, but an answer can only leave on a frame. The
        // tolerance is therefore just over one 0.02 s step.
        EXPECT_NEAR(delay, std::round(delay), 0.021);
        EXPECT_GE(std::round(delay), 1);
        EXPECT_LE(std::round(delay), 4);
        // Asserted and not merely expected, because the static_cast below is valid only if the
        // message really is an acknowledgement.
        ASSERT_TRUE(d.tx->message->isAck());
        auto const& ack = static_cast<ACKDSCMessage const&>(*d.tx->message);
        EXPECT_TRUE(ack.ack());
        EXPECT_EQ(ack.mmsiEmitter(), kCoast);
        EXPECT_EQ(ack.addressee().addressee(), kOwn);
        EXPECT_EQ(ack.addressee().addresseeType(), AddresseeType::INDIVIDUAL);
        EXPECT_EQ(ack.subsequentCommunication(), SubsequentCommunicationType::J3E);
        ASSERT_TRUE(ack.subSequentChannel());
        EXPECT_EQ(ack.subSequentChannel()->channelNumber(), "02");
        EXPECT_EQ(d.tx->frequency(), 156800000);
        EXPECT_FLOAT_EQ(d.tx->txPower(), 44);
        EXPECT_EQ(d.tx->issuerID(), kCoast);
    }
}

TEST_F(RadioStations, AShipAbleToComplyConfirmsTheProposedWorkingChannelEveryOtherAnswerProposes02)
{
    auto* plan = radio->channels().currentChannelsTable();
    struct Case {
        char const* what;
        // The message is built when the case runs, not when the table is made, and the fixture is
        // passed in so that the lambda can use individual().
        std::function<std::shared_ptr<DSCMessage>(RadioStations&)> call;
        char const* answered;
    };
    std::vector<Case> cases {
        { "a ship, proposing 06", [plan](RadioStations& t) { auto c = t.individual<DSCMessage>(kSirena); c->subSequentChannel(plan->getChannel("06")); return c; }, "06" },
        { "a ship, urgency proposing 72", [plan](RadioStations& t) {
             auto c = t.individual<DSCMessage>(kSirena);
             c->category(DSCMessageCategory::URGENCY);
             c->subSequentChannel(plan->getChannel("72"));
             return c;
         },
            "72" },
        { "a ship, proposing none", [plan](RadioStations& t) { auto c = t.individual<DSCMessage>(kSirena); c->subSequentChannel(plan->getNoneChannel()); return c; }, "02" },
        { "a ship, no channel at all", [](RadioStations& t) { return t.individual<DSCMessage>(kSirena); }, "02" },
        { "the coast station, proposing 06", [plan](RadioStations& t) { auto c = t.individual<DSCMessage>(kCoast); c->subSequentChannel(plan->getChannel("06")); return c; }, "02" },
        { "a ship's test reply", [plan](RadioStations& t) { auto c = t.individual<TestMessage>(kSirena); c->subSequentChannel(plan->getChannel("06")); return c; }, "02" },
        { "a ship's position reply", [plan](RadioStations& t) { auto c = t.individual<PositionRequestMessage>(kSirena); c->subSequentChannel(plan->getChannel("06")); return c; }, "02" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        delivered.clear();
        send(c.call(*this));
        seconds(5);
        ASSERT_EQ(delivered.size(), 1u);
        ASSERT_TRUE(delivered[0].tx->message->subSequentChannel());
        EXPECT_EQ(delivered[0].tx->message->subSequentChannel()->channelNumber(), c.answered);
    }
}

TEST_F(RadioStations, CallsThatGetNoAnswer)
{
    // Here a case does the sending itself, because some of them also change the scenario or the
    // place the call is sent from.
    struct Case {
        char const* what;
        std::function<void(RadioStations&)> act;
    };
    std::vector<Case> cases {
        { "answers switched off", [](RadioStations& t) { t.bench->scenario->NPCAutoResponse(false); t.send(t.individual<DSCMessage>(kCoast)); } },
        { "an acknowledgement", [](RadioStations& t) { t.send(t.individual<ACKDSCMessage>(kCoast)); } },
        { "a test acknowledgement", [](RadioStations& t) { t.send(t.individual<ACKTestMessage>(kSirena)); } },
        { "a position answer", [](RadioStations& t) { t.send(t.individual<ACKPosRequestMessage>(kSirena)); } },
        { "nobody's MMSI", [](RadioStations& t) { t.send(t.individual<DSCMessage>("224555555")); } },
        { "all ships", [](RadioStations& t) {
             // The individual call is reused for its channel setup, then its empty address is
             // turned into an all-ships one before sending.
             auto call = t.individual<DSCMessage>("");
             call->addressee().addresseeType(AddresseeType::ALLSHIPS);
             t.send(call);
         } },
        { "from 21 NM", [](RadioStations& t) { t.send(t.individual<DSCMessage>(kCoast), 21 + 1650.0 / 1852); } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case switches answers off. Without this reset the later cases would stay
        // silent for that reason and prove nothing about their own.
        bench->scenario->NPCAutoResponse(true);
        delivered.clear();
        c.act(*this);
        // Outlasts the four-second maximum delay, so a late answer is caught here and cannot spill
        // into the next case.
        seconds(5);
        EXPECT_TRUE(delivered.empty());
    }
    // Within range the same call is answered.
    delivered.clear();
    // The coast station lies 1650 m, or 0.89 NM, north of the yacht's latitude. Adding that to the
    // shift leaves 20 NM between caller and station, against 21 NM in the silent case above, so
    // the limit of range falls between the two.
    send(individual<DSCMessage>(kCoast), 20 + 1650.0 / 1852);
    seconds(5);
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(RadioStations, DistressAlertIsAcknowledgedByTheCoastStationOnly)
{
    auto alert = std::make_shared<DistressMessage>();
    alert->category(DSCMessageCategory::DISTRESS);
    // Although the alert goes to all ships, a single answer is expected: the ships leave it to the
    // coast station.
    alert->addressee(DSCMessages::Addressees::Addressee("", AddresseeType::ALLSHIPS));
    alert->natureType(DistressNatureType::FLOODING);
    alert->distressTime("14:05");
    alert->distressPosition(std::make_shared<Position>(Decimal::fromDouble(15.0754), Decimal::fromDouble(-75.5)));
    // Proposes 16, so the 02 checked at the end must come from the coast station.
    alert->subSequentChannel(radio->channels().currentChannelsTable()->getChannel("16"));
    send(alert);
    seconds(5);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].from, "Coast Radio");
    ASSERT_TRUE(delivered[0].tx->message->isDistressACK());
    auto const& ack = static_cast<ACKDistressMessage const&>(*delivered[0].tx->message);
    EXPECT_TRUE(ack.ack());
    EXPECT_EQ(ack.natureType(), DistressNatureType::FLOODING);
    EXPECT_EQ(ack.distressTime(), "14:05");
    // Compared as text, so the decimal has to come back digit for digit; a detour that altered the
    // last places would show.
    EXPECT_EQ(ack.distressPosition()->latitude().toString(), "15.0754");
    EXPECT_EQ(ack.distressPosition()->longitude().toString(), "-75.5");
    EXPECT_EQ(ack.addressee().addressee(), kOwn);
    EXPECT_EQ(ack.addressee().addresseeType(), AddresseeType::INDIVIDUAL);
    EXPECT_EQ(ack.subSequentChannel()->channelNumber(), "02");
}

TEST_F(RadioStations, TestCallAndPositionRequestAreAnswered)
{
    send(individual<TestMessage>(kSirena));
    seconds(5);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].from, "Sirena");
    EXPECT_TRUE(delivered[0].tx->message->isTestACK());

    // The ship sails on during the delay; it answers with where it was when the request came in.
    delivered.clear();
    send(individual<PositionRequestMessage>(kSirena));
    // No step runs between the call and this clone, so it holds the ship's position at the moment
    // of reception.
    Position atReception = sirena->position().Clone();
    seconds(5);
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_TRUE(delivered[0].tx->message->isPosRequestACK());
    auto const& answer = static_cast<ACKPosRequestMessage const&>(*delivered[0].tx->message);
    EXPECT_EQ(answer._position.latitude().toString(), atReception.latitude().toString());
    EXPECT_EQ(answer._position.longitude().toString(), atReception.longitude().toString());
    // Proves that the ship has moved meanwhile. If it lay still, the two checks above would pass
    // even for a position taken when the answer was sent.
    EXPECT_NE(sirena->position().longitude().toString(), atReception.longitude().toString());
    EXPECT_GT(answer._time.year, 2000);
}
