#pragma once

#include "engine/render/Camera.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <optional>

namespace Engine {

class MeshRenderer;

// Where a pointer ray meets a mesh that shows a texture (the radio's face on the dashboard shows
// the canvas drawn into it), in that texture's coordinates.
struct SurfaceHit {
    // Along the ray, in world units, and the world point met.
    float distance { 0.0f };
    glm::vec3 worldPoint { 0.0f };
    // The texture coordinates there, after the material's scale and offset.
    glm::vec2 uv { 0.0f };
    // The first of the three indices of the triangle met.
    std::size_t triangle { 0 };
};

// The nearest triangle of the renderer's mesh in front of the ray, either face; nothing when the
// ray misses it or the renderer has no mesh.
std::optional<SurfaceHit> raycastSurface(MeshRenderer const& renderer, Ray const& ray);

// The texture coordinates where the ray meets the plane of one triangle of the mesh, carried on
// past its edges (a knob dragged off the radio's face keeps turning). Nothing when the ray runs
// along the plane or away from it, or the triangle is no longer there.
std::optional<glm::vec2> surfaceUvOnPlane(MeshRenderer const& renderer, std::size_t triangle, Ray const& ray);

}
