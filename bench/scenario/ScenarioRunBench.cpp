// A guided scenario played headless on the shipped "Simulation" scene, from the start button to
// the approved panel: the start step, a voice of Coast Radio that does not hold its step (cut into
// chunks for the radio, switched on), the step that waits for its end, and an approval 4 s later.
// Every 0.5 s poll, countdown tick, voice chunk, physics step and frame of the sea scene is run on
// the manual clock of a headless run. The counter "x_real_time" is simulated seconds per second
// of wall-clock time spent. It runs with the shipped three ships and with the sea filled to ten and
// to thirty (trawlers on their routes, each with its look-out zone). On the sea scene most of the
// time goes to its physics steps (the ships' look-out casts and the trigger zones);
// ScenarioRunnerAlone measures the runner without them.

#include "app/AppSceneTypes.h"
#include "bench/world/ExtraShips.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/SceneFile.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"
#include "scenario/ScenarioManager.h"
#include "scenario/ScenarioSceneTypes.h"
#include "scenario/SimulationScreens.h"
#include "scenario/Timer.h"
#include "scenario/actions/TransmitComunication.h"
#include "scenario/conditions/ButtonStartPressedCondition.h"
#include "scenario/conditions/FinishedCommunicationCondition.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace Simulation::Scenario;

// Approves the scenario 4 s after it runs, as the approval action does.
Engine::Routine approveLater(ScenarioManager* manager)
{
    co_await Engine::seconds(4);
    manager->scenarioApproved();
}

class ApproveAfterFourSeconds final : public Action {
public:
    std::string_view className() const override { return "ApproveAfterFourSeconds"; }
    Engine::Routine executeAction(ScenarioManager& manager) override { return approveLater(&manager); }
};

std::unique_ptr<Scenario> radioCheckScenario()
{
    auto scenario = std::make_unique<Scenario>();
    scenario->idScenario(3);
    scenario->timeLeft = 120;
    auto start = std::make_unique<ScenarioStep>();
    start->_approvalConditions.push_back(std::make_unique<ButtonStartPressedCondition>());
    auto voice = std::make_unique<TransmitComunication>();
    voice->fileName = "CoastRadioRadioCheck";
    voice->stationName = "Coast Radio";
    voice->frequency = 156800000;
    voice->txPower = 44;
    voice->isBlockCom = false;
    start->_actions.push_back(std::move(voice));
    auto wait = std::make_unique<ScenarioStep>();
    wait->_approvalConditions.push_back(std::make_unique<FinishedCommunicationCondition>());
    wait->_actions.push_back(std::make_unique<ApproveAfterFourSeconds>());
    scenario->scenarioSteps.push_back(std::move(start));
    scenario->scenarioSteps.push_back(std::move(wait));
    return scenario;
}

// The timed part: the start button, then frames until the approved panel (two simulated minutes at
// most). Kept out of line so that a profiler can be told to count this alone
// (valgrind --tool=callgrind --toggle-collect='*playToApproval*').
[[gnu::noinline]] void playToApproval(ScenarioManager& manager, Engine::HeadlessRunner& runner)
{
    manager.scenarioStart();
    int frames = 0;
    while (manager.status() != ScenarioManager::Status::Approved && frames < 60 * 120) {
        runner.step();
        ++frames;
    }
}

void ScenarioToApproval(benchmark::State& state)
{
    int const ships = static_cast<int>(state.range(0));
    Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    Engine::TypeRegistry types;
    Engine::registerBuiltinSceneTypes(types);
    registerScenarioSceneTypes(types);
    registerAppSceneTypes(types);
    registerSimulationScreenTypes(types);
    auto document = Engine::SceneDocument::load("scenes/Simulation.xml", types);
    double simulated = 0;
    double wall = 0;
    std::unique_ptr<Engine::HeadlessRunner> runnerKept;
    std::unique_ptr<Engine::Runtime> runtimeKept;
    for (auto _ : state) {
        state.PauseTiming();
        runnerKept.reset();
        runtimeKept.reset();
        runtimeKept = std::make_unique<Engine::Runtime>();
        runnerKept = std::make_unique<Engine::HeadlessRunner>(*runtimeKept);
        Engine::Runtime& runtime = *runtimeKept;
        Engine::HeadlessRunner& runner = *runnerKept;
        runtime.beginBuild();
        document.instantiate(runtime);
        BenchWorld::addTrawlers(runtime, types, ships);
        runtime.endBuild();
        runner.step();
        auto* manager = runtime.find("ScenarioManager")->getComponent<ScenarioManager>();
        manager->_VHFDevice->changeState(Simulation::VHF::VHFStateEvents::VHFONEVENT);
        manager->runScenario(radioCheckScenario());
        state.ResumeTiming();

        auto begin = std::chrono::steady_clock::now();
        double t0 = Engine::Time::realtimeSinceStartup();
        playToApproval(*manager, runner);
        simulated += Engine::Time::realtimeSinceStartup() - t0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (manager->status() != ScenarioManager::Status::Approved) {
            state.SkipWithError("the scenario was not approved within two simulated minutes");
            break;
        }
    }
    state.counters["simulated_s"] = benchmark::Counter(simulated / static_cast<double>(state.iterations()));
    state.counters["x_real_time"] = benchmark::Counter(wall > 0 ? simulated / wall : 0);
    state.SetLabel(std::to_string(ships) + " ships: start, voice, wait for its end, approval");
}
// Ships at sea: the shipped three, then trawlers spread over the area.
BENCHMARK(ScenarioToApproval)->Arg(3)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(5);

// Holds once the given game time has passed since the step became current.
class AfterSeconds final : public ApprovalCondition {
public:
    explicit AfterSeconds(double seconds)
        : m_seconds(seconds)
    {
    }
    std::string_view className() const override { return "AfterSeconds"; }
    void initCondition(ScenarioManager&) override { m_from = Engine::Time::time(); }
    bool evaluateCondition(ScenarioManager&) override { return Engine::Time::time() - m_from >= m_seconds; }

private:
    double m_seconds;
    double m_from { 0 };
};

// The runner's own cost: the same shape of scenario (start, a step that takes 7 s, approval 4 s
// later) on a controller with its countdown and panels and no sea around it.
void ScenarioRunnerAlone(benchmark::State& state)
{
    Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    double simulated = 0;
    double wall = 0;
    std::unique_ptr<Engine::HeadlessRunner> runnerKept;
    std::unique_ptr<Engine::Runtime> runtimeKept;
    for (auto _ : state) {
        state.PauseTiming();
        runnerKept.reset();
        runtimeKept.reset();
        runtimeKept = std::make_unique<Engine::Runtime>();
        runnerKept = std::make_unique<Engine::HeadlessRunner>(*runtimeKept);
        Engine::Runtime& runtime = *runtimeKept;
        Engine::HeadlessRunner& runner = *runnerKept;
        auto& manager = runtime.createObject("ScenarioManager").addComponent<ScenarioManager>();
        auto& timer = runtime.createObject("Timer").addComponent<Timer>();
        manager.timer = timer.refAs<Timer>();
        timer.scenarioManager = manager.refAs<ScenarioManager>();
        runner.step();
        auto scenario = std::make_unique<Scenario>();
        scenario->idScenario(3);
        scenario->timeLeft = 120;
        auto start = std::make_unique<ScenarioStep>();
        start->_approvalConditions.push_back(std::make_unique<ButtonStartPressedCondition>());
        auto wait = std::make_unique<ScenarioStep>();
        wait->_approvalConditions.push_back(std::make_unique<AfterSeconds>(7));
        wait->_actions.push_back(std::make_unique<ApproveAfterFourSeconds>());
        scenario->scenarioSteps.push_back(std::move(start));
        scenario->scenarioSteps.push_back(std::move(wait));
        manager.runScenario(std::move(scenario));
        state.ResumeTiming();

        auto begin = std::chrono::steady_clock::now();
        double t0 = Engine::Time::realtimeSinceStartup();
        manager.scenarioStart();
        int frames = 0;
        while (manager.status() != ScenarioManager::Status::Approved && frames < 60 * 120) {
            runner.step();
            ++frames;
        }
        simulated += Engine::Time::realtimeSinceStartup() - t0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (manager.status() != ScenarioManager::Status::Approved) {
            state.SkipWithError("the scenario was not approved within two simulated minutes");
            break;
        }
    }
    state.counters["simulated_s"] = benchmark::Counter(simulated / static_cast<double>(state.iterations()));
    state.counters["x_real_time"] = benchmark::Counter(wall > 0 ? simulated / wall : 0);
    state.SetLabel("the runner alone: polls, countdown, actions");
}
BENCHMARK(ScenarioRunnerAlone)->Unit(benchmark::kMillisecond)->Iterations(20);

}
