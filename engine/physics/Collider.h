#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>
#include <optional>

namespace Engine {

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 min { 0.0f };
    glm::vec3 max { 0.0f };
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    bool contains(glm::vec3 p) const { return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max)); }
    bool intersects(Bounds const& o) const { return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::greaterThanEqual(max, o.min)); }
    // Distance along the ray to the first hit, if any.
    std::optional<float> intersect(Ray const& ray) const;
};

// A collision shape on a scene object. Pointer rays and trigger checks use its world bounds.
class Collider : public Component {
public:
    bool isTrigger { false };
    glm::vec3 center { 0.0f }; // local

    virtual Bounds bounds() const = 0;
    std::optional<float> raycast(Ray const& ray) const { return bounds().intersect(ray); }
};

class BoxCollider final : public Collider {
public:
    std::string typeName() const override { return "BoxCollider"; }
    glm::vec3 size { 1.0f };
    Bounds bounds() const override;
};

class SphereCollider final : public Collider {
public:
    std::string typeName() const override { return "SphereCollider"; }
    float radius { 0.5f };
    Bounds bounds() const override;
};

}
