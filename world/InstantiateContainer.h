#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine {
class GameObject;
}

// Places a floating container in the sea: a copy of the container prefab at a given place.
class InstantiateContainer final : public Engine::Component {
public:
    std::string typeName() const override { return "InstantiateContainer"; }

    // The container's prefab (a resource path, scene data).
    std::string container { "prefabs/world/Container.xml" };
    glm::vec3 SpawnPosition { 3040, -1, -3400 };

    // A copy of the container at `position`, a root of the scene; null (and a log line) when the
    // prefab cannot be read.
    Engine::GameObject* AddContainer(glm::vec3 position);
};
