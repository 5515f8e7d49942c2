/*
 * Makes a copy of the prefab, then moves it into place. Failures are caught and logged here, so
 * callers must check for null.
 */
#include "world/InstantiateContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneFile.h"

Engine::GameObject* InstantiateContainer::AddContainer(glm::vec3 position)
{
    try {
        Engine::GameObject& made = Engine::instantiatePrefab(gameObject().runtime(), container);
        made.transform().setPosition(position);
        return &made;
    } catch (std::exception const& e) {
        Engine::Log::error("container not placed: " + std::string(e.what()));
        return nullptr;
    }
}
