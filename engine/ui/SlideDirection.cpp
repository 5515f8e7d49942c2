/*
 * Converts pointer input into fractions of an element's length, and fractions into anchors. Points
 * pass from screen to canvas to the element's own space, so its rotation and scale are undone
 * before measuring.
 */
#include "engine/ui/SlideDirection.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
    glm::vec2 toCanvas(RectTransform const& rt, glm::vec2 screenPoint)
    {
        Canvas* c = rt.canvas();
        return c ? c->screenToCanvas(screenPoint) : screenPoint;
    }
}

float fractionAlong(RectTransform const& rt, glm::vec2 screenPoint, SlideDirection direction)
{
    glm::vec2 local = rt.canvasToLocalPoint(toCanvas(rt, screenPoint));
    Rect r = rt.rect();
    float length = isVertical(direction) ? r.height : r.width;
    if (length <= 0.0f)
        return 0.0f;
    // Local coordinates start at the pivot, so the rectangle's edge is subtracted first: from -50
    // to 50, x = 25 gives 0.75, or 0.25 when reversed.
    float t = isVertical(direction) ? (local.y - r.y) / length : (local.x - r.x) / length;
    return isReversed(direction) ? 1.0f - t : t;
}

float deltaAlong(RectTransform const& rt, glm::vec2 screenDelta, SlideDirection direction)
{
    // Subtracting the mapped origin cancels any translation in the mapping, leaving pure movement.
    glm::vec2 origin = rt.canvasToLocalPoint(toCanvas(rt, glm::vec2(0.0f)));
    glm::vec2 moved = rt.canvasToLocalPoint(toCanvas(rt, screenDelta));
    glm::vec2 d = moved - origin;
    Rect r = rt.rect();
    float length = isVertical(direction) ? r.height : r.width;
    if (length <= 0.0f)
        return 0.0f;
    float t = (isVertical(direction) ? d.y : d.x) / length;
    return isReversed(direction) ? -t : t;
}

void setAnchorSpan(RectTransform& rt, SlideDirection direction, float from, float to)
{
    // Reversing mirrors and swaps the ends, so 0.2 to 0.5 becomes 0.5 to 0.8 and the minimum stays
    // below the maximum.
    float lo = isReversed(direction) ? 1.0f - to : from;
    float hi = isReversed(direction) ? 1.0f - from : to;
    if (isVertical(direction)) {
        rt.anchorMin.y = lo;
        rt.anchorMax.y = hi;
    } else {
        rt.anchorMin.x = lo;
        rt.anchorMax.x = hi;
    }
}

}
