/*
 * Checks the data the renderer draws from, without drawing a picture: triangle winding and bounds
 * of the built-in meshes, material values set by property name, sky colours derived from a
 * material, and the camera's mapping between world and screen. The mesh, material and sky tests
 * work on bare objects. The camera test needs a runtime as well, because its camera is a component
 * on an object whose transform supplies the pose.
 */
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every triangle of a primitive must be wound clockwise seen from outside (the front face the
// renderer keeps) and agree with its vertices' normals; closed solids also face away from
// their middle. A wrong winding makes faces vanish under back-face culling.
TEST(Mesh, PrimitivesFaceOutwardsWoundClockwise)
{
    struct Case {
        char const* name;
        std::shared_ptr<Engine::Mesh> mesh;
        // Set where the middle of the bounds lies inside the solid, so that "away from the middle"
        // means "outwards". The plane and the hull are judged by their normals alone.
        bool closed;
    };
    Case const cases[] = {
        { "plane", Engine::Mesh::plane(4, 2, 3), false },
        { "box", Engine::Mesh::box({ 1, 2, 3 }), true },
        { "cylinder", Engine::Mesh::cylinder(0.5f, 2, 12), true },
        { "hull", Engine::Mesh::hull(8, 3, 1.2f, 10), false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        auto const& m = *c.mesh;
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        glm::vec3 middle = (m.boundsMin() + m.boundsMax()) * 0.5f;
        int wrong = 0, degenerate = 0;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            // at() throws on an index past the last vertex, so a bad index fails the test instead
            // of reading foreign memory.
            auto const& a = m.vertices.at(m.indices[i]);
            auto const& b = m.vertices.at(m.indices[i + 1]);
            auto const& d = m.vertices.at(m.indices[i + 2]);
            // In our left-handed world, clockwise from outside gives cross(b - a, c - a) outwards.
            glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            // The cross product is twice the triangle's area long. Near zero its direction means
            // nothing, so such slivers are counted apart rather than judged.
            if (glm::length(face) < 1e-6f) {
                ++degenerate;
                continue;
            }
            glm::vec3 normals = a.normal + b.normal + d.normal;
            // Only the sign matters, so the three normals are summed without normalising. Zero
            // counts as wrong too, which catches vertices whose normals were left at zero.
            if (glm::dot(face, normals) <= 0)
                ++wrong;
            glm::vec3 centroid = (a.position + b.position + d.position) / 3.0f;
            if (c.closed && glm::dot(face, centroid - middle) <= 0)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        // A mesh made only of slivers would reach this point with no wrong triangle, so at least
        // one must have been judged.
        EXPECT_LT(degenerate, static_cast<int>(m.indices.size() / 3));
    }
}

TEST(Mesh, BoundsAndChangeCount)
{
    auto box = Engine::Mesh::box({ 2, 4, 6 });
    // The size is the full extent and the box is centred on its origin: 2, 4, 6 gives half extents
    // 1, 2, 3.
    EXPECT_EQ(box->boundsMin(), glm::vec3(-1, -2, -3));
    EXPECT_EQ(box->boundsMax(), glm::vec3(1, 2, 3));
    auto before = box->version();
    box->markChanged();
    // Asks only that the count grows, so a holder of the old number can see that the mesh has
    // changed; the size of the step is left open.
    EXPECT_GT(box->version(), before);
    // A mesh without vertices reports zero bounds rather than an inverted or infinite box.
    EXPECT_EQ(Engine::Mesh().boundsMin(), glm::vec3(0));
}

// Scene data and scenario actions reach material values by their property names.
TEST(Material, NamedPropertiesMapOntoTheSurface)
{
    Engine::Material m({ 1, 0, 0, 1 });
    m.setFloat("_EmissiveIntensity", 0.3f);
    EXPECT_FLOAT_EQ(m.emissiveIntensity, 0.3f);
    m.setColor("_Color", { 0, 1, 0, 1 });
    EXPECT_EQ(m.color, glm::vec4(0, 1, 0, 1));
    // One four-part value feeds two fields: the first pair is the scale, the second the offset, so
    // { 8, 8, 0.5, 0 } gives scale 8 and offset (0.5, 0).
    m.setColor("_MainTex_ST", { 8, 8, 0.5f, 0 });
    EXPECT_EQ(m.textureScale, glm::vec2(8));
    EXPECT_EQ(m.textureOffset, glm::vec2(0.5f, 0));
    m.setColor("_HorizonColor", { 0.2f, 0.3f, 0.4f, 1 });
    EXPECT_EQ(m.getColor("_HorizonColor"), glm::vec4(0.2f, 0.3f, 0.4f, 1));
    EXPECT_TRUE(m.hasProperty("_HorizonColor"));
    EXPECT_FALSE(m.hasProperty("_FoamColor"));
    // Names that were not set answer with a default instead of failing: 0 for a number, opaque
    // black for a colour. hasProperty tells such a default from a colour really set to black.
    EXPECT_FLOAT_EQ(m.getFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(m.getColor("_FoamColor"), glm::vec4(0, 0, 0, 1));
}

TEST(Environment, SkyGradientFallsBackToTheHorizon)
{
    Engine::Material sky({ 0.5f, 0.6f, 0.7f, 1 });
    auto colors = Engine::Environment::skyColors(sky);
    // No sky property is set yet, so the material's own colour serves for top and ground alike.
    EXPECT_EQ(colors.top, sky.color);
    EXPECT_EQ(colors.ground, sky.color);
    sky.setColor("_SkyTopColor", { 0, 0, 1, 1 });
    sky.setColor("_HorizonColor", { 1, 1, 1, 1 });
    colors = Engine::Environment::skyColors(sky);
    EXPECT_EQ(colors.top, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(colors.horizon, glm::vec4(1, 1, 1, 1));
    // No ground colour was given, so the ground takes the white horizon and no longer the
    // material's own colour.
    EXPECT_EQ(colors.ground, glm::vec4(1, 1, 1, 1));
}

// The camera's right axis is on the right of the picture, its up axis at the top, and a ray
// through a pixel passes through the world points that project onto it.
TEST(Camera, ProjectsTheWorldTheRightWayRound)
{
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner(runtime);
    auto& object = runtime.createObject("Camera");
    auto& camera = object.addComponent<Engine::Camera>();
    // No frame is stepped after this, so the camera has to project from the pose its transform
    // holds now.
    object.transform().setPosition({ 1, 2, 3 });
    // Pitch and yaw are both non-zero, so the object's axes differ from the world's and a mix-up
    // between the two shows.
    object.transform().setEulerAngles({ 10, 40, 0 });
    glm::vec2 screen(1280, 800);
    auto& t = object.transform();
    for (auto projection : { Engine::Camera::Projection::Perspective, Engine::Camera::Projection::Orthographic }) {
        SCOPED_TRACE(projection == Engine::Camera::Projection::Perspective ? "perspective" : "orthographic");
        camera.projection = projection;
        glm::vec3 ahead = t.position() + t.forward() * 20.0f;
        glm::vec3 centre = camera.worldToScreenPoint(ahead, screen);
        // A point straight ahead lands in the middle of 1280 by 800, at (640, 400), and z carries
        // its distance along the view, 20, in both projections.
        EXPECT_NEAR(centre.x, 640, 0.5f);
        EXPECT_NEAR(centre.y, 400, 0.5f);
        EXPECT_NEAR(centre.z, 20, 0.01f);
        glm::vec3 right = camera.worldToScreenPoint(ahead + t.right(), screen);
        glm::vec3 up = camera.worldToScreenPoint(ahead + t.up(), screen);
        EXPECT_GT(right.x, centre.x + 1);
        EXPECT_LT(up.y, centre.y - 1) << "screen y counts down from the top";
        // Three to the right and two down, so a flipped sign on either screen axis sends the ray
        // past the target.
        glm::vec3 target = ahead + t.right() * 3.0f - t.up() * 2.0f;
        glm::vec3 pixel = camera.worldToScreenPoint(target, screen);
        Engine::Ray ray = camera.screenPointToRay({ pixel.x, pixel.y }, screen);
        glm::vec3 toTarget = target - ray.origin;
        // Taking away the part of toTarget that runs along the ray leaves the perpendicular
        // distance between ray and target. This needs a ray direction of length 1, and it holds
        // for whatever origin the projection gives the ray.
        glm::vec3 miss = toTarget - ray.direction * glm::dot(toTarget, ray.direction);
        EXPECT_LT(glm::length(miss), 0.01f);
    }
}

}
