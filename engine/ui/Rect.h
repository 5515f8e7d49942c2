#pragma once

#include <glm/glm.hpp>

#include <algorithm>

namespace Engine {

// An axis-aligned rectangle: x, y is its lower-left corner (y grows upwards), then its size.
struct Rect {
    float x { 0.0f };
    float y { 0.0f };
    float width { 0.0f };
    float height { 0.0f };

    glm::vec2 min() const { return { x, y }; }
    glm::vec2 max() const { return { x + width, y + height }; }
    glm::vec2 center() const { return { x + width * 0.5f, y + height * 0.5f }; }
    glm::vec2 size() const { return { width, height }; }
    // Edges count as inside, so a press exactly on a key's border still hits it.
    bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }

    static Rect fromMinMax(glm::vec2 lo, glm::vec2 hi) { return { lo.x, lo.y, hi.x - lo.x, hi.y - lo.y }; }
    // The overlap of two rectangles; zero-sized (not negative) when they do not meet.
    Rect intersection(Rect const& o) const
    {
        glm::vec2 lo = glm::max(min(), o.min());
        glm::vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return fromMinMax(lo, hi);
    }
    bool operator==(Rect const&) const = default;
};

}
