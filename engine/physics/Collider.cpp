/*
 * Turns colliders' local sizes and object transforms into world-space boxes and shapes. Pointer
 * rays go through raycast to the virtual bounds, while the physics step takes the exact shape
 * through writeWorldShape. Spheres and prisms derive their bounds from worldShape, so the two
 * agree; a box collider transforms its corners instead. Enabling makes sure a PhysicsWorld exists,
 * and disabling tells it to drop the collider's contacts.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

std::optional<float> Bounds::intersect(Ray const& ray) const
{
    // Slab test.
    float tmin = 0.0f;
    // Starting tmin at 0 discards what lies behind the origin: along +x from 0, a box from x 2 to
    // 5 gives 2, but one from -5 to -2 brings tmax to -2 and misses. The result counts in lengths
    // of ray.direction.
    float tmax = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis)
        if (!clipRayToSlab(ray.origin[axis], ray.direction[axis], min[axis], max[axis], tmin, tmax))
            return std::nullopt;
    return tmin;
}

namespace {

    Bounds transformBox(glm::mat4 const& m, glm::vec3 localMin, glm::vec3 localMax)
    {
        Bounds b { glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest()) };
        // The three low bits of i pick the max or min side on x, y and z, so 5 (binary 101) is max
        // x, min y, max z. All eight are needed because a rotation can make any corner the
        // outermost.
        for (int i = 0; i < 8; ++i) {
            glm::vec3 corner((i & 1) ? localMax.x : localMin.x, (i & 2) ? localMax.y : localMin.y, (i & 4) ? localMax.z : localMin.z);
            glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
            b.min = glm::min(b.min, w);
            b.max = glm::max(b.max, w);
        }
        return b;
    }

    float largestScale(glm::mat4 const& m)
    {
        return std::max({ glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2])) });
    }

}

std::optional<float> Collider::raycast(Ray const& ray) const
{
    Bounds b = bounds();
    // Without this check, intersect would return 0 from inside and the enclosing collider would
    // come out nearest. A start exactly on a face counts as inside.
    if (b.contains(ray.origin))
        return std::nullopt;
    return b.intersect(ray);
}

void Collider::onEnable()
{
    // Any collider may be made a zone after it is enabled, so the world is there for all of them.
    PhysicsWorld::of(gameObject().runtime()).colliderEnabled(*this);
}

void Collider::onDisable()
{
    // Uses find, not of, which would create a world just to report a collider leaving.
    if (PhysicsWorld* world = PhysicsWorld::find(gameObject().runtime()))
        world->colliderDisabled(*this);
}

Bounds BoxCollider::bounds() const
{
    glm::vec3 half = size * 0.5f;
    return transformBox(gameObject().transform().localToWorld(), center - half, center + half);
}

WorldShape BoxCollider::worldShape() const
{
    glm::mat4 m = gameObject().transform().localToWorld();
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = transformPoint(m, center);
    for (int i = 0; i < 3; ++i)
        s.halfAxes[i] = glm::vec3(m[i]) * (size[i] * 0.5f);
    return s;
}

void BoxCollider::writeWorldShape(WorldShape& out) const
{
    // As worldShape, without a shape made and moved over `out` every step.
    glm::mat4 const& m = gameObject().transform().localToWorld();
    out.kind = WorldShape::Kind::Box;
    out.center = transformPoint(m, center);
    for (int i = 0; i < 3; ++i)
        out.halfAxes[i] = glm::vec3(m[i]) * (size[i] * 0.5f);
    // The slot may hold another collider's shape from the last step, so unused fields are reset
    // too. A leftover keptRevision would make updateTriggers keep outdated zone bounds.
    out.radius = 0.5f;
    out.outline.clear();
    out.bottom = 0.0f;
    out.top = 0.0f;
    out.keptRevision = 0;
}

Bounds SphereCollider::bounds() const
{
    WorldShape s = worldShape();
    return { s.center - glm::vec3(s.radius), s.center + glm::vec3(s.radius) };
}

WorldShape SphereCollider::worldShape() const
{
    glm::mat4 m = gameObject().transform().localToWorld();
    WorldShape s;
    s.kind = WorldShape::Kind::Sphere;
    s.center = glm::vec3(m * glm::vec4(center, 1.0f));
    // A sphere stays round under uneven scale: radius 0.5 with scales 1, 2 and 3 becomes 1.5.
    s.radius = radius * largestScale(m);
    return s;
}

Bounds PolygonPrismCollider::bounds() const
{
    WorldShape s = worldShape();
    Bounds b { glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest()) };
    for (glm::vec2 p : s.outline) {
        b.min = glm::min(b.min, glm::vec3(p.x, s.bottom, p.y));
        b.max = glm::max(b.max, glm::vec3(p.x, s.top, p.y));
    }
    // With no corners, b is still inside out, so a single point is returned.
    if (s.outline.empty())
        return { s.center, s.center };
    return b;
}

WorldShape PolygonPrismCollider::worldShape() const
{
    glm::mat4 m = gameObject().transform().localToWorld();
    WorldShape s;
    s.kind = WorldShape::Kind::Prism;
    s.center = glm::vec3(m * glm::vec4(center, 1.0f));
    s.outline.reserve(points.size());
    for (glm::vec2 p : points) {
        glm::vec3 w = glm::vec3(m * glm::vec4(center.x + p.x, center.y, center.z + p.y, 1.0f));
        s.outline.emplace_back(w.x, w.z);
    }
    float a = (m * glm::vec4(center.x, center.y + bottom, center.z, 1.0f)).y;
    float b = (m * glm::vec4(center.x, center.y + top, center.z, 1.0f)).y;
    // A negative y scale swaps the two heights; sorting keeps bottom below top.
    s.bottom = std::min(a, b);
    s.top = std::max(a, b);
    return s;
}

void PolygonPrismCollider::writeWorldShape(WorldShape& out) const
{
    glm::mat4 const& m = gameObject().transform().localToWorld();
    if (!m_kept || m_kept->localToWorld != m || m_kept->points != points || m_kept->center != center || m_kept->bottom != bottom
        || m_kept->top != top) {
        if (!m_kept)
            m_kept.emplace();
        m_kept->localToWorld = m;
        m_kept->points = points;
        m_kept->center = center;
        m_kept->bottom = bottom;
        m_kept->top = top;
        m_kept->shape = worldShape();
        // One counter serves all prisms, so a slot passed from one to another never matches by
        // chance. It is incremented first because 0 means not kept.
        static std::uint64_t revisions = 0;
        m_kept->shape.keptRevision = ++revisions;
    }
    if (out.keptRevision != m_kept->shape.keptRevision)
        out = m_kept->shape;
}

}
