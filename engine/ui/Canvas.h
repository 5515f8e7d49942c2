#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine {

// The root of a UI tree, with a scaler that keeps layouts written for a reference resolution
// (1280 x 800 unless set) readable on any screen.
//
// The canvas is `size()` canvas units large, y up from its lower-left corner; the RectTransform on
// the same object covers it whole. One canvas unit is `scaleFactor()` screen pixels. The scale
// factor mixes the width and height ratios of screen to reference (`matchWidthOrHeight`: 0 follows
// the width, 1 the height; the mix is geometric), so the canvas keeps its reference size when the
// screen has the reference aspect.
//
// The desktop front end reports the window's size with setScreenSize; until then (headless runs)
// every canvas sees a screen of its own reference size, so canvas units are screen pixels.
//
// A canvas with a targetTexture is drawn into that named texture (the radio's face on its 3D
// panel, say) at its reference size. It takes no pointer input on the screen; the event system
// hands it the pointer where a 3D surface showing that texture is pressed.
class Canvas final : public Component {
public:
    static constexpr glm::vec2 kDefaultReferenceResolution { 1280.0f, 800.0f };

    std::string typeName() const override { return "Canvas"; }
    void describe(Description& out) const override;

    glm::vec2 referenceResolution { kDefaultReferenceResolution };
    float matchWidthOrHeight { 0.5f };
    // Canvases draw in increasing order and the highest takes the pointer first; equal orders
    // draw in hierarchy order.
    int sortingOrder { 0 };
    std::string targetTexture;

    bool drawsToScreen() const { return targetTexture.empty(); }
    float scaleFactor() const;
    glm::vec2 size() const;
    Rect rect() const { return { 0.0f, 0.0f, size().x, size().y }; }

    // Screen points (pixels, y up from the lower-left corner) to canvas units and back.
    glm::vec2 screenToCanvas(glm::vec2 screenPoint) const { return screenPoint / scaleFactor(); }
    glm::vec2 canvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }
    // A point of the texture the canvas is drawn into (0, 0 its lower-left corner, 1, 1 its
    // upper-right, as the front end samples it) in canvas units; outside 0 to 1 it lies off
    // the canvas.
    glm::vec2 canvasPointFromTextureUv(glm::vec2 uv) const { return uv * size(); }

    // The screen the overlay canvases are drawn on, in pixels.
    static void setScreenSize(glm::vec2 pixels);
    static void resetScreenSize();
    static bool hasScreenSize();
    // The reported size, or the default reference resolution when none was reported.
    static glm::vec2 screenSize();
    // A window pixel (y down from the top-left corner, as windows and cameras count) as a
    // screen point, and back.
    static glm::vec2 screenPointFromWindowPixel(glm::vec2 pixel) { return { pixel.x, screenSize().y - pixel.y }; }
    static glm::vec2 windowPixelFromScreenPoint(glm::vec2 point) { return { point.x, screenSize().y - point.y }; }

private:
    glm::vec2 effectiveScreenSize() const;
};

}
