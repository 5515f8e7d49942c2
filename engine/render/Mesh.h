#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct MeshVertex {
    glm::vec3 position { 0.0f };
    glm::vec3 normal { 0.0f, 1.0f, 0.0f };
    glm::vec2 uv { 0.0f };
};

// Triangle geometry in the object's local space (metres). Triangles are wound clockwise when
// seen from outside, the front face of our left-handed world (+x right, +y up, +z forward).
// Meshes are shared between renderers (several buoys draw one cylinder), so they travel as
// std::shared_ptr; whoever edits vertices calls markChanged() so the front end uploads again.
class Mesh {
public:
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle

    std::uint64_t version() const { return m_version; }
    void markChanged() { ++m_version; }
    // The smallest box holding every vertex; zero-sized at the origin when empty.
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

    // A flat rectangle in the x-z plane facing +y, centred on the origin.
    static std::shared_ptr<Mesh> plane(float width, float depth, int subdivisions = 1);
    // A box centred on the origin, one flat-shaded face per side.
    static std::shared_ptr<Mesh> box(glm::vec3 size);
    // An upright cylinder (along y) centred on the origin, with caps.
    static std::shared_ptr<Mesh> cylinder(float radius, float height, int segments = 24);
    // A simple boat hull: bow towards +z, deck at y = 0, keel at y = -depth, a pointed bow and a
    // flat transom. Good enough to stand for the yacht and the traffic until real models exist.
    static std::shared_ptr<Mesh> hull(float length, float beam, float depth, int stations = 12);

private:
    std::uint64_t m_version { 1 };
};

// A primitive from its text in scene files ("box 2 1 4", "plane 200 200 4", "cylinder 0.5 2 16",
// "hull 12 4 1.5"); null for a text that names no primitive or gives bad sizes.
std::shared_ptr<Mesh> parseMeshText(std::string_view text);

}
