/*
 * Keeps a trail as a queue of points in order of birth: each update drops expired ones from the
 * front and may add one at the back. A point's age becomes a life fraction, from which its colour,
 * alpha and width follow.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {

    // Linear blend through keys sorted by time; a value outside them holds the nearest key.
    template <class Key, class Get>
    auto sample(std::vector<Key> const& keys, float t, Get get) -> decltype(get(keys.front()))
    {
        // Needs at least one key; evaluate() checks for empty lists before calling.
        if (t <= keys.front().time)
            return get(keys.front());
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].time) {
                float span = keys[i].time - keys[i - 1].time;
                float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
                // With the default alpha keys (0.8 at 0, 0 at 1), t = 0.25 gives 0.8 + (0 - 0.8) *
                // 0.25 = 0.6.
                return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
            }
        }
        return get(keys.back());
    }

}

glm::vec4 TrailRenderer::evaluate(float lifeFraction) const
{
    glm::vec3 color = colorKeys.empty() ? glm::vec3(1.0f) : sample(colorKeys, lifeFraction, [](ColorKey const& k) { return glm::vec3(k.color); });
    float alpha = alphaKeys.empty() ? 1.0f : sample(alphaKeys, lifeFraction, [](AlphaKey const& k) { return k.alpha; });
    return glm::vec4(color, alpha);
}

float TrailRenderer::widthAt(float lifeFraction) const { return startWidth + (endWidth - startWidth) * std::clamp(lifeFraction, 0.0f, 1.0f); }

float TrailRenderer::lifeOf(Point const& point) const
{
    // A zero lifetime counts as fully aged, which also avoids dividing by zero.
    if (time <= 0)
        return 1.0f;
    return static_cast<float>((Time::time() - point.birth) / static_cast<double>(time));
}

void TrailRenderer::onUpdate()
{
    double now = Time::time();
    // The oldest point is in front, so the loop can stop at the first one still alive.
    while (!m_points.empty() && (time <= 0 || now - m_points.front().birth >= static_cast<double>(time)))
        m_points.pop_front();
    if (!emitting)
        return;
    glm::vec3 here = gameObject().transform().position();
    // Distance is measured from the last point laid, not from the last frame, so slow movement
    // still adds up to a new point.
    if (m_points.empty() || glm::distance(m_points.back().position, here) >= minVertexDistance)
        m_points.push_back({ here, now });
}

void TrailRenderer::describe(Description& out) const
{
    char text[32];
    out.emplace_back("emitting", emitting ? "true" : "false");
    std::snprintf(text, sizeof text, "%g", static_cast<double>(time));
    out.emplace_back("time", text);
    out.emplace_back("points", std::to_string(m_points.size()));
}

}
