/*
 * Checks that headings, direction vectors and quaternions agree on one convention: north is +z,
 * east is +x, and degrees grow clockwise seen from above. The first test takes each compass point
 * through the conversions in both directions. The second limits turns and passes zero vectors,
 * which must leave things as they are and not bring in NaN. Quaternion turns are limited in
 * degrees, vector turns in radians.
 */
#include "EngineFixture.h"

#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"

#include <glm/gtc/epsilon.hpp>

namespace {

namespace R = Engine::Rotation;

bool near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST(Rotation, CompassPointsHeadingsAndDirectionsAgree)
{
    struct Case {
        char const* point;
        float heading;
        glm::vec3 direction;
    } cases[] = {
        { "north", 0, { 0, 0, 1 } },
        { "east", 90, { 1, 0, 0 } },
        { "south", 180, { 0, 0, -1 } },
        { "west", 270, { -1, 0, 0 } },
        { "north-east", 45, { 0.70710678f, 0, 0.70710678f } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.point);
        glm::quat yaw = Engine::Transform::fromEuler({ 0, c.heading, 0 });
        EXPECT_TRUE(near(yaw * glm::vec3(0, 0, 1), c.direction)) << "forward of heading " << c.heading;
        EXPECT_NEAR(R::headingOf(c.direction), c.heading, 1e-3f);
        EXPECT_TRUE(near(R::directionOfHeading(c.heading), c.direction));
        // The length of 7 must make no difference to the rotation.
        glm::quat look = R::lookRotation(c.direction * 7.0f);
        EXPECT_NEAR(Engine::Transform::toEuler(look).y, c.heading, 1e-3f);
        EXPECT_LT(R::angle(look, yaw), 1e-2f);
        // Turning to starboard about the hull's own up axis raises the heading: clockwise from above.
        glm::quat starboard = yaw * Engine::Transform::fromEuler({ 0, 10, 0 });
        float h = Engine::Transform::toEuler(starboard).y;
        // Adding 360 keeps the value positive before fmod. For west, 280 - 270 + 360 is 370, which
        // leaves 10.
        EXPECT_NEAR(std::fmod(h - c.heading + 360.0f, 360.0f), 10.0f, 1e-3f);
    }
}

TEST(Rotation, TurningIsLimitedAndAZeroDirectionChangesNothing)
{
    glm::quat north = R::lookRotation({ 0, 0, 1 });
    glm::quat east = R::lookRotation({ 1, 0, 0 });
    glm::quat step = R::rotateTowards(north, east, 5.0f);
    EXPECT_NEAR(Engine::Transform::toEuler(step).y, 5.0f, 1e-3f);
    EXPECT_LT(R::angle(R::rotateTowards(north, east, 120.0f), east), 1e-3f) << "reaches the target when closer";

    glm::quat none = R::lookRotation({ 0, 0, 0 });
    EXPECT_FALSE(glm::any(glm::isnan(glm::vec4(none.x, none.y, none.z, none.w))));
    // glm takes w first, so this is the identity, the rotation that faces north.
    EXPECT_LT(R::angle(none, glm::quat(1, 0, 0, 0)), 1e-4f);
    glm::vec3 ahead = R::rotateTowards(glm::vec3(0, 0, 1), glm::vec3(0.0f), 1.0f, 0.0f);
    EXPECT_TRUE(near(ahead, { 0, 0, 1 })) << "no wanted direction keeps the bow where it is";

    // A direction turned by at most one radian, its length kept.
    glm::vec3 turned = R::rotateTowards(glm::vec3(0, 0, 1), glm::vec3(0, 0, -40), 1.0f, 0.0f);
    // The target lies straight behind, where the two vectors alone fix no axis to turn about, and
    // it is 40 long.
    EXPECT_NEAR(glm::length(turned), 1.0f, 1e-4f);
    EXPECT_NEAR(std::acos(glm::dot(turned, glm::vec3(0, 0, 1))), 1.0f, 1e-3f);
}

}
