#pragma once

#include <glm/glm.hpp>

namespace Engine {

class RectTransform;

// Which way a slider's or scroll bar's value grows across its rectangle.
enum class SlideDirection { LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom };

inline bool isVertical(SlideDirection d) { return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom; }
inline bool isReversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }

// Where a screen point lies along the element's rectangle in that direction: 0 at the start, 1 at
// the end (not clamped).
float fractionAlong(RectTransform const& rt, glm::vec2 screenPoint, SlideDirection direction);
// A screen-point movement as a fraction of the rectangle's length in that direction.
float deltaAlong(RectTransform const& rt, glm::vec2 screenDelta, SlideDirection direction);
// Sets the anchors of `rt` along the direction's axis to the span [from, to] (0..1 from the start).
void setAnchorSpan(RectTransform& rt, SlideDirection direction, float from, float to);

}
