// The scenario runner on a bare controller: polling, the double evaluation, actions in order, the
// advance to the next step (also to one whose conditions already hold), the end of the loop, and the
// end of a run.
#include "ScenarioRunnerFixture.h"

#include "scenario/conditions/ButtonStartPressedCondition.h"
#include "scenario/conditions/FinishedCommunicationCondition.h"

using namespace Simulation::Scenario;

TEST_F(ScenarioRunnerFixture, FirstStepCompletesAtThePollAfterStartAndTheIntroClosesTwoSecondsAfterItsActions)
{
    auto built = std::make_unique<Scenario>();
    auto& step0 = addStep(*built);
    step0._approvalConditions.push_back(std::make_unique<ButtonStartPressedCondition>());
    step0._actions.push_back(std::make_unique<RecordAction>(log, "a", 1.0));
    auto& step1 = addStep(*built);
    auto* later = addFlag(step1, flag1);
    start(std::move(built));

    EXPECT_EQ(manager->status(), ScenarioManager::Status::Intro);
    EXPECT_TRUE(intro->activeSelf());
    advance(3);
    EXPECT_TRUE(log.empty()) << "nothing runs before the start button";

    manager->scenarioStart();
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Running);
    EXPECT_TRUE(loading->activeSelf());
    advance(0.55);
    EXPECT_EQ(log, (std::vector<std::string> { "a start" })) << "the step completes at the next poll";
    advance(1.0);
    EXPECT_EQ(log.back(), "a end");
    advance(1.9);
    EXPECT_TRUE(intro->activeSelf());
    EXPECT_EQ(manager->scenario->stepIndex, 0);
    advance(0.2);
    EXPECT_FALSE(intro->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(manager->scenario->stepIndex, 1);
    EXPECT_EQ(later->inits, 1) << "a later step's conditions are prepared once";
}

TEST_F(ScenarioRunnerFixture, AConditionTrueOnlyAtThePollRunsNoActionsAndTheStepIsPolledOn)
{
    auto built = std::make_unique<Scenario>();
    auto& step0 = addStep(*built);
    auto* flicker = addFlag(step0, flag0);
    flicker->falseAfterTrue = true; // true at the poll, false at the immediate second evaluation
    step0._actions.push_back(std::make_unique<RecordAction>(log, "a", 0));
    addFlag(addStep(*built), flag1);
    start(std::move(built));
    flag0 = true;
    advance(1.2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager->scenario->stepIndex, 0);
    EXPECT_GE(flicker->evaluations, 3) << "the step is polled again after a single true";
    // Done again, and held this time: the step completes.
    flicker->falseAfterTrue = false;
    advance(0.6);
    EXPECT_EQ(log, (std::vector<std::string> { "a start", "a end" }));
}

TEST_F(ScenarioRunnerFixture, ActionsRunOneAfterAnotherAndTheNextStepBecomesCurrent)
{
    auto built = std::make_unique<Scenario>();
    auto& step0 = addStep(*built);
    addFlag(step0, flag0);
    step0._actions.push_back(std::make_unique<RecordAction>(log, "a", 1.0));
    step0._actions.push_back(std::make_unique<NoRoutineAction>());
    step0._actions.push_back(std::make_unique<RecordAction>(log, "b", 0.5));
    auto& step1 = addStep(*built);
    addFlag(step1, flag1);
    step1._actions.push_back(std::make_unique<RecordAction>(log, "c", 0));
    auto& step2 = addStep(*built);
    addFlag(step2, flag2);
    start(std::move(built));

    flag0 = true;
    advance(0.55);
    advance(1.7);
    EXPECT_EQ(log, (std::vector<std::string> { "a start", "a end", "b start", "b end" }));
    advance(2.5);
    ASSERT_EQ(manager->scenario->stepIndex, 1);
    flag1 = true;
    advance(0.6);
    EXPECT_EQ(log.back(), "c end");
    EXPECT_EQ(manager->scenario->stepIndex, 2);
}

namespace {

// Stands for a voice that does not hold its step: it ends one frame after it starts and, 2 s
// later, tells the step current then that it has finished, as a station's message does.
Engine::Routine voiceRoutine(std::vector<std::string>* log, ScenarioManager* manager)
{
    log->push_back("voice start");
    co_await Engine::seconds(2);
    log->push_back("voice end");
    manager->scenario->currentStep->checkCommApprovalCondition();
}

class VoiceAction final : public Action {
public:
    VoiceAction(std::vector<std::string>& log)
        : m_log(&log)
    {
    }
    std::string_view className() const override { return "VoiceAction"; }
    Engine::Routine executeAction(ScenarioManager& manager) override
    {
        manager.startAndRegister(voiceRoutine(m_log, &manager));
        return {};
    }

private:
    std::vector<std::string>* m_log;
};

}

TEST_F(ScenarioRunnerFixture, AStepWhoseConditionsAlreadyHoldWhenItBecomesCurrentCompletesAtItsFirstPoll)
{
    // Step 0 waits for flag0; step 1 is the step under test, with its conditions already met when
    // it becomes current; a step 2 follows unless step 1 is the last.
    struct Case {
        char const* what;
        int conditions; // flags of step 1, all set from the start
        bool voice; // step 1 speaks, and step 2 waits for the end of the message
        bool last; // step 1 is the last step
        std::vector<std::string> log;
        int stepIndex;
    };
    std::vector<Case> const cases {
        { "one condition", 1, false, false, { "s1 start", "s1 end", "s2 start", "s2 end" }, 2 },
        { "several conditions", 2, false, false, { "s1 start", "s1 end", "s2 start", "s2 end" }, 2 },
        { "a voice step", 1, true, false, { "voice start", "voice end", "s2 start", "s2 end" }, 2 },
        { "the last step", 2, false, true, { "s1 start", "s1 end" }, 1 },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        flag0 = flag1 = flag2 = true;
        auto built = std::make_unique<Scenario>();
        addFlag(addStep(*built), flag0);
        auto& step1 = addStep(*built);
        addFlag(step1, flag1);
        if (c.conditions > 1)
            addFlag(step1, flag2);
        if (c.voice)
            step1._actions.push_back(std::make_unique<VoiceAction>(log));
        else
            step1._actions.push_back(std::make_unique<RecordAction>(log, "s1", 0.5));
        if (!c.last) {
            auto& step2 = addStep(*built);
            if (c.voice)
                step2._approvalConditions.push_back(std::make_unique<FinishedCommunicationCondition>());
            addFlag(step2, flag2);
            step2._actions.push_back(std::make_unique<RecordAction>(log, "s2", 0.5));
        }
        start(std::move(built));
        advance(10);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(manager->scenario->stepIndex, c.stepIndex);
        EXPECT_EQ(manager->routineCount(ScenarioManager::kStepChecker), 0) << "the runner ends after the last step's actions, once";
        manager->stopRoutines();
    }
}

TEST_F(ScenarioRunnerFixture, FailureStopsEveryRoutineShowsTheFailureTextAndStaysFailed)
{
    auto built = std::make_unique<Scenario>();
    built->txtError = "The coast station did not hear you.";
    auto& step0 = addStep(*built);
    addFlag(step0, flag0);
    step0._actions.push_back(std::make_unique<RecordAction>(log, "long", 30));
    addFlag(addStep(*built), flag1);
    start(std::move(built));
    flag0 = true;
    advance(1);
    ASSERT_EQ(log, (std::vector<std::string> { "long start" }));
    manager->scenarioFailed();
    manager->scenarioFailed(); // reported twice, as two failing conditions of one poll may
    advance(40);
    EXPECT_EQ(log, (std::vector<std::string> { "long start" })) << "the action was stopped";
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Failed);
    EXPECT_TRUE(failed->activeSelf());
    EXPECT_EQ(failedText->text, "The coast station did not hear you.");
    EXPECT_TRUE(manager->routines.empty());
    EXPECT_EQ(manager->routineCount(ScenarioManager::kStepChecker), 0);
}

TEST_F(ScenarioRunnerFixture, TheRegistryHoldsEachRoutineOnce)
{
    std::size_t before = manager->routines.size();
    auto handle = manager->startAndRegister(RecordAction(log, "x", 5).executeAction(*manager));
    manager->addRoutine(handle);
    manager->addRoutine(Engine::RoutineHandle {});
    EXPECT_EQ(manager->routines.size(), before + 1);
    manager->stopRoutines();
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(manager->routines.empty());
}

TEST_F(ScenarioRunnerFixture, TheCountdownFailsTheRunAtZeroAndAStopFreezesTheTimeLeft)
{
    startCountdown(10);
    EXPECT_FLOAT_EQ(timer->secondsLeft, 10);
    advance(4.1);
    EXPECT_NEAR(timer->secondsLeft, 6, 0.01) << "the time left at the tick of 4 s";
    timer->stopTimer();
    advance(30);
    EXPECT_NEAR(timer->secondsLeft, 6, 0.01);
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Running);
    timer->resumeTimer();
    advance(5.9);
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Running);
    advance(0.6);
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Failed);
    EXPECT_FALSE(timer->running());
}

TEST_F(ScenarioRunnerFixture, ResumingARunningCountdownLosesNoTime)
{
    // A step whose voice has finished resumes the countdown at every poll while it waits for the
    // trainee: the countdown keeps real time all the same, and fails the run on time.
    startCountdown(10);
    advance(2.1);
    for (int poll = 0; poll < 20; ++poll) {
        timer->resumeTimer();
        advance(0.3);
    }
    EXPECT_NEAR(timer->secondsLeft, 10 - 8.0, 0.55) << "8.1 s have gone by";
    advance(1.6);
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Running);
    advance(0.8);
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Failed);
    EXPECT_FALSE(timer->running());
}

namespace {
// The runner's monotonic clock, with a wall clock that a trainee keeps moving: a day ahead, then
// a day back, at every read.
class JumpyWallClock final : public Engine::TimeSource {
public:
    explicit JumpyWallClock(Engine::ManualTimeSource& monotonic)
        : m_monotonic(monotonic)
    {
    }
    double monotonicSeconds() const override { return m_monotonic.monotonicSeconds(); }
    Engine::DateTime wallClock() const override
    {
        m_sign = -m_sign;
        return m_monotonic.wallClock().addSeconds(m_sign * 86400LL);
    }

private:
    Engine::ManualTimeSource& m_monotonic;
    mutable long long m_sign { 1 };
};
}

TEST_F(ScenarioRunnerFixture, TheCountdownKeepsToTheMonotonicClockWhateverTheWallClockDoes)
{
    Engine::Time::setSource(std::make_shared<JumpyWallClock>(runner.clock()));
    startCountdown(10);
    advance(9.4);
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Running);
    EXPECT_NEAR(timer->secondsLeft, 1.0, 0.05);
    advance(1.2);
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Failed);
}
