#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine {

// Render state of a wake trail: a ribbon that a moving point leaves behind it while it emits,
// each piece fading over its lifetime. The desktop front end draws it; headless runs keep the state.
class TrailRenderer final : public Component {
public:
    std::string typeName() const override { return "TrailRenderer"; }
    void describe(Description& out) const override;

    struct ColorKey {
        glm::vec3 color { 1.0f };
        float time { 0.0f };
    };
    struct AlphaKey {
        float alpha { 1.0f };
        float time { 0.0f };
    };

    bool emitting { true };
    // Seconds a piece of the trail lasts.
    float time { 5.0f };
    float startWidth { 2.0f };
    float endWidth { 6.0f };
    // The colour over a piece's life (0 new, 1 at the end of its lifetime).
    std::vector<ColorKey> colorKeys { { glm::vec3(1.0f), 0.0f } };
    std::vector<AlphaKey> alphaKeys { { 0.8f, 0.0f }, { 0.0f, 1.0f } };
};

}
