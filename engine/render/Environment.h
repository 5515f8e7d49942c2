#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

#include <glm/glm.hpp>
#include <memory>

namespace Engine {

// The look of a scene's surroundings: the sky cameras clear to, the flat ambient light and the
// sun. One per scene; without one the front end uses the defaults below and the first light.
//
// The sky is a material so that scene data can keep several (day looks, the night look) and
// swap them: its "_SkyTopColor", "_HorizonColor" and "_GroundColor" make a vertical gradient
// (top to horizon above the horizon, horizon to ground below). Without a sky, cameras clear
// to their own clear colour.
class Environment final : public Component {
public:
    std::string typeName() const override { return "Environment"; }
    void describe(Description& out) const override;

    std::shared_ptr<Material> sky;
    // Flat ambient light: every surface gets ambientColor × ambientIntensity × its colour.
    glm::vec3 ambientColor { 0.5f };
    float ambientIntensity { 1.0f };
    // The light standing for the sun; when unset, the first active light of the scene.
    WeakRef<Light> sun;

    // The sun: the one set, else the first active and enabled light.
    Light* sunLight() const;

    struct SkyColors {
        glm::vec4 top;
        glm::vec4 horizon;
        glm::vec4 ground;
    };
    // The gradient of a sky material (any colour it does not set is taken from the horizon).
    static SkyColors skyColors(Material const& skyMaterial);
    // The first active and enabled environment of the running scene, or null.
    static Environment* current();
};

}
