#pragma once

#include "engine/core/Component.h"

#include <deque>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

// Render state of a wake trail: a ribbon that a moving point leaves behind it while it emits,
// each piece fading over its lifetime. The ribbon lies flat (its width across the direction of
// travel, in the horizontal plane), so a wake stays on the water whatever the camera does.
// Every frame the trail drops the pieces older than its lifetime and, while it emits, adds one
// wherever its object has moved at least `minVertexDistance` from the last. The desktop front end
// draws it; headless runs keep the same state, so tests read what would be drawn.
class TrailRenderer final : public Component {
public:
    std::string typeName() const override { return "TrailRenderer"; }
    void describe(Description& out) const override;

    // A colour of the gradient (its alpha is kept but not used: the alpha keys give the fade).
    struct ColorKey {
        glm::vec4 color { 1.0f };
        float time { 0.0f };
    };
    struct AlphaKey {
        float alpha { 1.0f };
        float time { 0.0f };
    };
    // One piece of the ribbon: where the object was, and when (game seconds).
    struct Point {
        glm::vec3 position { 0.0f };
        double birth { 0.0 };
    };

    bool emitting { true };
    // Seconds a piece of the trail lasts; a change applies to the pieces already laid too.
    float time { 5.0f };
    float startWidth { 2.0f };
    float endWidth { 6.0f };
    // Metres the object moves before the trail lays its next piece.
    float minVertexDistance { 1.0f };
    // The colour over a piece's life (0 new, 1 at the end of its lifetime), as colour keys and
    // alpha keys, each in increasing time; between keys the values blend linearly, outside them
    // they hold the nearest key.
    std::vector<ColorKey> colorKeys { { glm::vec4(1.0f), 0.0f } };
    std::vector<AlphaKey> alphaKeys { { 0.8f, 0.0f }, { 0.0f, 1.0f } };

    // The colour and alpha at a time of life in [0, 1].
    glm::vec4 evaluate(float lifeFraction) const;
    // The ribbon's width at a time of life in [0, 1].
    float widthAt(float lifeFraction) const;

    // The pieces laid and still alive, oldest first. While emitting, the ribbon also reaches from
    // the newest piece to the object's current place.
    std::deque<Point> const& points() const { return m_points; }
    // The life fraction of a piece at the current game time.
    float lifeOf(Point const& point) const;
    // Drops every piece at once.
    void clear() { m_points.clear(); }

protected:
    void onUpdate() override;
    void onDisable() override { clear(); }

private:
    std::deque<Point> m_points;
};

}
