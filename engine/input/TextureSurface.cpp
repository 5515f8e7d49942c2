/*
 * Finds where a ray meets a mesh and turns that place into a texture coordinate. One function
 * searches the triangles for the nearest hit and reports its index; the other takes such an index
 * later and follows the ray over that triangle's plane, past its edges too. Both bring the ray
 * into the mesh's own space and end in the same texture lookup, so they agree on a shared point.
 * No state is kept between calls.
 */
#include "engine/input/TextureSurface.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

    struct LocalRay {
        glm::vec3 origin;
        glm::vec3 direction;
    };

    // The ray in the renderer's own space, where its mesh's vertices are. The direction is not
    // normalised, so a distance along it is the same fraction of the world ray's.
    LocalRay toLocal(glm::mat4 const& toWorld, Ray const& ray)
    {
        glm::mat4 inverse = glm::inverse(toWorld);
        // The point has w = 1, so the translation applies; the direction has w = 0, so it is only
        // turned and scaled.
        return { glm::vec3(inverse * glm::vec4(ray.origin, 1.0f)), glm::vec3(inverse * glm::vec4(ray.direction, 0.0f)) };
    }

    struct Triangle {
        std::array<glm::vec3, 3> p;
        std::array<glm::vec2, 3> uv;
    };

    // `first` is a position in the index list, not a triangle number: the second triangle starts
    // at 3. Indices past either list give nothing instead of reading out of bounds.
    std::optional<Triangle> triangleAt(Mesh const& mesh, std::size_t first)
    {
        if (first + 2 >= mesh.indices.size())
            return std::nullopt;
        Triangle t;
        for (std::size_t k = 0; k < 3; ++k) {
            std::uint32_t i = mesh.indices[first + k];
            if (i >= mesh.vertices.size())
                return std::nullopt;
            t.p[k] = mesh.vertices[i].position;
            t.uv[k] = mesh.vertices[i].uv;
        }
        return t;
    }

    // The barycentric weights of a point in the triangle's plane; outside the triangle some are
    // negative, which carries its texture coordinates on across the plane.
    std::optional<glm::vec3> weightsOf(Triangle const& t, glm::vec3 point)
    {
        glm::vec3 e1 = t.p[1] - t.p[0], e2 = t.p[2] - t.p[0], q = point - t.p[0];
        float d11 = glm::dot(e1, e1), d12 = glm::dot(e1, e2), d22 = glm::dot(e2, e2);
        float q1 = glm::dot(q, e1), q2 = glm::dot(q, e2);
        float det = d11 * d22 - d12 * d12;
        // A triangle without area, with its corners on one line, has no weights, and the divisions
        // below would fail.
        if (std::abs(det) < 1e-20f)
            return std::nullopt;
        float b = (d22 * q1 - d12 * q2) / det;
        float c = (d11 * q2 - d12 * q1) / det;
        return glm::vec3(1.0f - b - c, b, c);
    }

    // The weights add up to 1. The result is not wrapped, so it may leave 0..1: a coordinate of
    // 0.5 with scale 2 and offset 0.25 gives 1.25.
    glm::vec2 uvAt(Triangle const& t, glm::vec3 weights, Material const* material)
    {
        glm::vec2 uv = t.uv[0] * weights.x + t.uv[1] * weights.y + t.uv[2] * weights.z;
        if (material)
            uv = uv * material->textureScale + material->textureOffset;
        return uv;
    }

}

std::optional<SurfaceHit> raycastSurface(MeshRenderer const& renderer, Ray const& ray)
{
    Mesh const* mesh = renderer.mesh.get();
    if (!mesh)
        return std::nullopt;
    glm::mat4 toWorld = renderer.gameObject().transform().localToWorld();
    LocalRay local = toLocal(toWorld, ray);
    std::optional<std::size_t> best;
    float bestT = std::numeric_limits<float>::infinity();
    glm::vec3 bestWeights(0.0f);
    for (std::size_t first = 0; first + 2 < mesh->indices.size(); first += 3) {
        auto t = triangleAt(*mesh, first);
        if (!t)
            continue;
        // Both faces count: what the pointer sees of a thin panel is whichever side faces it.
        glm::vec3 e1 = t->p[1] - t->p[0], e2 = t->p[2] - t->p[0];
        // The Möller–Trumbore test: u and v are the weights of the second and third corners, and
        // `along` counts in lengths of the direction.
        glm::vec3 h = glm::cross(local.direction, e2);
        float a = glm::dot(e1, h);
        // The ray runs along the triangle's plane, or the triangle has no area.
        if (std::abs(a) < 1e-12f)
            continue;
        glm::vec3 s = local.origin - t->p[0];
        float u = glm::dot(s, h) / a;
        if (u < 0.0f || u > 1.0f)
            continue;
        glm::vec3 q = glm::cross(s, e1);
        float v = glm::dot(local.direction, q) / a;
        if (v < 0.0f || u + v > 1.0f)
            continue;
        float along = glm::dot(e2, q) / a;
        // Drops hits behind the origin and those no nearer than the best; on a tie the earlier
        // triangle stays.
        if (along <= 0.0f || along >= bestT)
            continue;
        bestT = along;
        bestWeights = glm::vec3(1.0f - u - v, u, v);
        best = first;
    }
    if (!best)
        return std::nullopt;
    SurfaceHit hit;
    hit.triangle = *best;
    hit.worldPoint = glm::vec3(toWorld * glm::vec4(local.origin + local.direction * bestT, 1.0f));
    // Measured in world space, because bestT is a multiple of the direction's length, which need
    // not be 1.
    hit.distance = glm::length(hit.worldPoint - ray.origin);
    // Reading the triangle again cannot fail, as `best` is only set from one that was read.
    hit.uv = uvAt(*triangleAt(*mesh, *best), bestWeights, renderer.material.get());
    return hit;
}

std::optional<glm::vec2> surfaceUvOnPlane(MeshRenderer const& renderer, std::size_t triangle, Ray const& ray)
{
    Mesh const* mesh = renderer.mesh.get();
    if (!mesh)
        return std::nullopt;
    auto t = triangleAt(*mesh, triangle);
    if (!t)
        return std::nullopt;
    LocalRay local = toLocal(renderer.gameObject().transform().localToWorld(), ray);
    glm::vec3 normal = glm::cross(t->p[1] - t->p[0], t->p[2] - t->p[0]);
    float facing = glm::dot(local.direction, normal);
    // The limit grows with both lengths, so it tests the angle alone, whatever the size of the
    // mesh.
    if (std::abs(facing) < 1e-9f * glm::length(normal) * glm::length(local.direction))
        return std::nullopt;
    float along = glm::dot(t->p[0] - local.origin, normal) / facing;
    // The plane is met behind the ray's origin, or right at it.
    if (along <= 0.0f)
        return std::nullopt;
    // Past an edge the weights run on: (-0.5, 1.5, 0) between corners at 0 and 1 gives 1.5.
    auto weights = weightsOf(*t, local.origin + local.direction * along);
    if (!weights)
        return std::nullopt;
    return uvAt(*t, *weights, renderer.material.get());
}

}
