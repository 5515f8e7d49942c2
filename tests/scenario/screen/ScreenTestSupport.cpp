/*
 * Drives the trainer through a headless runner so that screen tests can press buttons and read
 * state as frames pass. SetUp gives the test its own data folder and starts collecting warnings;
 * launch prepares the database, builds the runtime and loads the main menu; the remaining helpers
 * step, search or query what launch made. The runtime and runner are null until launch, so it
 * comes before the helpers that use them.
 */
#include "ScreenTestSupport.h"

#include "scenario/ScenarioSceneTypes.h"
#include "scenario/SimulationScreens.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/MainMenuScene.h"
#include "app/db/GameDBM.h"
#include "learning/LearningScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/Advertising.h"
#include "engine/ui/Button.h"

#include <SQLiteCpp/Database.h>

#include <cstdlib>

namespace ScreenTest {

void SimulatorRun::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vhf-screen-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy of the
    // pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    ASSERT_NE(::mkdtemp(buffer.data()), nullptr);
    data = buffer.data();
    Engine::Paths::setDataFolder(data);
    GameDBM::resetInstance();
    Engine::Advertising::reset();
    m_logObserver = Engine::Log::addObserver(
        [](void* self, Engine::LogLevel level, std::string_view message) {
            if (level >= Engine::LogLevel::Warning)
                static_cast<SimulatorRun*>(self)->warnings.emplace_back(message);
        },
        this);
}

void SimulatorRun::TearDown()
{
    // The runner was built on the runtime, so it goes first. The observer is removed after both,
    // so warnings logged while they shut down are still collected.
    runner.reset();
    runtime.reset();
    Engine::Log::removeObserver(m_logObserver);
    GameDBM::resetInstance();
    Engine::Paths::setDataFolder({});
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

void SimulatorRun::launch(std::string const& sql)
{
    GameDBM& db = GameDBM::Instance(GameManager::kExpectedDatabaseVersion);
    // The SQL runs before the runtime exists, so the first scene already starts from the changed
    // rows.
    if (!sql.empty()) {
        SQLite::Database live(db.dbPath(), SQLite::OPEN_READWRITE);
        live.exec(sql);
    }
    runtime = std::make_unique<Engine::Runtime>();
    runner = std::make_unique<Engine::HeadlessRunner>(*runtime);
    registerMainMenuScene(*runtime);
    registerLearningScenes(*runtime);
    Simulation::Scenario::registerScenarioScenes(*runtime);
    registerSimulationHomeScene(*runtime);
    runtime->scenes().loadSceneNow(Constants::MAIN_MENU_SCENE);
    runner->step();
}

void SimulatorRun::frames(int n) { runner->runFrames(n); }

// Counts 60 frames to a second, rounded to the nearest: 0.3 gives 18.5, cut to 18.
void SimulatorRun::seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

void SimulatorRun::open(std::string const& scene)
{
    ASSERT_TRUE(runtime->scenes().loadScene(scene));
    frames(3);
}

void SimulatorRun::click(std::string const& name)
{
    Engine::GameObject* object = runtime->find(name);
    ASSERT_NE(object, nullptr) << "no active object " << name;
    auto* button = object->getComponent<Engine::Button>();
    ASSERT_NE(button, nullptr) << name << " is not a button";
    button->click();
    frames(3);
}

std::map<std::string, std::string> SimulatorRun::inspect(std::string const& name)
{
    std::map<std::string, std::string> out;
    // The shown object of that name first, else a hidden one.
    Engine::GameObject* object = runtime->find(name);
    if (!object)
        object = runtime->find(name, true);
    if (!object)
        return out;
    // Components share one map, so a later component's value replaces an earlier one under the
    // same key. An object that isn't found gives an empty map.
    for (auto const& component : object->components()) {
        Engine::Description lines;
        component->describe(lines);
        for (auto& [key, value] : lines)
            out[key] = value;
    }
    return out;
}

bool SimulatorRun::shown(std::string const& name)
{
    Engine::GameObject* object = runtime->find(name, true);
    return object && object->activeInHierarchy();
}

void SimulatorRun::execLive(std::string const& sql)
{
    SQLite::Database live(GameDBM::Instance().dbPath(), SQLite::OPEN_READWRITE);
    live.exec(sql);
}

}
