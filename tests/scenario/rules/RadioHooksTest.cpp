/*
 * These tests play the radio's part by calling its report hooks directly, then check what the
 * scenario conditions make of the reports. In each test initCondition attaches the condition to
 * the radio, a hook call delivers a report, and evaluateCondition reads the result. Nothing polls
 * in this scene, so an evaluation, and any failure it records, happens only where a test asks for
 * it.
 */
#include "tests/scenario/rules/ScenarioSceneFixture.h"

#include "radio/model/DistressMessage.h"
#include "scenario/conditions/DistressCancelCondition.h"
#include "scenario/conditions/DistressMessageSentManualPosCondition.h"
#include "scenario/conditions/InternalTestCondition.h"
#include "scenario/conditions/TrafficCondition.h"

using namespace Simulation;
using namespace Simulation::Scenario;
using namespace Simulation::DSCMessages;

namespace {

class RadioHooks : public ScenarioSceneFixture {
public:
    // Every report the radio can make about the four internal tests.
    void reportAllTests()
    {
        // The four hooks share one type, so a list of member pointers can hold them. One that
        // nobody has set is skipped, because this also runs before any condition is prepared.
        for (auto hook : { &VHF::VHFDevice::selfTestDLG, &VHF::VHFDevice::displayTestDLG, &VHF::VHFDevice::alarmAudioTestDLG, &VHF::VHFDevice::loopbackTestDLG })
            if (radio->*hook)
                (radio->*hook)(true);
    }
};

}

TEST_F(RadioHooks, InternalTestsCountOnlyOnceTheirStepHasBegun)
{
    auto& tests = add<InternalTestCondition>();
    reportAllTests();
    EXPECT_FALSE(tests.evaluateCondition(*manager)) << "reported before the step began";
    // Preparing the condition must not bring back the four earlier reports: after three new ones
    // it still has to answer false.
    tests.initCondition(*manager);
    radio->selfTestDLG(true);
    radio->displayTestDLG(true);
    radio->alarmAudioTestDLG(true);
    EXPECT_FALSE(tests.evaluateCondition(*manager)) << "three of four";
    radio->loopbackTestDLG(true);
    EXPECT_TRUE(tests.evaluateCondition(*manager));
}

TEST_F(RadioHooks, ALaterStepIsNotReportedToAndTheHooksGoWithTheirCondition)
{
    auto& traffic = add<TrafficCondition>();
    traffic.initCondition(*manager);
    ASSERT_TRUE(radio->trafficConditionDLG);
    nextStep();
    // The hook is still set here, but its condition belongs to the first step. A refusal in the
    // current step would count as a failure, so both the selection and the failure count must stay
    // untouched.
    radio->trafficConditionDLG(false);
    EXPECT_FALSE(traffic._userHasSelected) << "its step is over";
    EXPECT_EQ(failures(), 0);

    // A later condition of the same kind takes the hook over; the earlier one leaves it alone when it goes.
    auto later = std::make_unique<TrafficCondition>();
    // Prepared before it joins the step. Moving the unique_ptr leaves the condition at the same
    // address, so the hook stays good.
    later->initCondition(*manager);
    auto& kept = add(std::move(later));
    // Destroys the first step and its condition, so the traffic reference must not be used from
    // here on. The emptied slot stays in the list, and currentStep still points to the second
    // step.
    manager->scenario->scenarioSteps.front().reset();
    ASSERT_TRUE(radio->trafficConditionDLG) << "the earlier condition must not take the later hook away";
    radio->trafficConditionDLG(true);
    EXPECT_TRUE(kept.evaluateCondition(*manager));
    // When the scenario goes, so do its hooks.
    manager->scenario->scenarioSteps.clear();
    // The clear destroyed the step this pointed to.
    manager->scenario->currentStep = nullptr;
    EXPECT_FALSE(radio->trafficConditionDLG);
}

TEST_F(RadioHooks, TrafficAcceptedHoldsDeclinedFailsAtEveryLook)
{
    auto& traffic = add<TrafficCondition>();
    traffic.initCondition(*manager);
    EXPECT_FALSE(traffic.evaluateCondition(*manager));
    radio->trafficConditionDLG(true);
    EXPECT_TRUE(traffic.evaluateCondition(*manager));
    radio->trafficConditionDLG(false);
    EXPECT_FALSE(traffic.evaluateCondition(*manager));
    EXPECT_FALSE(traffic.evaluateCondition(*manager));
    // Three evaluations answered false, but only the two after the refusal count as failures; the
    // first merely had no answer yet.
    EXPECT_EQ(failures(), 2);
}

TEST_F(RadioHooks, DistressCancelReported)
{
    auto& cancel = add<DistressCancelCondition>();
    cancel.initCondition(*manager);
    EXPECT_FALSE(cancel.evaluateCondition(*manager));
    radio->distressCancelDLG(true);
    EXPECT_TRUE(cancel.evaluateCondition(*manager));
}

TEST_F(RadioHooks, HandKeyedDistressPositionNearTheYacht)
{
    auto expected = std::make_shared<DistressMessage>();
    expected->category(DSCMessageCategory::DISTRESS);
    expected->addressee(Addressees::Addressee("", Addressees::AddresseeType::ALLSHIPS));
    expected->natureType(DistressNatureType::SINKING);
    auto& manual = add<DistressMessageSentManualPosCondition>();
    manual.message = expected;
    manual.distance = 1;
    manual.initCondition(*manager);

    auto sent = std::make_shared<DistressMessage>();
    sent->category(DSCMessageCategory::DISTRESS);
    sent->addressee(Addressees::Addressee("", Addressees::AddresseeType::ALLSHIPS));
    sent->natureType(DistressNatureType::SINKING);
    // Half a mile north of the yacht.
    sent->distressPosition(std::make_shared<Position>(own->position().latitude() + Decimal::fromDouble(0.5 / 60), own->position().longitude()));
    // Entered straight into the log of sent messages, so no transmission has to be played.
    radio->logs().txMemoryDistressMessages.emplace_back(sent);
    EXPECT_FALSE(manual.evaluateCondition(*manager)) << "no hand-keyed position confirmed";
    radio->distressManualPosDLG(true);
    EXPECT_TRUE(manual.evaluateCondition(*manager));
    // The limit is read at each evaluation: 0.5 miles passes under 1 and not under 0.4. Being too
    // far off leaves the condition unmet without failing the run.
    manual.distance = 0.4;
    EXPECT_FALSE(manual.evaluateCondition(*manager));
    EXPECT_EQ(failures(), 0);
}

TEST_F(RadioHooks, AnEndedScenarioHearsNoMoreReports)
{
    auto& cancel = add<DistressCancelCondition>();
    cancel.initCondition(*manager);
    manager->scenarioFailed();
    // The hook may be gone or still set after the failure; either is accepted as long as the
    // condition is not marked done.
    if (radio->distressCancelDLG)
        radio->distressCancelDLG(true);
    EXPECT_FALSE(cancel.done);
}
