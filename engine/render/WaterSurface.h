#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine {

// Render state of a sea surface, on an object whose MeshRenderer gives the surface's shape and
// its simple-mode material: "_Color" is the water near the eye, "_HorizonColor" the colour it
// fades to far away, "_FoamColor" the wave crests' foam. The desktop front end draws such a mesh
// with moving waves instead of the plain lit surface; headless runs keep the settings only.
//
//   Simple      two wave trains, the colour fading to the horizon colour
//   Reflective  more wave detail, the sky reflected at grazing angles and the sun's glitter
//   Refractive  as reflective, with a clearer, deeper water close to the eye
class WaterSurface final : public Component {
public:
    enum class WaterMode { Simple,
        Reflective,
        Refractive };
    static char const* modeName(WaterMode mode);

    std::string typeName() const override { return "WaterSurface"; }
    void describe(Description& out) const override;

    WaterMode waterMode { WaterMode::Refractive };
    // Size in pixels of the reflection and refraction pictures the detailed modes ask for.
    int textureSize { 512 };
    // Metres of the longest waves, and how fast they travel (metres a second).
    float waveLength { 9.0f };
    float waveSpeed { 1.6f };
    // How rough the surface looks: 0 a mirror calm, 1 a fresh breeze.
    float roughness { 0.55f };
};

}
