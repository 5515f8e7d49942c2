/*
 * Registers the main menu's scene file with a runtime, once the application's own scene types are
 * known.
 */
#include "app/MainMenuScene.h"

#include "app/AppSceneTypes.h"
#include "app/Constants.h"
#include "app/GameManager.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneFile.h"

#include <string>

void registerMainMenuScene(Engine::Runtime& runtime)
{
    // Finding GameManager is taken to mean the whole set is registered.
    if (!Engine::sceneTypes().find<GameManager>())
        registerAppSceneTypes(Engine::sceneTypes());
    Engine::registerSceneFile(runtime.scenes(), std::string(Constants::MAIN_MENU_SCENE), "scenes/MainMenu.xml");
}
