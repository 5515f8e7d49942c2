/*
 * Builds the simulation scene for tests and records the log lines that come with it. The
 * constructor hooks the log first, registers the scene types, then loads the document and
 * instantiates it between beginBuild and endBuild; the caller drives frames through the runner.
 * The destructor takes the log hook away and puts the console level at Info.
 */
#include "tests/support/SeaScene.h"

#include "app/AppSceneTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/SceneFile.h"
#include "scenario/ScenarioSceneTypes.h"
#include "scenario/SimulationScreens.h"

#include <stdexcept>

namespace TestSupport {

SeaScene::SeaScene(double frameDelta, std::function<void(SeaScene&)> const& beforeStart)
    : runner(runtime, frameDelta)
{
    m_logObserver = Engine::Log::addObserver([](void* self, Engine::LogLevel, std::string_view message) {
        static_cast<SeaScene*>(self)->logged.emplace_back(message);
    },
        this);
    Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    // The document's load is handed this registry, so the types go in before it.
    Engine::registerBuiltinSceneTypes(types);
    Simulation::Scenario::registerScenarioSceneTypes(types);
    // The screen over the sea: its panels, help pages (with their page markers) and the rating
    // prompt.
    registerAppSceneTypes(types);
    registerSimulationScreenTypes(types);
    auto document = Engine::SceneDocument::load("scenes/Simulation.xml", types);
    runtime.beginBuild();
    document.instantiate(runtime);
    if (beforeStart)
        beforeStart(*this);
    runtime.endBuild();
}

SeaScene::~SeaScene()
{
    // The observer holds a bare pointer to this object, so it must go before the object does.
    Engine::Log::removeObserver(m_logObserver);
    Engine::Log::setConsoleLevel(Engine::LogLevel::Info);
}

Engine::GameObject& SeaScene::object(std::string const& name)
{
    Engine::GameObject* o = runtime.find(name, true);
    if (!o)
        throw std::runtime_error("no object " + name);
    return *o;
}

bool SeaScene::loggedContaining(std::string const& part) const { return count(part) > 0; }

int SeaScene::count(std::string const& part) const
{
    // A line holding the part twice still counts once.
    int n = 0;
    for (auto const& line : logged)
        n += line.find(part) != std::string::npos;
    return n;
}

}
