#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

std::optional<float> Bounds::intersect(Ray const& ray) const
{
    // Slab test.
    float tmin = 0.0f;
    float tmax = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        if (std::abs(d) < 1e-9f) {
            if (o < min[axis] || o > max[axis])
                return std::nullopt;
            continue;
        }
        float t1 = (min[axis] - o) / d, t2 = (max[axis] - o) / d;
        if (t1 > t2)
            std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax)
            return std::nullopt;
    }
    return tmin;
}

namespace {

    Bounds transformBox(glm::mat4 const& m, glm::vec3 localMin, glm::vec3 localMax)
    {
        Bounds b { glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest()) };
        for (int i = 0; i < 8; ++i) {
            glm::vec3 corner((i & 1) ? localMax.x : localMin.x, (i & 2) ? localMax.y : localMin.y, (i & 4) ? localMax.z : localMin.z);
            glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
            b.min = glm::min(b.min, w);
            b.max = glm::max(b.max, w);
        }
        return b;
    }

}

Bounds BoxCollider::bounds() const
{
    glm::vec3 half = size * 0.5f;
    return transformBox(gameObject().transform().localToWorld(), center - half, center + half);
}

Bounds SphereCollider::bounds() const
{
    return transformBox(gameObject().transform().localToWorld(), center - glm::vec3(radius), center + glm::vec3(radius));
}

}
