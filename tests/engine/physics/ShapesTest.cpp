#include "engine/physics/Shapes.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::WorldShape;

WorldShape box(glm::vec3 center, glm::vec3 size, glm::vec3 degrees = glm::vec3(0.0f))
{
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = center;
    glm::quat turn = Engine::Transform::fromEuler(degrees);
    for (int i = 0; i < 3; ++i) {
        glm::vec3 axis(0.0f);
        axis[i] = size[i] * 0.5f;
        s.halfAxes[i] = turn * axis;
    }
    return s;
}

WorldShape sphere(glm::vec3 center, float radius)
{
    WorldShape s;
    s.kind = WorldShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

WorldShape prism(std::vector<glm::vec2> outline, float bottom, float top)
{
    WorldShape s;
    s.kind = WorldShape::Kind::Prism;
    s.outline = std::move(outline);
    s.bottom = bottom;
    s.top = top;
    return s;
}

// Every pair the exact test accepts must pass the bounds first, or the trigger pass would miss it.
// The table holds shapes that touch exactly (face to face, corner to face, sphere to face), shapes
// far out on the chart where rounding is coarse, turned and tilted boxes, and a concave coast.
TEST(Shapes, LooseBoundsNeverTurnAwayAPairThatOverlaps)
{
    struct Named {
        char const* name;
        WorldShape shape;
    } shapes[] = {
        { "unit box", box({ 0, 0, 0 }, { 1, 1, 1 }) },
        { "box face to face", box({ 1, 0, 0 }, { 1, 1, 1 }) },
        { "box turned 45 degrees, corner on a face", box({ -0.5f - 0.70710678f, 0, 0 }, { 1, 1, 1 }, { 0, 45, 0 }) },
        { "sphere on the top face", sphere({ 0, 1, 0 }, 0.5f) },
        { "sphere far away", sphere({ 40, 0, 0 }, 1) },
        { "hull far out", box({ 6999.5f, 0, 2119.5f }, { 6.5f, 6, 24 }, { 0, 30, 0 }) },
        { "tilted hull far out", box({ 6995, 3, 2125 }, { 6.5f, 6, 24 }, { 5, 200, 3 }) },
        { "coast with a bay", prism({ { 7000, 2120 }, { 7100, 2120 }, { 7100, 2300 }, { 7040, 2300 }, { 7040, 2200 }, { 7000, 2200 } }, -20, 300) },
        { "coast edge on the origin", prism({ { 0.5f, -5 }, { 10, -5 }, { 10, 5 }, { 0.5f, 5 } }, -0.5f, 0.5f) },
        { "flat area under the box", prism({ { -5, -5 }, { 5, -5 }, { 5, 5 }, { -5, 5 } }, -3, -0.5f) },
    };
    int overlapping = 0;
    for (auto const& a : shapes)
        for (auto const& b : shapes) {
            if (!Engine::Shapes::overlap(a.shape, b.shape))
                continue;
            ++overlapping;
            SCOPED_TRACE(std::string(a.name) + " / " + b.name);
            EXPECT_TRUE(Engine::Shapes::looseBounds(a.shape).intersects(Engine::Shapes::looseBounds(b.shape)));
        }
    EXPECT_GT(overlapping, static_cast<int>(std::size(shapes))) << "the table has touching pairs, not only each shape with itself";

    // A small hull swept past each shape in steps of a centimetre, through touching and clear of it.
    for (auto const& target : shapes) {
        SCOPED_TRACE(target.name);
        Engine::Bounds around = Engine::Shapes::looseBounds(target.shape);
        for (int i = -300; i <= 300; ++i) {
            glm::vec3 at(around.max.x + 1.0f + static_cast<float>(i) * 0.01f, around.center().y, around.center().z);
            WorldShape probe = box(at, { 2, 2, 2 }, { 0, 17, 0 });
            if (Engine::Shapes::overlap(target.shape, probe)) {
                EXPECT_TRUE(around.intersects(Engine::Shapes::looseBounds(probe))) << "probe at x " << at.x;
            }
        }
    }
}

// A hull sailed out through the side of an area's box, both turned: wholly inside it is in the
// area, wholly clear of the side it is not, whichever shortcut the test takes.
TEST(Shapes, AHullLeavesAnAreaBoxWhenItIsClearOfItsSide)
{
    for (float areaYaw : { 0.0f, 30.0f }) {
        for (float hullYaw : { 0.0f, 45.0f, 100.0f }) {
            SCOPED_TRACE(testing::Message() << "area turned " << areaYaw << ", hull turned " << hullYaw);
            WorldShape area = box({ 300, 0, -200 }, { 12000, 400, 8600 }, { 0, areaYaw, 0 });
            glm::vec3 east = glm::normalize(area.halfAxes[0]);
            glm::vec3 north = glm::normalize(area.halfAxes[2]);
            for (int i = -400; i <= 400; ++i) {
                // Distance of the hull's centre from the eastern side, in decimetres; the hull is
                // also set well off the area's middle line.
                float off = static_cast<float>(i) * 0.1f;
                WorldShape hull = box(area.center + east * (6000.0f + off) + north * 3000.0f, { 6.5f, 6, 24 }, { 0, hullYaw, 0 });
                float reach = 0;
                for (glm::vec3 h : hull.halfAxes)
                    reach += std::abs(glm::dot(h, east));
                bool inArea = Engine::Shapes::overlap(area, hull);
                if (off + reach < -0.01f) {
                    EXPECT_TRUE(inArea) << "inside, " << off << " m from the side";
                }
                if (off - reach > 0.01f) {
                    EXPECT_FALSE(inArea) << "clear, " << off << " m from the side";
                }
                EXPECT_EQ(Engine::Shapes::overlap(hull, area), inArea) << off << " m from the side, tested the other way round";
            }
        }
    }
}

}

// A hull against a coast of many corners, far out on the chart where rounding is coarse: the
// coast's corners and edges clear of the hull are passed over, and what is left decides as the
// whole test would, touching included.
TEST(Shapes, AHullMeetsACoastByItsNearestEdgesOnly)
{
    // A coast with a bay open to the south, 5 km east and 3 km north of the origin.
    glm::vec2 const o(5000, 3000);
    std::vector<glm::vec2> coast;
    for (glm::vec2 p : std::vector<glm::vec2> { { -300, -100 }, { -100, -100 }, { -100, 200 }, { 100, 200 }, { 100, -100 }, { 300, -100 }, { 300, 400 }, { -300, 400 } })
        coast.push_back(o + p);
    WorldShape const land = prism(coast, -20, 300);
    struct Case {
        char const* name;
        WorldShape hull;
        bool meets;
    } const cases[] = {
        { "in the mouth of the bay, clear of both arms", box({ o.x, 0, o.y }, { 6, 4, 20 }), false },
        { "side flush on the western arm's inner face", box({ o.x - 97, 0, o.y }, { 6, 4, 20 }), true },
        { "a hair clear of the western arm's inner face", box({ o.x - 96.9f, 0, o.y }, { 6, 4, 20 }), false },
        { "lying across the head of the bay", box({ o.x, 0, o.y + 198 }, { 6, 4, 20 }, { 0, 90, 0 }), true },
        { "corner on a corner of the coast", box({ o.x - 103, 0, o.y - 110 }, { 6, 4, 20 }), true },
        { "crossing the arm, no corner of either inside the other", box({ o.x - 100, 0, o.y + 50 }, { 40, 4, 2 }), true },
        { "wholly ashore", box({ o.x, 0, o.y + 300 }, { 6, 4, 20 }), true },
        { "far out at sea", box({ o.x - 2000, 0, o.y - 2000 }, { 6, 4, 20 }), false },
        { "under the coast's bottom", box({ o.x, -40, o.y + 300 }, { 6, 4, 20 }), false },
        { "a long tanker whose ends lie clear of a narrow arm it crosses", box({ o.x + 200, 0, o.y - 100 }, { 600, 4, 2 }, { 0, 0, 0 }), true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Engine::Shapes::overlap(land, c.hull), c.meets);
        EXPECT_EQ(Engine::Shapes::overlap(c.hull, land), c.meets);
    }
}
