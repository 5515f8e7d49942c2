#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace Engine {

// A directional light (the sun): it shines along its object's forward axis, so the sun's
// local Euler angles set where the light comes from.
class Light final : public Component {
public:
    std::string typeName() const override { return "Light"; }
    void describe(Description& out) const override;

    glm::vec3 color { 1.0f, 0.956f, 0.84f };
    float intensity { 1.0f };

    // The direction light travels in, in world space (unit length).
    glm::vec3 direction() const;
};

}
