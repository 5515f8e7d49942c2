/*
 * A test fixture that runs the app's scenes with a headless runner on a data folder made for the
 * test. SetUp redirects the data folder and clears the shared database and advertising state;
 * launch then creates the runtime and the runner, and must come before the calls that run frames
 * or look up objects. Opening a scene or clicking a button also runs a few frames so that the
 * effects can show. TearDown undoes the process-wide settings for the next test.
 */
#include "tests/support/TrainerRun.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/MainMenuScene.h"
#include "app/db/GameDBM.h"
#include "learning/LearningScenes.h"
#include "scenario/ScenarioSceneTypes.h"
#include "scenario/SimulationScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/Advertising.h"
#include "engine/ui/Button.h"

#include <SQLiteCpp/Database.h>

#include <cstdlib>

namespace TestSupport {

TrainerRun::TrainerRun(char const* locale)
    : m_locale(locale)
{
}

void TrainerRun::SetUp()
{
    Engine::Paths::setDataFolder(data.path());
    GameDBM::resetInstance();
    Engine::Advertising::reset();
    if (m_locale)
        ::setenv("LC_ALL", m_locale, 1);
    m_logObserver = Engine::Log::addObserver(
        [](void* self, Engine::LogLevel level, std::string_view message) {
            if (level >= Engine::LogLevel::Warning)
                static_cast<TrainerRun*>(self)->warnings.emplace_back(message);
        },
        this);
}

void TrainerRun::TearDown()
{
    // The runner was built on a reference to the runtime, so it goes first.
    runner.reset();
    runtime.reset();
    Engine::Log::removeObserver(m_logObserver);
    GameDBM::resetInstance();
    Engine::Paths::setDataFolder({});
    if (m_locale)
        ::unsetenv("LC_ALL");
}

void TrainerRun::launch(std::string const& sql)
{
    GameDBM& db = GameDBM::Instance(GameManager::kExpectedDatabaseVersion);
    if (!sql.empty()) {
        // This second connection closes at the end of the block, before a scene is loaded, so the
        // scenes meet the changed data.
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

void TrainerRun::frames(int n) { runner->runFrames(n); }

// Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20.
void TrainerRun::seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

void TrainerRun::open(std::string const& scene)
{
    ASSERT_TRUE(runtime->scenes().loadScene(scene));
    frames(3);
}

void TrainerRun::click(std::string const& name)
{
    Engine::GameObject* object = runtime->find(name);
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure.
    ASSERT_NE(object, nullptr) << "no active object " << name;
    auto* button = object->getComponent<Engine::Button>();
    ASSERT_NE(button, nullptr) << name << " is not a button";
    button->click();
    frames(3);
}

std::map<std::string, std::string> TrainerRun::inspect(std::string const& name)
{
    std::map<std::string, std::string> out;
    Engine::GameObject* object = runtime->find(name);
    if (!object)
        object = runtime->find(name, true);
    if (!object)
        return out;
    for (auto const& component : object->components()) {
        Engine::Description lines;
        component->describe(lines);
        // When two components describe the same key, the later one's value stays.
        for (auto& [key, value] : lines)
            out[key] = value;
    }
    return out;
}

bool TrainerRun::shown(std::string const& name)
{
    Engine::GameObject* object = runtime->find(name, true);
    return object && object->activeInHierarchy();
}

void TrainerRun::execLive(std::string const& sql)
{
    SQLite::Database live(GameDBM::Instance().dbPath(), SQLite::OPEN_READWRITE);
    live.exec(sql);
}

}
