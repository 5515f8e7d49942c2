#include "app/AppSceneTypes.h"

#include "app/Configuration.h"
#include "app/FPSDisplay.h"
#include "app/GameManager.h"

#include "engine/scene/TypeRegistry.h"

void registerAppSceneTypes(Engine::TypeRegistry& r)
{
    r.add<GameManager, Engine::Component>("GameManager").field("versionToCheck", &GameManager::versionToCheck);
    r.add<FPSDisplay, Engine::Component>("FPSDisplay");
    r.add<Configuration, Engine::Component>("Configuration");
}
