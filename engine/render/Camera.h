#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace Engine {

struct Ray {
    glm::vec3 origin { 0.0f };
    glm::vec3 direction { 0.0f, 0.0f, 1.0f }; // unit length
};

// Render state of a camera; the desktop front end draws what it sees. The camera looks along its
// object's forward axis (+z) with its right axis (+x) to the right of the picture, as in the rest
// of our left-handed world. Screen points are in pixels from the top-left corner.
class Camera final : public Component {
public:
    enum class Projection { Perspective,
        Orthographic };

    std::string typeName() const override { return "Camera"; }

    Projection projection { Projection::Perspective };
    float fieldOfView { 60.0f }; // vertical, degrees
    float orthographicSize { 5.0f }; // half the view height in metres
    float nearClip { 0.3f };
    float farClip { 5000.0f };
    // Normalised viewport on the screen or target: x, y (from bottom-left), width, height.
    glm::vec4 viewport { 0.0f, 0.0f, 1.0f, 1.0f };
    // Cameras draw in increasing depth order.
    float depth { 0.0f };
    // The layers of mesh renderers it draws, one bit a layer (bit 0 for layer 0): by default the
    // world's layer only, so that a chart's symbols never show in the views of the sea.
    int cullingMask { 1 };
    glm::vec4 clearColor { 0.4f, 0.6f, 0.85f, 1.0f };
    bool clearSky { true };
    // Keeps the picture that cameras drawn before it this frame left on the same target and
    // clears only depth (a near camera over a far one); with nothing drawn there before it,
    // it clears as usual.
    bool clearDepthOnly { false };
    // When set, the camera renders into the named texture (shown by UI images and materials
    // that name it) instead of the screen, at targetSize pixels.
    std::string targetTexture;
    glm::ivec2 targetSize { 512, 512 };
    // Scene files give the size in whole pixels; at least one each way.
    void setTargetSize(glm::vec2 pixels) { targetSize = glm::max(glm::ivec2(glm::round(pixels)), glm::ivec2(1)); }

    // Whether it draws renderers of that layer; layers outside 0..30 are drawn by no camera.
    bool seesLayer(int layer) const { return layer >= 0 && layer < 31 && ((cullingMask >> layer) & 1) != 0; }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // A ray from the camera through a screen point of a screen of the given size.
    Ray screenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const;
    // A world point on the screen: pixels from the top-left, and the distance in front (negative behind).
    glm::vec3 worldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const;

    // The active camera tagged "MainCamera", else the first active camera drawing to the screen.
    static Camera* main();
};

}
