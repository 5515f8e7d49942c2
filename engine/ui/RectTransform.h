#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <array>
#include <glm/glm.hpp>

namespace Engine {

class Canvas;

// The layout rectangle of a UI element, placed relative to its parent's rectangle.
//
// Units and axes: canvas units (pixels of the canvas's reference resolution at scale 1), x to the
// right, y UP, origin at the canvas's lower-left corner. Anchors are fractions of the parent's
// rectangle: (0, 0) is its lower-left corner, (1, 1) its upper-right. The element's corners sit at
// the anchors plus the offsets: lower-left = anchorMin corner + offsetMin, upper-right = anchorMax
// corner + offsetMax. Equivalently, anchoredPosition is the pivot's distance from the point the
// pivot picks between the anchors, and sizeDelta is the size beyond the anchors' span.
//
// The parent rectangle is that of the nearest ancestor with a RectTransform; a root Canvas
// covers the whole canvas. The object's Transform contributes its local rotation about z and its
// local x/y scale, both about the pivot (the steering wheel image turns, lesson pages zoom); its
// local position is not used by UI layout.
class RectTransform final : public Component {
public:
    std::string typeName() const override { return "RectTransform"; }
    void describe(Description& out) const override;

    glm::vec2 anchorMin { 0.5f, 0.5f };
    glm::vec2 anchorMax { 0.5f, 0.5f };
    glm::vec2 anchoredPosition { 0.0f, 0.0f };
    glm::vec2 sizeDelta { 100.0f, 100.0f };
    glm::vec2 pivot { 0.5f, 0.5f };

    // Offsets of the lower-left and upper-right corners from their anchors. Setting one keeps
    // the other corner where it is.
    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    void setOffsetMin(glm::vec2 value);
    void setOffsetMax(glm::vec2 value);
    void setAnchors(glm::vec2 min, glm::vec2 max)
    {
        anchorMin = min;
        anchorMax = max;
    }
    // Stretches the element over its parent, inset by the given offsets (all zero: fills it).
    void stretch(glm::vec2 insetMin = glm::vec2(0.0f), glm::vec2 insetMax = glm::vec2(0.0f));

    // The rectangle in the element's own space: the pivot is at (0, 0).
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }

    // Maps a point of the element's own space to canvas units (rotation and scale included).
    glm::mat3 localToCanvas() const;
    glm::vec2 localToCanvasPoint(glm::vec2 local) const;
    glm::vec2 canvasToLocalPoint(glm::vec2 canvasPoint) const;
    // The four corners in canvas units: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec2, 4> worldCorners() const;
    // The axis-aligned box around the corners, in canvas units.
    Rect worldRect() const;
    glm::vec2 worldCenter() const { return worldRect().center(); }
    // The pivot in canvas units.
    glm::vec2 position() const { return localToCanvasPoint(glm::vec2(0.0f)); }
    // The pivot in screen points (pixels, y up from the lower-left corner of the screen).
    glm::vec2 screenPosition() const;
    // The accumulated rotation about z, degrees counter-clockwise, for drawing.
    float worldRotationDegrees() const;
    // Whether a canvas point lies inside the (possibly rotated) rectangle.
    bool containsCanvasPoint(glm::vec2 canvasPoint) const;

    // The nearest ancestor's RectTransform, if any.
    RectTransform* parentRect() const;
    // The root canvas the element is drawn on (the outermost Canvas above it), if any.
    Canvas* canvas() const;

private:
    // The parent's rectangle in the parent's own space and, when asked, the map from that space to
    // canvas units.
    void parentSpace(Rect& rect, glm::mat3* toCanvas) const;
};

}
