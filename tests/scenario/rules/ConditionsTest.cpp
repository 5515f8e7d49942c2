/*
 * Checks the conditions that scenario steps wait on. Each test brings the radio, the plotter, the
 * message logs or the controller's flags to a known state, evaluates a condition directly and
 * compares two separate results: whether it holds, and how many times it has failed the scenario.
 * A condition may well not hold yet without failing anything. Failures add up through a test, so
 * counts are running totals or differences. Conditions with a clock or a memory get
 * `initCondition` first, as at the start of a step, and are then evaluated repeatedly while the
 * radio changes, so the order of the calls matters.
 */
#include "tests/scenario/rules/ScenarioSceneFixture.h"

#include "engine/render/Material.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/DSCMessage.h"
#include "radio/model/DistressMessage.h"
#include "radio/model/MenuItem.h"
#include "radio/model/VHFChannel.h"
#include "radio/states/VHFBaseState.h"
#include "scenario/conditions/AgendaItemCondition.h"
#include "scenario/conditions/ButtonStartPressedCondition.h"
#include "scenario/conditions/CurrentChannelCondition.h"
#include "scenario/conditions/DSCMessageSentCondition.h"
#include "scenario/conditions/DistressCancelCondition.h"
#include "scenario/conditions/DistressMessageSentCondition.h"
#include "scenario/conditions/DistressMessageSentManualPosCondition.h"
#include "scenario/conditions/DualWatchChannelCondition.h"
#include "scenario/conditions/DualWatchStateCondition.h"
#include "scenario/conditions/FinishedCommunicationCondition.h"
#include "scenario/conditions/FullPowerCondition.h"
#include "scenario/conditions/GPSApprovalCondition.h"
#include "scenario/conditions/GPSDimmerLevelCondition.h"
#include "scenario/conditions/GPSStateCondition.h"
#include "scenario/conditions/InternalTestCondition.h"
#include "scenario/conditions/ManualPosHUDCondition.h"
#include "scenario/conditions/PTTPressedCondition.h"
#include "scenario/conditions/SQLLevelCondition.h"
#include "scenario/conditions/SQLLimitCondition.h"
#include "scenario/conditions/ScanStateCondition.h"
#include "scenario/conditions/ScenarioApprovalCondition.h"
#include "scenario/conditions/TimeElapsedCondition.h"
#include "scenario/conditions/TrafficCondition.h"
#include "scenario/conditions/UserAnswerCondition.h"
#include "scenario/conditions/VHFApprovalCondition.h"
#include "scenario/conditions/VHFDimmerLevelCondition.h"
#include "scenario/conditions/VHFStateCondition.h"

#include <functional>

using namespace Simulation;
using namespace Simulation::Scenario;
using namespace Simulation::DSCMessages;
using Addressees::Addressee;
using Addressees::AddresseeType;
using VHF::VHFStateEvents;

namespace {

// The leading 00 marks the MMSI of a coast station. The scene's address book is expected to hold
// this number from the start, as the first device case relies on it with no set-up.
constexpr char const* kCoast = "002241000";

// Builds a fresh call on each use, so two equal calls are still different objects and a match has
// to come from their contents.
std::shared_ptr<DSCMessage> call(DSCMessageCategory category, std::string addressee, AddresseeType type, std::string channel = "")
{
    auto message = std::make_shared<DSCMessage>();
    message->category(category);
    message->addressee(Addressee(std::move(addressee), type));
    // An empty channel leaves the message without a working channel of its own, which is how the
    // expected calls below are made.
    if (!channel.empty()) {
        auto working = std::make_shared<ChannelsTables::VHFChannel>();
        working->channelNumber(std::move(channel));
        message->subSequentChannel(working);
    }
    return message;
}

// A distress alert to all ships, so the addressee has no MMSI. The position is a new object each
// time and is never shared between the expected alert and the sent one.
std::shared_ptr<DistressMessage> alert(DistressNatureType nature, double latitude, double longitude)
{
    auto message = std::make_shared<DistressMessage>();
    message->category(DSCMessageCategory::DISTRESS);
    message->addressee(Addressee("", AddresseeType::ALLSHIPS));
    message->natureType(nature);
    message->distressPosition(std::make_shared<Position>(Decimal::fromDouble(latitude), Decimal::fromDouble(longitude)));
    return message;
}

// Makes conditions of type C: called with a value for each of `fields`, a new condition with them set.
template <class C, class... T>
auto conditionOf(T C::*... fields)
{
    // The member pointers are captured by value, because they are parameters of a function that
    // has returned by the time this is called. The value types are fixed by the fields and not
    // deduced again, so `squelch(0, 5)` and `channel("72")` convert to whatever type the field
    // has.
    return [=](T const&... values) {
        auto condition = std::make_unique<C>();
        ((condition.get()->*fields = values), ...);
        // The fold above pairs values with fields by position, so the call has to follow the order
        // given to `conditionOf`, for example minimum before maximum.
        return condition;
    };
}

class Conditions : public ScenarioSceneFixture {
public:
    // Writes straight to the sent log without any transmission, so a test decides exactly what the
    // condition finds there.
    void logSent(std::shared_ptr<DSCMessage> message) { radio->logs().txMemoryOthersMessages.emplace_back(std::move(message)); }
    // The two results are kept apart because a condition that doesn't hold may be a mere wait,
    // with 0 failures, or a wrong move, with 1.
    struct Outcome {
        bool holds;
        int failures;
    };
    // The sent log holding only `sent`, one evaluation of `condition`: whether it held, and how
    // many times it failed the scenario.
    Outcome evaluateWithSent(std::vector<std::shared_ptr<DSCMessage>> const& sent, ApprovalCondition& condition)
    {
        // Only the log for other messages is replaced; the distress log keeps what it has.
        radio->logs().txMemoryOthersMessages.clear();
        for (auto const& m : sent)
            logSent(m);
        // The count grows through the whole test, so the failures of this one evaluation are the
        // difference: 3 before and 4 after gives 1.
        int before = failures();
        bool holds = condition.evaluateCondition(*manager);
        return { holds, failures() - before };
    }
    // `setTag` switches a tag over, so a channel already tagged has to be skipped or it would lose
    // its tag. The last channel named stays the current one afterwards.
    void tag(std::initializer_list<char const*> channels)
    {
        for (char const* number : channels) {
            radio->channels().setChannel(number);
            if (!radio->channels().isTagged(radio->channels().currentChannel()))
                radio->channels().setTag(false);
        }
    }
};

}

// The conditions that only read the radio or the plotter: each case sets the devices up and says
// whether the condition holds then.
TEST_F(Conditions, DeviceReadingsHoldExactlyWhenTheDeviceShowsThem)
{
    // `setUp` prepares the devices and `make` builds the condition; both are functions, so nothing
    // touches the radio until the row's turn.
    struct Case {
        char const* name;
        std::function<std::unique_ptr<ApprovalCondition>()> make;
        std::function<void(Conditions&)> setUp;
        bool holds;
    };
    auto agenda = [](char const* mmsi, char const* name) {
        auto c = std::make_unique<AgendaItemCondition>();
        c->item = std::make_shared<VHF::MenuItem>(name, mmsi);
        return c;
    };
    auto channel = conditionOf(&CurrentChannelCondition::channelNumber);
    // Fields are listed as minimum, then maximum, and the calls in the table follow that order.
    auto squelch = conditionOf(&SQLLevelCondition::minLevel, &SQLLevelCondition::maxLevel);
    auto dimmer = conditionOf(&VHFDimmerLevelCondition::minLevelDimmer, &VHFDimmerLevelCondition::maxLevelDimmer);
    auto power = conditionOf(&FullPowerCondition::fullPower, &FullPowerCondition::channel);
    auto vhfOn = conditionOf(&VHFStateCondition::powerOn);
    auto gpsOn = conditionOf(&GPSStateCondition::powerOn);
    auto gpsDimmer = conditionOf(&GPSDimmerLevelCondition::minLevelDimmer, &GPSDimmerLevelCondition::maxLevelDimmer);
    auto on = [](Conditions& t) { t.powerOn(); };
    // Returns a set-up step for one channel. Only the pointer to the text is captured, which is
    // enough because string literals last for the whole program.
    auto tune = [](char const* number) { return [number](Conditions& t) { t.powerOn(); t.radio->channels().setChannel(number); }; };
    // Takes the knob position from 0 to 1, while the condition compares levels ten times as large:
    // 0.5 is read as level 5 and 0.6 as level 6.
    auto squelchAt = [](float knob) { return [knob](Conditions& t) { t.powerOn(); t.radio->reception().setSQLLevel(knob); }; };
    // Sets the glow directly on the material the condition reads, so the plotter needn't be
    // switched on.
    auto gpsGlow = [](float level) { return [level](Conditions& t) { t.gps->displayMaterial()->setFloat("_EmissiveIntensity", level); }; };
    auto nothing = [](Conditions&) {};

    // The limits belong to the range: squelch 5 passes for 0 to 5 and dimmer 2 passes for 1 to 2,
    // while 6 and 0 fall outside. The rows with the radio switched off show that channel and power
    // conditions need a working radio, not just the right stored setting.
    Case const cases[] = {
        { "book entry by MMSI, whatever its name", [&] { return agenda(kCoast, "Another name"); }, nothing, true },
        { "book without that MMSI", [&] { return agenda("224999999", "Sirena"); }, nothing, false },
        { "tuned to 72", [&] { return channel("72"); }, tune("72"), true },
        { "tuned to 16, 72 expected", [&] { return channel("72"); }, tune("16"), false },
        // A radio switched off listens on no channel, whatever channel it shows again once on.
        { "tuned to 72, then switched off", [&] { return channel("72"); }, [&](Conditions& t) { tune("72")(t); t.radio->changeState(VHFStateEvents::VHFOFFEVENT); }, false },
        { "low power on 16, then switched off", [&] { return power(false, "16"); }, [](Conditions& t) { t.powerOn(); t.radio->channels().setChannel("16"); t.radio->channels().currentChannel()->fullPower(false); t.radio->changeState(VHFStateEvents::VHFOFFEVENT); }, false },
        { "squelch 5 within 0 to 5", [&] { return squelch(0, 5); }, squelchAt(0.5f), true },
        { "squelch 6 beyond 5", [&] { return squelch(0, 5); }, squelchAt(0.6f), false },
        { "squelch 2 under 3", [&] { return squelch(3, 10); }, squelchAt(0.2f), false },
        { "dimmer 2 within 1 to 2", [&] { return dimmer(1, 2); }, [](Conditions& t) { t.powerOn(); t.radio->display().dimmerLevel(2); }, true },
        { "dimmer 0 under 1", [&] { return dimmer(1, 2); }, [](Conditions& t) { t.powerOn(); t.radio->display().dimmerLevel(0); }, false },
        { "low power on 16 expected, 16 at full", [&] { return power(false, "16"); }, [](Conditions& t) { t.powerOn(); t.radio->channels().setChannel("16"); t.radio->channels().currentChannel()->fullPower(true); }, false },
        { "low power on 16", [&] { return power(false, "16"); }, [](Conditions& t) { t.powerOn(); t.radio->channels().setChannel("16"); t.radio->channels().currentChannel()->fullPower(false); }, true },
        { "right power, wrong channel", [&] { return power(false, "16"); }, [](Conditions& t) { t.powerOn(); t.radio->channels().setChannel("13"); t.radio->channels().currentChannel()->fullPower(false); }, false },
        { "radio off, off expected", [&] { return vhfOn(false); }, nothing, true },
        { "radio off, on expected", [&] { return vhfOn(true); }, nothing, false },
        { "radio on, on expected", [&] { return vhfOn(true); }, on, true },
        { "radio switched off by the scenario", [&] { return vhfOn(false); }, [](Conditions& t) { t.powerOn(); t.radio->changeState(VHFStateEvents::VHFOFFEVENT); }, true },
        { "plotter off", [&] { return gpsOn(false); }, nothing, true },
        { "plotter starting up is not yet on", [&] { return gpsOn(true); }, [](Conditions& t) { t.gps->changeState(GPS::GPSEventsState::GPSINITIALIZEDEVENT); }, false },
        { "plotter on", [&] { return gpsOn(true); }, [](Conditions& t) { t.gps->changeState(GPS::GPSEventsState::GPSONEVENT); }, true },
        { "plotter glow 0.3 within 0.2 to 0.4", [&] { return gpsDimmer(0.2f, 0.4f); }, gpsGlow(0.3f), true },
        { "plotter glow 0.1 under 0.2", [&] { return gpsDimmer(0.2f, 0.4f); }, gpsGlow(0.1f), false },
        { "the radio base alone", [] { return std::make_unique<VHFApprovalCondition>(); }, nothing, true },
        { "the plotter base alone", [] { return std::make_unique<GPSApprovalCondition>(); }, nothing, true },
        { "the scenario base alone has no test", [] { return std::make_unique<ScenarioApprovalCondition>(); }, nothing, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // The devices are ready before the condition is evaluated, since it is evaluated once and
        // has no later chance to see them.
        c.setUp(*this);
        auto condition = c.make();
        EXPECT_EQ(condition->evaluateCondition(*manager), c.holds);
        // None of these conditions may fail the scenario, even in the rows where it doesn't hold.
        EXPECT_EQ(failures(), 0);
        // Both devices go back to off, as rows with an empty set-up expect to find them off. Other
        // settings, such as a channel's power, may stay, so rows that depend on one set it
        // themselves.
        radio->changeState(VHFStateEvents::VHFOFFEVENT);
        gps->changeState(GPS::GPSEventsState::GPSOFFEVENT);
    }
}

TEST_F(Conditions, PTTHeldOnTheChannelScreen)
{
    // Without `released`, the condition simply follows the key: it holds while PTT is down and
    // stops as soon as it is let go.
    PTTPressedCondition ptt;
    powerOn();
    EXPECT_FALSE(ptt.evaluateCondition(*manager));
    radio->keyDown(VHF::VHFButtonIDEnum::PTT);
    EXPECT_TRUE(ptt.evaluateCondition(*manager));
    radio->keyUp(VHF::VHFButtonIDEnum::PTT);
    EXPECT_FALSE(ptt.evaluateCondition(*manager));

    // With `released`: the message over, once the PTT seen held this step has been let go (also a
    // PTT already held when the step began).
    PTTPressedCondition over;
    over.released = true;
    // Begins the step for this condition. From here it has to see a press and then its release
    // before it holds.
    over.initCondition(*manager);
    EXPECT_FALSE(over.evaluateCondition(*manager)) << "not yet spoken";
    radio->keyDown(VHF::VHFButtonIDEnum::PTT);
    EXPECT_FALSE(over.evaluateCondition(*manager)) << "still speaking";
    radio->keyUp(VHF::VHFButtonIDEnum::PTT);
    EXPECT_TRUE(over.evaluateCondition(*manager));
    EXPECT_TRUE(over.evaluateCondition(*manager)) << "and it stays so";
    // Starting again drops the remembered message; otherwise a step would be passed with the
    // message spoken in the one before.
    over.initCondition(*manager);
    EXPECT_FALSE(over.evaluateCondition(*manager)) << "a new step asks for a new message";

    // A message let go counts where it was sent: spoken on 16 it is no message on 13, nor at
    // another power.
    radio->channels().setChannel("16");
    // The power is set before speaking, because the release is remembered together with the
    // channel and power in use.
    radio->channels().currentChannel()->fullPower(true);
    radio->keyDown(VHF::VHFButtonIDEnum::PTT);
    EXPECT_FALSE(over.evaluateCondition(*manager));
    radio->keyUp(VHF::VHFButtonIDEnum::PTT);
    EXPECT_TRUE(over.evaluateCondition(*manager)) << "let go on 16";
    radio->channels().setChannel("13");
    EXPECT_FALSE(over.evaluateCondition(*manager)) << "tuned to 13 after speaking on 16";
    // Returning to 16 is enough, with no new press: changing channel didn't wipe the remembered
    // release, it only kept it from counting.
    radio->channels().setChannel("16");
    EXPECT_TRUE(over.evaluateCondition(*manager)) << "back on 16";
    radio->channels().currentChannel()->fullPower(false);
    EXPECT_FALSE(over.evaluateCondition(*manager)) << "power changed after speaking";
}

// In a step that waits for a station's message, the trainee's answer is a press begun after the
// message has ended: the key held through the message and across its end is no answer.
TEST_F(Conditions, PTTInAStepWaitingForAMessageCountsOnlyAPressBegunAfterItsEnd)
{
    powerOn();
    // A station's message that hasn't finished yet, which is what makes the replies below wait.
    auto& message = add<FinishedCommunicationCondition>();
    // Both kinds of reply go through the same key presses. A held reply counts while the new press
    // lasts, a released one only after it, so their expected results are opposites at each of
    // those points.
    for (bool released : { false, true }) {
        SCOPED_TRACE(released ? "released" : "held");
        // The first pass ends the message, so the second has to reopen it or there would be
        // nothing to wait for.
        message.isFinished = false;
        auto& reply = add<PTTPressedCondition>();
        reply.released = released;
        reply.initCondition(*manager);
        radio->keyDown(VHF::VHFButtonIDEnum::PTT);
        EXPECT_FALSE(reply.evaluateCondition(*manager)) << "pressed while the station speaks";
        // Ends the station's message. The argument agrees with the key at that moment: true here
        // with PTT down, false further on with it up.
        manager->scenario->currentStep->checkCommApprovalCondition(true);
        EXPECT_FALSE(reply.evaluateCondition(*manager)) << "held across the end of the message";
        radio->keyUp(VHF::VHFButtonIDEnum::PTT);
        // Letting go of the press that began too early counts for neither kind, or a released
        // reply would be accepted without an answer to the message.
        EXPECT_FALSE(reply.evaluateCondition(*manager));
        radio->keyDown(VHF::VHFButtonIDEnum::PTT);
        EXPECT_EQ(reply.evaluateCondition(*manager), !released) << "a new press after the end";
        radio->keyUp(VHF::VHFButtonIDEnum::PTT);
        EXPECT_EQ(reply.evaluateCondition(*manager), released) << "and let go";

        // The key up as the message ends: the next press answers at once.
        message.isFinished = false;
        // Clears what the reply remembers from the first half, so the next press is judged on its
        // own.
        reply.initCondition(*manager);
        manager->scenario->currentStep->checkCommApprovalCondition(false);
        radio->keyDown(VHF::VHFButtonIDEnum::PTT);
        EXPECT_EQ(reply.evaluateCondition(*manager), !released);
        radio->keyUp(VHF::VHFButtonIDEnum::PTT);
        EXPECT_EQ(reply.evaluateCondition(*manager), released);
    }
    // Pressing too early is ignored and not punished: no press in either pass fails the scenario.
    EXPECT_EQ(failures(), 0);
}

// The radio is never switched on here, so the condition compares the stored watch channel alone
// and doesn't ask for dual watch to be running.
TEST_F(Conditions, DualWatchChannelIsTheRadiosWatchChannel)
{
    DualWatchChannelCondition watch;
    watch.watchChannel = "72";
    EXPECT_FALSE(watch.evaluateCondition(*manager));
    radio->scan()._watchChannel = "72";
    EXPECT_TRUE(watch.evaluateCondition(*manager));
}

TEST_F(Conditions, SentCallMatchesByKindCategoryAddresseeAndWorkingChannel)
{
    // `expectedChannel` goes into the condition's own field, and an empty one accepts any working
    // channel.
    struct Case {
        char const* name;
        char const* expectedChannel;
        bool throwFail;
        std::vector<std::shared_ptr<DSCMessage>> sent;
        bool holds;
        int failures;
    };
    // Same station and category as the expected call, so `coast72` and `coast73` differ from each
    // other only in the working channel.
    auto coast72 = [] { return call(DSCMessageCategory::ROUTINE, kCoast, AddresseeType::INDIVIDUAL, "72"); };
    auto coast73 = [] { return call(DSCMessageCategory::ROUTINE, kCoast, AddresseeType::INDIVIDUAL, "73"); };
    auto safetyAll = [] { return call(DSCMessageCategory::SAFETY, "", AddresseeType::ALLSHIPS, "16"); };
    // A right call in the log outweighs wrong ones before it: 73 followed by 72 holds with 0
    // failures. With 73 alone the result depends on the flag: 1 failure when failing is asked, 0
    // when it isn't. An empty log is only a wait, so it gives 0 even with the flag set.
    Case const cases[] = {
        { "nothing sent", "72", true, {}, false, 0 },
        { "the call proposing 72", "72", true, { coast72() }, true, 0 },
        { "any working channel accepted", "", true, { coast73() }, true, 0 },
        { "the call proposing 73 where 72 is expected", "72", false, { coast73() }, false, 0 },
        { "a wrong working channel is a wrong move", "72", true, { coast73() }, false, 1 },
        { "a later call on 72 mends an earlier one on 73", "72", true, { coast73(), coast72() }, true, 0 },
        { "another call, no fail asked", "72", false, { safetyAll() }, false, 0 },
        { "another call fails the scenario", "72", true, { safetyAll() }, false, 1 },
        { "the right call after another", "72", true, { safetyAll(), coast72() }, true, 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // A new condition for each row, so nothing it noticed in one log can affect the next.
        DSCMessageSentCondition sent;
        // The expected call names no working channel itself; the channel to look for is given
        // separately on the next line.
        sent.message = call(DSCMessageCategory::ROUTINE, kCoast, AddresseeType::INDIVIDUAL);
        sent.subSequentChannel = c.expectedChannel;
        sent.throwFailNotEqual = c.throwFail;
        Outcome got = evaluateWithSent(c.sent, sent);
        EXPECT_EQ(got.holds, c.holds);
        EXPECT_EQ(got.failures, c.failures);
    }
}

TEST_F(Conditions, AcknowledgementExpectedWithItsAnswer)
{
    // Both answers to Sirena's call are acknowledgements of the same kind, category and addressee:
    // the answer tells the right reply from the wrong one.
    auto reply = [](bool able, DeniedReasonType reason = DeniedReasonType::NOREASONGIVEN) {
        // The default reason has a special role in an expected answer: there it accepts any
        // reason, while a named reason has to match.
        auto ack = std::make_shared<ACKDSCMessage>();
        ack->category(DSCMessageCategory::ROUTINE);
        ack->addressee(Addressee("224123450", AddresseeType::INDIVIDUAL));
        ack->ack(able);
        ack->reasonType(reason);
        return ack;
    };
    struct Case {
        char const* name;
        std::shared_ptr<ACKDSCMessage> expected;
        std::vector<std::shared_ptr<DSCMessage>> sent;
        bool holds;
        int failures;
    };
    // Unable and BUSY sent satisfies an expected unable without a reason. With BUSY expected,
    // EQUIPMENTDISABLED is a wrong move and fails once. As with calls, a right answer after a
    // wrong one still holds with no failure.
    Case const cases[] = {
        { "able expected, able sent", reply(true), { reply(true) }, true, 0 },
        { "able expected, unable sent", reply(true), { reply(false, DeniedReasonType::BUSY) }, false, 1 },
        { "unable expected, able sent", reply(false), { reply(true) }, false, 1 },
        { "unable with no reason named accepts any reason", reply(false), { reply(false, DeniedReasonType::BUSY) }, true, 0 },
        { "unable busy expected, busy sent", reply(false, DeniedReasonType::BUSY), { reply(false, DeniedReasonType::BUSY) }, true, 0 },
        { "unable busy expected, another reason sent", reply(false, DeniedReasonType::BUSY), { reply(false, DeniedReasonType::EQUIPMENTDISABLED) }, false, 1 },
        { "the right answer after a wrong one", reply(true), { reply(false), reply(true) }, true, 0 },
        { "a plain call is not an acknowledgement", reply(true), { call(DSCMessageCategory::ROUTINE, "224123450", AddresseeType::INDIVIDUAL) }, false, 1 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        DSCMessageSentCondition sent;
        sent.message = c.expected;
        // Set for all rows, so each row that doesn't hold also has to count one failure.
        sent.throwFailNotEqual = true;
        Outcome got = evaluateWithSent(c.sent, sent);
        EXPECT_EQ(got.holds, c.holds);
        EXPECT_EQ(got.failures, c.failures);
    }
    // The radio's own matching of calls is unchanged: either answer equals the other.
    EXPECT_TRUE(reply(false)->equals(*reply(true)));
}

TEST_F(Conditions, DistressAlertFromTheRedKeyOnlyWhenAsked)
{
    // The logged alerts in the table are sent from 15.2, -75.1 and not from here, so the rows that
    // hold show that the position isn't compared.
    auto expected = alert(DistressNatureType::FIREEXPLOSION, 15, -75);
    // `fromRedKey` is what the condition asks for, `sentWithRedKey` is what the radio remembers
    // about how the alert was sent.
    struct Case {
        char const* name;
        bool fromRedKey;
        bool sentWithRedKey;
        bool logged;
        bool holds;
    } const cases[] = {
        { "from the menu, any way accepted", false, false, true, true },
        { "from the menu, the red key asked", true, false, true, false },
        { "with the red key, the red key asked", true, true, true, true },
        { "nothing sent", false, false, false, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, or the last one, with nothing sent, would still find the alert of
        // the row before.
        radio->logs().txMemoryDistressMessages.clear();
        if (c.logged)
            radio->logs().txMemoryDistressMessages.emplace_back(alert(DistressNatureType::FIREEXPLOSION, 15.2, -75.1));
        // How the alert was sent is stored on the radio and not in the message, so it has to be
        // set beside the log entry.
        radio->dsc()._distressSendedFromRedButton = c.sentWithRedKey;
        DistressMessageSentCondition sent;
        sent.distressMessage = expected;
        sent.sendFromRedButton = c.fromRedKey;
        // Failing is asked in each row, yet the total checked after the loop is 0: the right alert
        // sent from the menu where the red key was asked doesn't hold, but it isn't a wrong move.
        sent.throwFailNotEqual = true;
        EXPECT_EQ(sent.evaluateCondition(*manager), c.holds);
    }
    EXPECT_EQ(failures(), 0);
    // An alert of another nature is a different call: a wrong move when asked to fail.
    radio->logs().txMemoryDistressMessages.clear();
    // Same place as the expected alert but another nature, so only the nature can make it differ.
    auto flooding = alert(DistressNatureType::FLOODING, 15, -75);
    radio->logs().txMemoryDistressMessages.emplace_back(flooding);
    DistressMessageSentCondition sent;
    sent.distressMessage = expected;
    EXPECT_FALSE(sent.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 0);
    // The same condition and log are evaluated again, so the one new failure comes from this flag
    // alone.
    sent.throwFailNotEqual = true;
    EXPECT_FALSE(sent.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 1);
}

TEST_F(Conditions, ScanOfTheRightKindOverExactlyTheTaggedChannels)
{
    // A closed squelch: the noise of an open one would hold the scan as on a busy channel.
    radio->reception().setSQLLevel(0.5f);
    powerOn();
    auto& scan = add<ScanStateCondition>();
    scan.scanOn = true;
    scan.isNormalScan = true;
    scan.taggedChannels = { "16", "72" };
    // One channel more than the condition lists, which shows that containing the right ones isn't
    // enough. 73 comes last and is left as the current channel.
    tag({ "16", "72", "73" });
    radio->changeState(VHFStateEvents::VHFSCANEVENT);
    // If the scan weren't running, the next expectation would pass for the wrong reason.
    ASSERT_TRUE(radio->scan()._normalScanCRRunning);
    EXPECT_FALSE(scan.evaluateCondition(*manager)) << "73 is tagged too";
    // Leaves the scan before the tags are changed, so the next scan starts with the new list.
    radio->changeState(VHFStateEvents::VHFONEVENT);
    radio->channels().setChannel("73");
    // The same call that tagged 73 now takes its tag away, which leaves 16 and 72, the two the
    // condition lists.
    radio->channels().setTag(false);
    ASSERT_EQ(radio->channels().taggedChannelListSize(), 2);
    radio->changeState(VHFStateEvents::VHFSCANEVENT);
    EXPECT_TRUE(scan.evaluateCondition(*manager));
    // The radio still runs the normal scan; only the wish changes, and the kind of scan no longer
    // agrees.
    scan.isNormalScan = false;
    EXPECT_FALSE(scan.evaluateCondition(*manager)) << "the priority scan was asked";
    // Asks for no scan at all. It holds only after the radio has left the scan, below.
    scan.scanOn = false;
    EXPECT_FALSE(scan.evaluateCondition(*manager)) << "a scan runs";
    radio->changeState(VHFStateEvents::VHFONEVENT);
    EXPECT_TRUE(scan.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 0);
}

// Two conditions with the same limit of 10 s are followed side by side: the scan is never started
// and fails once late, while the dual watch is set right after the limit and must not fail.
TEST_F(Conditions, TimeLimitsFailOnlyOnceTheTimeIsOverAndTheRadioIsNotRight)
{
    powerOn();
    auto& scan = add<ScanStateCondition>();
    scan.scanOn = true;
    scan.isNormalScan = true;
    scan.isTimeEnabled = true;
    scan.maxTime = 10;
    auto& watch = add<DualWatchStateCondition>();
    watch.dwOn = true;
    watch.watchChannel = "72";
    watch.isTimeEnabled = true;
    watch.maxTime = 10;
    // Both clocks start at the same engine time, so one `advance` moves both towards their limits.
    scan.initCondition(*manager);
    watch.initCondition(*manager);
    advance(9.9);
    EXPECT_FALSE(scan.evaluateCondition(*manager));
    EXPECT_FALSE(watch.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 0);
    // 9.9 + 0.2 makes 10.1 s, just past the limit. Only the scan is evaluated here, so there is
    // one failure and not two.
    advance(0.2);
    EXPECT_FALSE(scan.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 1);
    // The watch channel is set before dual watch begins, so the radio enters that state with the
    // channel the condition expects.
    radio->scan()._watchChannel = "72";
    radio->changeState(VHFStateEvents::VHFDWEVENT);
    EXPECT_TRUE(watch.evaluateCondition(*manager)) << "on time or late, holding never fails";
    EXPECT_EQ(failures(), 1);
    // Still past the limit, but now with the wrong channel, so this evaluation adds the second
    // failure.
    watch.watchChannel = "73";
    EXPECT_FALSE(watch.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 2);
    watch.dwOn = false;
    radio->changeState(VHFStateEvents::VHFONEVENT);
    // With dual watch not wanted, the plain state is right, although the condition still names 73.
    EXPECT_TRUE(watch.evaluateCondition(*manager));
}

TEST_F(Conditions, ConditionsOfTheFirstStepNeverStartedTheirClocks)
{
    // No initCondition: the step began at the earliest time there is.
    TimeElapsedCondition elapsed;
    // An hour is far more than the test lasts, so the condition can hold only because a clock that
    // was never started counts as long over.
    elapsed.timeToWait = 3600;
    EXPECT_TRUE(elapsed.evaluateCondition(*manager));
    DualWatchStateCondition watch;
    watch.dwOn = true;
    watch.isTimeEnabled = true;
    watch.maxTime = 3600;
    // The same rule seen from the other side: the limit of an hour counts as passed at once, so a
    // radio not yet in dual watch fails on the first evaluation.
    EXPECT_FALSE(watch.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 1);
}

TEST_F(Conditions, TimeElapsedHoldsOnlyAfterMoreThanItsTime)
{
    TimeElapsedCondition elapsed;
    elapsed.timeToWait = 10;
    elapsed.initCondition(*manager);
    // Half a second has an exact binary form, so the steps bring no rounding of their own and can
    // land on 10 s. A frame of 0.1 could end slightly to either side and upset the test at the
    // boundary.
    runner.setFrameDelta(0.5);
    advance(9.5);
    EXPECT_FALSE(elapsed.evaluateCondition(*manager));
    advance(0.5);
    EXPECT_FALSE(elapsed.evaluateCondition(*manager)) << "exactly 10 s is not more than 10 s";
    advance(0.5);
    EXPECT_TRUE(elapsed.evaluateCondition(*manager));
}

TEST_F(Conditions, ScenarioFlagsOfTheController)
{
    ButtonStartPressedCondition start;
    EXPECT_FALSE(start.evaluateCondition(*manager));
    manager->buttonPressed = true;
    EXPECT_TRUE(start.evaluateCondition(*manager));
    // Silence is set by `initCondition`, not when the object is built, so it is checked before and
    // after that call.
    EXPECT_FALSE(start.silenced());
    start.initCondition(*manager);
    EXPECT_TRUE(start.silenced()) << "the start button plays no answered sound";

    UserAnswerCondition answer;
    EXPECT_FALSE(answer.evaluateCondition(*manager));
    // Two flags are needed: one says that there is an answer, the other whether it is right.
    // Without the first, the condition just waits.
    manager->panels().hasAnswered = true;
    manager->panels().correctOption = true;
    EXPECT_TRUE(answer.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 0);
    manager->panels().correctOption = false;
    // A wrong answer is a wrong move with no flag to ask for it, unlike the sent-message
    // conditions.
    EXPECT_FALSE(answer.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 1);

    // The flag belongs to the condition itself and not to the controller; whoever ends the
    // communication has to set it there.
    FinishedCommunicationCondition finished;
    EXPECT_FALSE(finished.evaluateCondition(*manager));
    finished.isFinished = true;
    EXPECT_TRUE(finished.evaluateCondition(*manager));
}

// Works the other way round from most conditions here: it holds from the start and fails the
// scenario as soon as the level goes over the limit.
TEST_F(Conditions, SquelchLimitIsAGuard)
{
    powerOn();
    SQLLimitCondition limit;
    limit.limit = 4;
    // 0.4 on the knob is level 4, which equals the limit and is still allowed; 0.5 gives level 5
    // and fails at once.
    radio->reception().setSQLLevel(0.4f);
    EXPECT_TRUE(limit.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 0);
    radio->reception().setSQLLevel(0.5f);
    EXPECT_FALSE(limit.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 1);
}

TEST_F(Conditions, ShownPositionNearTheYacht)
{
    ManualPosHUDCondition near;
    // The distance is in nautical miles.
    near.distance = 0.5;
    // A reference to the radio's own position record, so each change below is what the radio shows
    // and what the condition reads.
    auto& shown = *radio->currentPosTimeData().position();
    shown.setPosition(own->position().latitude(), own->position().longitude());
    EXPECT_TRUE(near.evaluateCondition(*manager));
    // One minute of latitude is one nautical mile.
    shown.setPosition(own->position().latitude() + Decimal::fromDouble(1.0 / 60), own->position().longitude());
    EXPECT_FALSE(near.evaluateCondition(*manager));
    // A hundredth more than the one mile between the two positions, to leave room for rounding in
    // the distance.
    near.distance = 1.01;
    EXPECT_TRUE(near.evaluateCondition(*manager));
    // With `timeKnown`, a position keyed without its time (88:88) is not enough.
    near.timeKnown = true;
    // The position stays within reach; only the time is marked unknown, so nothing else can
    // explain the change of result.
    radio->currentPosTimeData().isTimeUnknown(true);
    EXPECT_FALSE(near.evaluateCondition(*manager));
    radio->currentPosTimeData().isTimeUnknown(false);
    EXPECT_TRUE(near.evaluateCondition(*manager));
    shown.setPositionUnknown();
    // Longer than the way round the Earth, about 21,600 nautical miles, so no known position could
    // be too far away. Only the check for an unknown one can refuse it.
    near.distance = 100000;
    EXPECT_FALSE(near.evaluateCondition(*manager)) << "the unknown position is nowhere";
}
