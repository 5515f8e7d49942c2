#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace Engine {

namespace {

    // Appends a triangle wound clockwise as seen from the side its normal points to.
    void addTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        mesh.indices.insert(mesh.indices.end(), { a, b, c });
    }

    // A flat quad p0..p3 given clockwise as seen from the front.
    void addQuad(Mesh& mesh, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3)
    {
        glm::vec3 normal = glm::normalize(glm::cross(p1 - p0, p3 - p0));
        auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({ p0, normal, { 0, 0 } });
        mesh.vertices.push_back({ p1, normal, { 0, 1 } });
        mesh.vertices.push_back({ p2, normal, { 1, 1 } });
        mesh.vertices.push_back({ p3, normal, { 1, 0 } });
        addTriangle(mesh, base, base + 1, base + 2);
        addTriangle(mesh, base, base + 2, base + 3);
    }

}

glm::vec3 Mesh::boundsMin() const
{
    if (vertices.empty())
        return glm::vec3(0.0f);
    glm::vec3 lo = vertices.front().position;
    for (auto const& v : vertices)
        lo = glm::min(lo, v.position);
    return lo;
}

glm::vec3 Mesh::boundsMax() const
{
    if (vertices.empty())
        return glm::vec3(0.0f);
    glm::vec3 hi = vertices.front().position;
    for (auto const& v : vertices)
        hi = glm::max(hi, v.position);
    return hi;
}

std::shared_ptr<Mesh> Mesh::plane(float width, float depth, int subdivisions)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    int n = std::max(1, subdivisions);
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            float u = static_cast<float>(x) / n;
            float v = static_cast<float>(z) / n;
            mesh->vertices.push_back({ { (u - 0.5f) * width, 0.0f, (v - 0.5f) * depth }, { 0, 1, 0 }, { u, v } });
        }
    auto at = [n](int x, int z) { return static_cast<std::uint32_t>(z * (n + 1) + x); };
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // Seen from above (+y) with +x right and +z up the page, (x,z) → (x,z+1) → (x+1,z+1) turns clockwise.
            addTriangle(*mesh, at(x, z), at(x, z + 1), at(x + 1, z + 1));
            addTriangle(*mesh, at(x, z), at(x + 1, z + 1), at(x + 1, z));
        }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::box(glm::vec3 size)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    glm::vec3 h = size * 0.5f;
    // Corners: l/r = -x/+x, b/t = -y/+y, n/f = -z/+z.
    glm::vec3 lbn(-h.x, -h.y, -h.z), rbn(h.x, -h.y, -h.z), ltn(-h.x, h.y, -h.z), rtn(h.x, h.y, -h.z);
    glm::vec3 lbf(-h.x, -h.y, h.z), rbf(h.x, -h.y, h.z), ltf(-h.x, h.y, h.z), rtf(h.x, h.y, h.z);
    addQuad(*mesh, lbn, ltn, rtn, rbn); // -z face, seen from the front of the box
    addQuad(*mesh, rbf, rtf, ltf, lbf); // +z
    addQuad(*mesh, lbf, ltf, ltn, lbn); // -x
    addQuad(*mesh, rbn, rtn, rtf, rbf); // +x
    addQuad(*mesh, ltn, ltf, rtf, rtn); // +y
    addQuad(*mesh, lbf, lbn, rbn, rbf); // -y
    return mesh;
}

std::shared_ptr<Mesh> Mesh::cylinder(float radius, float height, int segments)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    int n = std::max(3, segments);
    float h = height * 0.5f;
    auto ring = [&](int i) {
        // Angles turn counter-clockwise seen from above (+x right, +z up the page), so each side
        // quad bottom → top → next top comes out clockwise seen from outside.
        float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / n;
        return glm::vec2(std::cos(a), std::sin(a));
    };
    // Sides: smooth normals.
    for (int i = 0; i <= n; ++i) {
        glm::vec2 c = ring(i);
        glm::vec3 normal(c.x, 0.0f, c.y);
        float u = static_cast<float>(i) / n;
        mesh->vertices.push_back({ { c.x * radius, -h, c.y * radius }, normal, { u, 0 } });
        mesh->vertices.push_back({ { c.x * radius, h, c.y * radius }, normal, { u, 1 } });
    }
    for (int i = 0; i < n; ++i) {
        auto b0 = static_cast<std::uint32_t>(2 * i), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        addTriangle(*mesh, b0, t0, t1);
        addTriangle(*mesh, b0, t1, b1);
    }
    // Caps: a fan around a centre vertex each.
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap == 0 ? h : -h;
        glm::vec3 normal(0.0f, cap == 0 ? 1.0f : -1.0f, 0.0f);
        auto centre = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.push_back({ { 0, y, 0 }, normal, { 0.5f, 0.5f } });
        for (int i = 0; i <= n; ++i) {
            glm::vec2 c = ring(i);
            mesh->vertices.push_back({ { c.x * radius, y, c.y * radius }, normal, { 0.5f + c.x * 0.5f, 0.5f + c.y * 0.5f } });
        }
        for (int i = 0; i < n; ++i) {
            auto a = centre + 1 + static_cast<std::uint32_t>(i);
            if (cap == 0)
                addTriangle(*mesh, centre, a + 1, a);
            else
                addTriangle(*mesh, centre, a, a + 1);
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::hull(float length, float beam, float depth, int stations)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Hull";
    int n = std::max(2, stations);
    // Half-breadth at the deck along the length: full aft, narrowing to a point at the bow.
    auto halfBeam = [&](float t) { return 0.5f * beam * std::sqrt(std::max(0.0f, 1.0f - t * t * t)); };
    // Each station is a V section: deck edge port, keel, deck edge starboard.
    std::vector<glm::vec3> port, keel, starboard;
    for (int i = 0; i <= n; ++i) {
        float t = static_cast<float>(i) / n; // 0 at the transom, 1 at the bow
        float z = (t - 0.5f) * length;
        float hb = halfBeam(t);
        float keelY = -depth * (1.0f - 0.6f * t * t); // the forefoot rises towards the bow
        port.push_back({ -hb, 0.0f, z });
        keel.push_back({ 0.0f, keelY, z });
        starboard.push_back({ hb, 0.0f, z });
    }
    for (int i = 0; i < n; ++i) {
        addQuad(*mesh, keel[i], starboard[i], starboard[i + 1], keel[i + 1]); // starboard side, seen from +x
        addQuad(*mesh, keel[i], keel[i + 1], port[i + 1], port[i]); // port side, seen from -x
        // Deck, seen from above.
        addQuad(*mesh, port[i], port[i + 1], starboard[i + 1], starboard[i]);
    }
    // Transom: a triangle facing aft (-z).
    {
        glm::vec3 normal(0, 0, -1);
        auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.push_back({ port[0], normal, { 0, 1 } });
        mesh->vertices.push_back({ starboard[0], normal, { 1, 1 } });
        mesh->vertices.push_back({ keel[0], normal, { 0.5f, 0 } });
        addTriangle(*mesh, base, base + 1, base + 2);
    }
    return mesh;
}

std::shared_ptr<Mesh> parseMeshText(std::string_view text)
{
    std::istringstream in { std::string(text) };
    std::string kind;
    in >> kind;
    std::vector<float> n;
    float v = 0;
    while (in >> v)
        n.push_back(v);
    if (!in.eof())
        return nullptr;
    auto positive = [&](std::size_t count) {
        return std::all_of(n.begin(), n.begin() + static_cast<std::ptrdiff_t>(std::min(count, n.size())), [](float x) { return std::isfinite(x) && x > 0; });
    };
    auto whole = [&](std::size_t i, int fallback, int least) {
        if (n.size() <= i)
            return fallback;
        float x = n[i];
        return x >= static_cast<float>(least) && x <= 512.0f && x == std::floor(x) ? static_cast<int>(x) : -1;
    };
    std::shared_ptr<Mesh> mesh;
    if (kind == "box" && n.size() == 3 && positive(3))
        mesh = Mesh::box({ n[0], n[1], n[2] });
    else if (kind == "plane" && (n.size() == 2 || n.size() == 3) && positive(2) && whole(2, 1, 1) > 0)
        mesh = Mesh::plane(n[0], n[1], whole(2, 1, 1));
    else if (kind == "cylinder" && (n.size() == 2 || n.size() == 3) && positive(2) && whole(2, 24, 3) > 0)
        mesh = Mesh::cylinder(n[0], n[1], whole(2, 24, 3));
    else if (kind == "hull" && (n.size() == 3 || n.size() == 4) && positive(3) && whole(3, 12, 2) > 0)
        mesh = Mesh::hull(n[0], n[1], n[2], whole(3, 12, 2));
    if (mesh)
        mesh->name = std::string(text);
    return mesh;
}

}
