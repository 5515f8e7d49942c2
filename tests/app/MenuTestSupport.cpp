/*
 * Brings the main menu up on a database in the fixture's own folder and drives it frame by frame
 * for the tests. SetUp() points the data folder there and resets the shared services; launch()
 * then ends the run before it, makes the database, applies the caller's SQL and only afterwards
 * builds the runtime and loads the menu, so that the menu reads the changed rows. The helpers that
 * click, wait or read stored values need what launch() made.
 */
#include "tests/app/MenuTestSupport.h"

#include "app/Constants.h"
#include "app/MainMenuScene.h"
#include "app/db/GameDBM.h"

#include "engine/core/Paths.h"
#include "engine/services/Advertising.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/services/HttpClient.h"
#include "engine/services/QualitySettings.h"
#include "engine/services/Screen.h"
#include "engine/ui/Button.h"

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace AppTest {

void MenuLaunch::SetUp()
{
    Engine::Paths::setDataFolder(data.path());
    GameDBM::resetInstance();
    Engine::Advertising::reset();
    Engine::QualitySettings::reset();
    Engine::Screen::reset();
    Engine::Application::clearOpenedUrls();
}

void MenuLaunch::TearDown()
{
    stop();
    GameDBM::resetInstance();
    Engine::Paths::setDataFolder({});
    Engine::Screen::reset();
    ::unsetenv("LC_ALL");
}

void MenuLaunch::stop()
{
    // The client is attached to the runtime and the runner refers to it, so both let go before the
    // runtime is destroyed.
    Engine::HttpClient::main().cancelAll();
    Engine::HttpClient::main().detach();
    runner.reset();
    runtime.reset();
}

void MenuLaunch::launch(std::string const& before, char const* locale)
{
    stop();
    ::setenv("LC_ALL", locale, 1);
    GameDBM& db = GameDBM::createInstance(setupFor(data.path()));
    if (!before.empty())
        exec(db.dbPath(), before);
    runtime = std::make_unique<Engine::Runtime>();
    runner = std::make_unique<Engine::HeadlessRunner>(*runtime);
    Engine::HttpClient::main().attach(*runtime);
    registerMainMenuScene(*runtime);
    runtime->scenes().loadSceneNow(Constants::MAIN_MENU_SCENE);
    runner->step();
    gm = GameManager::instance();
    ASSERT_NE(gm, nullptr);
}

void MenuLaunch::finishSplash() { runner->advance(3.0); }

void MenuLaunch::pumpWeb()
{
    auto& client = Engine::HttpClient::main();
    auto start = std::chrono::steady_clock::now();
    // Web requests run in real time, so the wait is bounded by the real clock, at 10 s, and not by
    // the runner's.
    while (client.active() > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        client.waitForActivity(20);
        runner->step();
    }
    runner->step();
}

void MenuLaunch::click(std::string const& buttonName)
{
    Engine::GameObject* object = runtime->find(buttonName, true);
    ASSERT_NE(object, nullptr) << buttonName;
    auto* button = object->getComponent<Engine::Button>();
    ASSERT_NE(button, nullptr) << buttonName;
    button->click();
}

// Reads the file and not the trainer's memory, so it shows only what was really written.
int MenuLaunch::stored(std::string const& column) const { return queryInt(data.path() / GameDBM::dbName, "SELECT " + column + " FROM User"); }

std::vector<std::string> MenuLaunch::analytics() const
{
    std::vector<std::string> events;
    std::ifstream in(Engine::Analytics::eventFile());
    for (std::string line; std::getline(in, line);)
        events.push_back(line);
    return events;
}

}
