/*
 * Makes sure a GameManager exists before a scene is built, creating one with its tag, tap sound
 * and expected database version when there is none. The registered loader does this on each load
 * and then reads the scene file.
 */
#include "app/ApplicationState.h"

#include "app/Constants.h"
#include "app/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"

void ensureApplicationState(Engine::Runtime& runtime)
{
    if (GameManager::instance())
        return;
    // The same object the main menu's scene file holds: tagged, with the tap sound, expecting this
    // build's database.
    auto& manager = runtime.createObject("GameManager");
    manager.setTag(std::string(Constants::GO_GAMEMANAGER));
    auto& tap = manager.addComponent<Engine::AudioSource>();
    try {
        tap.clip = Engine::Resources::loadClip("Audio/FX/Common/Tap");
    } catch (Engine::ResourceError const& e) {
        // A missing sound costs only a warning; the manager is still made, without a clip.
        Engine::Log::warning(std::string("GameManager: no tap sound: ") + e.what());
    }
    manager.addComponent<GameManager>().versionToCheck = GameManager::kExpectedDatabaseVersion;
}

void registerSceneFileWithApplicationState(Engine::SceneManager& scenes, std::string name, std::string resourcePath)
{
    // The closure owns the path, because it runs long after this call returns.
    scenes.registerScene(std::move(name), [path = std::move(resourcePath)](Engine::Runtime& runtime) {
        ensureApplicationState(runtime);
        Engine::loadSceneFile(runtime, path);
    });
}
