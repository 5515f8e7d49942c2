#pragma once

#include "engine/scene/TypeRegistry.h"

namespace Engine {

// Registers the engine's own types for scene files: Transform (position, rotation as Euler
// degrees, scale), Camera, the colliders, audio sources and listeners, and the UI elements.
// Call once per registry; sceneTypes() comes with them already registered.
void registerBuiltinSceneTypes(TypeRegistry& registry);

}
