#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Engine {

// One axis of the slab test of a ray against a box: narrows [tmin, tmax], the stretch of the ray
// that lies between the box's faces lo and hi on that axis, where the ray starts at `origin` and
// moves `direction` per unit along it. False when the ray misses the box: parallel to the faces
// and outside them, or nothing of the stretch left.
inline bool clipRayToSlab(float origin, float direction, float lo, float hi, float& tmin, float& tmax)
{
    if (std::abs(direction) < 1e-9f)
        return !(origin < lo || origin > hi);
    float t1 = (lo - origin) / direction, t2 = (hi - origin) / direction;
    if (t1 > t2)
        std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    return !(tmin > tmax);
}

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 min { 0.0f };
    glm::vec3 max { 0.0f };
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    bool contains(glm::vec3 p) const { return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max)); }
    // Touching counts; a box with a NaN meets nothing.
    bool intersects(Bounds const& o) const
    {
        return min.x <= o.max.x && min.y <= o.max.y && min.z <= o.max.z && max.x >= o.min.x && max.y >= o.min.y && max.z >= o.min.z;
    }
    // Distance along the ray to the first hit, if any.
    std::optional<float> intersect(Ray const& ray) const;
};

// A collider's shape in world space, for overlap tests and sphere casts (see engine/physics/Shapes.h).
struct WorldShape {
    enum class Kind { Box,
        Sphere,
        Prism };
    Kind kind { Kind::Box };
    glm::vec3 center { 0.0f };
    // Box: the three half-axes (direction times half the side), turned and scaled with the object.
    glm::vec3 halfAxes[3] { glm::vec3(0.5f, 0, 0), glm::vec3(0, 0.5f, 0), glm::vec3(0, 0, 0.5f) };
    // Sphere.
    float radius { 0.5f };
    // Prism: the outline in the x-z plane (x, z of each corner, in order) between two heights.
    std::vector<glm::vec2> outline;
    float bottom { 0.0f };
    float top { 0.0f };
    // Not 0 for a shape a collider keeps while it stays put (a coastline): a number of its own each
    // time the collider works it out again, so that a copy holding it need not be written again.
    std::uint64_t keptRevision { 0 };
};

// A collision shape on a scene object. Pointer rays use its world bounds; trigger zones and sphere
// casts use its shape (engine/physics/PhysicsWorld.h).
//
// A trigger zone (isTrigger) notices the solid colliders that come into it; solid colliders are the
// hulls of ships and the like. A solid collider with `detectable` false is there only to catch the
// pointer (the bridge's wheel and lever): zones and casts pass through it.
class Collider : public Component {
public:
    bool isTrigger { false };
    glm::vec3 center { 0.0f }; // local
    bool detectable { true };

    virtual Bounds bounds() const = 0;
    virtual WorldShape worldShape() const = 0;
    // The same as worldShape, written over `out` (whose storage is reused) by the trigger pass
    // every physics step.
    virtual void writeWorldShape(WorldShape& out) const { out = worldShape(); }
    // The distance at which a pointer ray meets the collider's bounds. A ray that starts inside them
    // (a camera on the bridge, inside the yacht's hull) does not meet them.
    std::optional<float> raycast(Ray const& ray) const;

protected:
    // Zones learn of a collider that goes away (disabled, deactivated or destroyed) at once.
    void onEnable() override;
    void onDisable() override;
};

class BoxCollider final : public Collider {
public:
    std::string typeName() const override { return "BoxCollider"; }
    glm::vec3 size { 1.0f };
    Bounds bounds() const override;
    WorldShape worldShape() const override;
    void writeWorldShape(WorldShape& out) const override;
};

class SphereCollider final : public Collider {
public:
    std::string typeName() const override { return "SphereCollider"; }
    float radius { 0.5f };
    Bounds bounds() const override;
    WorldShape worldShape() const override;
};

// An upright prism: a polygon in the object's local x-z plane (a coastline, the edge of the
// navigable area), any shape, convex or not, between the local heights `bottom` and `top`. Its
// object may be moved, yawed and scaled; pitch and roll are ignored.
class PolygonPrismCollider final : public Collider {
public:
    std::string typeName() const override { return "PolygonPrismCollider"; }
    // Corners in order (x, z), local metres.
    std::vector<glm::vec2> points;
    float bottom { -10.0f };
    float top { 10.0f };
    Bounds bounds() const override;
    WorldShape worldShape() const override;
    // A coastline stays put: its outline is turned into world terms again only when its object
    // or its corners changed since the last time.
    void writeWorldShape(WorldShape& out) const override;

private:
    struct Kept {
        glm::mat4 localToWorld { 1.0f };
        std::vector<glm::vec2> points;
        glm::vec3 center { 0.0f };
        float bottom { 0.0f };
        float top { 0.0f };
        WorldShape shape;
    };
    mutable std::optional<Kept> m_kept;
};

}
