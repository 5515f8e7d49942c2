/*
 * Provides a scenario controller on a manual clock, with conditions and actions whose behaviour a
 * test can steer and observe. A test builds a scenario with addStep and addFlag, hands it to the
 * controller through start, then alternates between setting flags and advancing time. Conditions
 * read the fixture's flags by reference, so a change shows at the next evaluation, while recording
 * actions write to the shared log, which gives the order of events.
 */
#pragma once

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "scenario/ScenarioManager.h"
#include "scenario/Timer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A condition that holds while a flag of the test is set; it counts its evaluations and preparations.
class FlagCondition final : public Simulation::Scenario::ApprovalCondition {
public:
    // Keeps a reference, not a copy, so the flag must outlive the condition. A literal true would
    // compile but leave the reference dangling.
    explicit FlagCondition(bool const& flag)
        : m_flag(flag)
    {
    }
    std::string_view className() const override { return "FlagCondition"; }
    bool evaluateCondition(Simulation::Scenario::ScenarioManager&) override
    {
        ++evaluations;
        // With the flag held true and falseAfterTrue set, the answers run true, false, true,
        // false. Clearing m_lastTrue is what lets the next call read the flag again.
        if (falseAfterTrue && m_lastTrue) {
            m_lastTrue = false;
            return false;
        }
        // Remembered even while falseAfterTrue is off, so switching it on after a true answer
        // makes the very next one false.
        m_lastTrue = m_flag;
        return m_flag;
    }
    void initCondition(Simulation::Scenario::ScenarioManager&) override { ++inits; }

    int evaluations { 0 };
    int inits { 0 };
    // Gives false at the evaluation right after each true one.
    bool falseAfterTrue { false };

private:
    bool const& m_flag;
    bool m_lastTrue { false };
};

// Writes "NAME start", waits, then writes "NAME end".
inline Engine::Routine recordRoutine(std::vector<std::string>* log, std::string name, double seconds)
{
    log->push_back(name + " start");
    // The name is a by-value parameter and lives in the coroutine across this wait. The log is
    // only pointed to and must still exist when the routine resumes.
    co_await Engine::seconds(seconds);
    log->push_back(name + " end");
}

class RecordAction final : public Simulation::Scenario::Action {
public:
    RecordAction(std::vector<std::string>& log, std::string name, double seconds)
        : m_log(&log)
        , m_name(std::move(name))
        , m_seconds(seconds)
    {
    }
    std::string_view className() const override { return "RecordAction"; }
    // Each call makes a fresh routine, so one action can be run more than once.
    Engine::Routine executeAction(Simulation::Scenario::ScenarioManager&) override { return recordRoutine(m_log, m_name, m_seconds); }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
    double m_seconds;
};

// Leaves executeAction to the base class, to check that such an action does not hold up those
// after it.
class NoRoutineAction final : public Simulation::Scenario::Action {
public:
    std::string_view className() const override { return "NoRoutineAction"; }
};

// A bare scene controller (no radio, no stations, no database) with its panels and countdown, on a
// manual clock at 1/60 s a frame.
class ScenarioRunnerFixture : public ::testing::Test {
protected:
    ScenarioRunnerFixture()
        : runner(runtime)
    {
        // The level is shared by the whole process, so the destructor sets it to Info again for
        // whatever runs next.
        Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
        Engine::GameObject& root = runtime.createObject("ScenarioManager");
        intro = &runtime.createObject("Intro");
        loading = &runtime.createObject("Loading");
        failed = &runtime.createObject("Failed");
        failedText = &failed->createChild("Text").addComponent<Engine::Text>();
        approved = &runtime.createObject("Approved");
        approved->createChild("Text").addComponent<Engine::Text>();
        // All panels start hidden, so one found active later was opened during the run.
        intro->setActive(false);
        loading->setActive(false);
        failed->setActive(false);
        approved->setActive(false);
        Engine::GameObject& timerObject = runtime.createObject("Timer");
        timer = &timerObject.addComponent<Simulation::Scenario::Timer>();
        manager = &root.addComponent<Simulation::Scenario::ScenarioManager>();
        manager->panels().panelScenarioIntro = intro->ref();
        manager->panels().loadingPanel = loading->ref();
        manager->panels().panelScenarioFailed = failed->ref();
        manager->panels().panelScenarioApproved = approved->ref();
        manager->timer = timer->refAs<Simulation::Scenario::Timer>();
        // Controller and countdown refer to each other: one starts the clock, the other fails the
        // run at zero. Both links and the panels are in place before the first frame below.
        timer->scenarioManager = manager->refAs<Simulation::Scenario::ScenarioManager>();
        runner.step();
    }
    ~ScenarioRunnerFixture() override { Engine::Log::setConsoleLevel(Engine::LogLevel::Info); }

    // The reference stays valid while more steps are added, because the list holds pointers and
    // growing it does not move the steps.
    static Simulation::Scenario::ScenarioStep& addStep(Simulation::Scenario::Scenario& s)
    {
        s.scenarioSteps.push_back(std::make_unique<Simulation::Scenario::ScenarioStep>());
        return *s.scenarioSteps.back();
    }
    static FlagCondition* addFlag(Simulation::Scenario::ScenarioStep& step, bool const& flag)
    {
        auto condition = std::make_unique<FlagCondition>(flag);
        // Taken before the move empties the unique_ptr. The step owns the condition, so the
        // pointer is good only as long as that step lives.
        FlagCondition* raw = condition.get();
        step._approvalConditions.push_back(std::move(condition));
        return raw;
    }
    void start(std::unique_ptr<Simulation::Scenario::Scenario> s, int id = 7)
    {
        s->idScenario(id);
        // Zero counts as not set and becomes 600 seconds, so a test that ignores the countdown is
        // not ended by it. A limit of 10 is kept, but startCountdown(0) would get 600.
        if (s->timeLeft == 0)
            s->timeLeft = 600;
        manager->runScenario(std::move(s));
    }
    // A run of two steps that wait for flag0 and flag1, its countdown started by the start button.
    void startCountdown(float seconds)
    {
        auto built = std::make_unique<Simulation::Scenario::Scenario>();
        built->timeLeft = seconds;
        addFlag(addStep(*built), flag0);
        addFlag(addStep(*built), flag1);
        start(std::move(built));
        // Both flags are false unless the test sets them, so the run waits in its first step while
        // the time goes down.
        manager->scenarioStart();
    }
    void advance(double seconds) { runner.advance(seconds); }

    // Must stay declared before the runner, which is constructed from it.
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    Simulation::Scenario::ScenarioManager* manager { nullptr };
    Simulation::Scenario::Timer* timer { nullptr };
    Engine::GameObject* intro { nullptr };
    Engine::GameObject* loading { nullptr };
    Engine::GameObject* failed { nullptr };
    Engine::GameObject* approved { nullptr };
    Engine::Text* failedText { nullptr };
    std::vector<std::string> log;
    bool flag0 { false };
    bool flag1 { false };
    bool flag2 { false };
};
