/*
 * Maps scene names to builder functions and holds at most one pending scene change. A load request
 * only records the name; processPendingLoad then unloads the current scene, runs the builder
 * between the runtime's beginBuild and endBuild, and reports through the load record and the
 * sceneLoaded callback. A failed build leaves an error text, from which loadSceneNow takes its
 * result.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

void SceneManager::registerScene(std::string name, Builder builder)
{
    m_builders[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) const { return m_builders.find(name) != m_builders.end(); }

std::vector<std::string> SceneManager::sceneNames() const
{
    std::vector<std::string> out;
    for (auto const& [name, builder] : m_builders)
        out.push_back(name);
    return out;
}

void SceneManager::markForTesting(std::string_view name) { m_forTesting.emplace(name); }

std::string SceneManager::unknownSceneMessage(std::string_view name) const
{
    std::string message = "no scene named '" + std::string(name) + "'; the scenes are:";
    std::string testing;
    char const* separator = " ";
    for (auto const& [scene, builder] : m_builders) {
        if (m_forTesting.contains(scene)) {
            testing += (testing.empty() ? " " : ", ") + scene;
            continue;
        }
        message += separator + scene;
        separator = ", ";
    }
    if (!testing.empty())
        message += "; scenes for testing:" + testing;
    return message;
}

bool SceneManager::loadScene(std::string_view name)
{
    if (!hasScene(name)) {
        Log::error("scene '" + std::string(name) + "' is not registered");
        return false;
    }
    m_pending = std::string(name);
    // The last request before the load wins; loadSceneAsync attaches its own record after this
    // reset.
    m_pendingRecord = nullptr;
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(std::string_view name)
{
    auto record = std::make_shared<SceneLoad>();
    record->name = std::string(name);
    if (!loadScene(name)) {
        // isDone says that the request is over, not that it worked.
        record->isDone = true;
        return record;
    }
    m_pendingRecord = record;
    return record;
}

bool SceneManager::loadSceneNow(std::string_view name)
{
    if (!loadScene(name))
        return false;
    processPendingLoad();
    return m_lastError.empty();
}

void SceneManager::processPendingLoad()
{
    if (m_pending.empty())
        return;
    std::string name = std::move(m_pending);
    // Cleared before the build, so that a builder or hook can request the next load; a moved-from
    // string has no guaranteed value.
    m_pending.clear();
    auto record = std::move(m_pendingRecord);
    m_pendingRecord = nullptr;

    m_runtime.unloadScene();
    m_active = name;
    m_lastError.clear();
    m_runtime.beginBuild();
    try {
        m_builders.at(name)(m_runtime);
        m_runtime.endBuild();
    } catch (std::exception const& ex) {
        // A scene that fails to build is removed whole rather than left half made.
        Log::error("scene '" + name + "' failed to load: " + ex.what());
        m_lastError = ex.what();
        // loadSceneNow reads an empty text as success, so a failure must not leave one.
        if (m_lastError.empty())
            m_lastError = "unknown error";
        m_runtime.abortBuild();
    }
    if (record)
        record->isDone = true;
    // Runs after a failed build too; lastLoadError tells the two apart.
    if (sceneLoaded)
        sceneLoaded(name);
}

}
