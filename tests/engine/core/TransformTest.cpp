/*
 * Checks that positions, turns and scales set on objects combine correctly down a chain of
 * parents. The first two tests cover a single object and one child. The third changes the links
 * above a lamp one after another and reads its world place each time, so a kept result that misses
 * a change would show. The last compares world matrices with glm products bit for bit in place of
 * a tolerance, so even a harmless-looking reordering of the arithmetic can make it fail.
 */
#include "EngineFixture.h"

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>

namespace {

class TransformTest : public EngineFixture {
};

TEST_F(TransformTest, EulerAnglesRoundTripOverTheWholeCompass)
{
    struct Case {
        glm::vec3 degrees;
    } cases[] = {
        { { 0, 0, 0 } },
        { { 0, 90, 0 } },
        { { 0, 180, 0 } },
        { { 0, 270, 0 } },
        { { 0, 359, 0 } },
        { { 10, 135, 0 } },
        { { 0, 225, 15 } },
        { { 350, 45, 5 } },
    };
    auto& hull = runtime.createObject("Hull");
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees.x << "," << c.degrees.y << "," << c.degrees.z);
        hull.transform().setLocalEulerAngles(c.degrees);
        glm::vec3 back = hull.transform().localEulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            // Measures the error round the circle: 359.995 read back for 0 differs by 359.995, but
            // the shorter way is 0.005, which passes.
            float diff = std::fmod(std::abs(back[axis] - c.degrees[axis]), 360.0f);
            EXPECT_LT(std::min(diff, 360.0f - diff), 0.01f) << "axis " << axis << " read " << back[axis];
        }
    }
}

TEST_F(TransformTest, YawTurnsForwardFromNorthTowardsEastAndChildrenFollow)
{
    auto& yacht = runtime.createObject("Yacht");
    yacht.transform().setLocalPosition({ 10, 0, 0 });
    yacht.transform().setLocalEulerAngles({ 0, 90, 0 });
    EXPECT_TRUE(glm::all(glm::epsilonEqual(yacht.transform().forward(), glm::vec3(1, 0, 0), 1e-5f)));
    auto& antenna = yacht.createChild("Antenna");
    antenna.transform().setLocalPosition({ 0, 6, 2 }); // 2 m ahead of the wheelhouse
    // A yaw of 90 turns the local offset (0, 6, 2) into (2, 6, 0), and the yacht's place adds 10
    // to x.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(antenna.transform().position(), glm::vec3(12, 6, 0), 1e-4f)));
    antenna.transform().setPosition({ 10, 6, 0 });
    // The world place less the yacht's leaves (0, 6, 0). This lies on the axis of the yaw, so
    // turning it back changes nothing.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(antenna.transform().localPosition(), glm::vec3(0, 6, 0), 1e-4f)));
    // The antenna has no turn of its own: the 90 degrees come from the yacht.
    EXPECT_NEAR(antenna.transform().eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(TransformTest, WorldPlacesFollowEveryChangeAboveThem)
{
    // A lamp on the mast of a yacht in a fleet: each change is made after the lamp's place was
    // read, and the lamp must be where a fresh walk up the chain puts it.
    auto& fleet = runtime.createObject("Fleet");
    auto& yacht = fleet.createChild("Yacht");
    auto& mast = yacht.createChild("Mast");
    auto& lamp = mast.createChild("Lamp");
    mast.transform().setLocalPosition({ 0, 10, 0 });
    lamp.transform().setLocalPosition({ 0, 2, 1 });
    auto& tug = runtime.createObject("Tug");
    tug.transform().setLocalPosition({ 0, 0, 100 });
    // The changes add up, so rows cannot be reordered or dropped without working out the later
    // ones again. The lamp starts at (0, 12, 1). Moving the fleet gives (5, 12, 1); turning the
    // yacht east swings the 1 from z to x, giving (6, 12, 0); doubling the fleet's scale doubles
    // the offset (1, 12, 0) from the fleet's place, giving (7, 24, 0).
    struct Case {
        char const* change;
        std::function<void()> apply;
        // Expected world place. For the move to the tug it shows that setParent keeps the local
        // values: the mast stays 10 up with its own turn of 90, now counted from the tug at z =
        // 100, and the fleet's scale no longer applies, hence (1, 12, 100).
        glm::vec3 lamp;
        float heading;
    } cases[] = {
        { "fleet moved", [&] { fleet.transform().setLocalPosition({ 5, 0, 0 }); }, { 5, 12, 1 }, 0 },
        { "yacht turned east", [&] { yacht.transform().setEulerAngles({ 0, 90, 0 }); }, { 6, 12, 0 }, 90 },
        { "fleet scaled", [&] { fleet.transform().setLocalScale({ 2, 2, 2 }); }, { 7, 24, 0 }, 90 },
        { "mast rotated on itself", [&] { mast.transform().rotate({ 0, 90, 0 }); }, { 5, 24, -2 }, 180 },
        { "yacht placed in world terms", [&] { yacht.transform().setPosition({ 15, 0, 0 }); }, { 15, 24, -2 }, 180 },
        { "mast moved to the tug", [&] { mast.setParent(&tug); }, { 1, 12, 100 }, 90 },
        { "tug moved", [&] { tug.transform().translate({ 0, 0, 10 }); }, { 1, 12, 110 }, 90 },
        { "tug turned south", [&] { tug.transform().setLocalEulerAngles({ 0, 180, 0 }); }, { -1, 12, 110 }, 270 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.change);
        (void)lamp.transform().position();
        (void)lamp.transform().rotation();
        c.apply();
        // remainder gives the difference nearest to zero, so 359.9999 and 0 count as close.
        EXPECT_NEAR(std::remainder(lamp.transform().eulerAngles().y - c.heading, 360.0f), 0, 1e-3f);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(lamp.transform().position(), c.lamp, 1e-4f))) << lamp.transform().position().x << " "
                                                                                             << lamp.transform().position().y << " "
                                                                                             << lamp.transform().position().z;
    }
}

TEST_F(TransformTest, WorldMatricesAreExactlyTheProductsOfEachPlaceTurnAndScale)
{
    // A hull on a tilted, stretched carrier under a moving fleet: the world matrix of each link
    // must hold the very values of translation x rotation x scale multiplied out, times the
    // parent's, since the ships' tracks and the zones they touch are worked from them.
    auto& fleet = runtime.createObject("Fleet");
    auto& carrier = fleet.createChild("Carrier");
    auto& hull = carrier.createChild("Hull");
    struct Case {
        char const* name;
        glm::vec3 position;
        glm::vec3 degrees;
        glm::vec3 scale;
    } cases[] = {
        { "at rest", { 0, 0, 0 }, { 0, 0, 0 }, { 1, 1, 1 } },
        { "far out, turned and stretched", { -3180.25f, 0.5f, 1207.125f }, { 3.5f, 241.0f, -7.25f }, { 2.0f, 0.75f, 11.0f } },
        { "negative scale and a roll", { 12.0f, -0.3f, -0.0f }, { -20.0f, 33.0f, 170.0f }, { -1.0f, 3.0f, 0.1f } },
        { "a tenth of a degree off north", { 0.001f, 1e-6f, 40000.0f }, { 0.0f, 0.1f, 0.0f }, { 1.0f, 1.0f, 1.0f } },
    };
    // Scale acts first, then the turn, then the shift, as glm multiplies column vectors from the
    // right. The values are read back from the transform, so rounding in the conversion from
    // degrees is the same on both sides of the comparison.
    auto product = [](Engine::Transform const& t) {
        return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
    };
    // Every case is used for the fleet with every case for the hull, 16 pairs in all.
    for (auto const& fleetCase : cases)
        for (auto const& hullCase : cases) {
            SCOPED_TRACE(testing::Message() << "fleet " << fleetCase.name << ", hull " << hullCase.name);
            fleet.transform().setLocalPosition(fleetCase.position);
            fleet.transform().setLocalEulerAngles(fleetCase.degrees);
            fleet.transform().setLocalScale(fleetCase.scale);
            carrier.transform().setLocalPosition(hullCase.position * 0.5f);
            // The sum may pass a full circle: the second case with itself gives a yaw of 482
            // degrees, which is set as it stands.
            carrier.transform().setLocalEulerAngles(fleetCase.degrees + hullCase.degrees);
            carrier.transform().setLocalScale(hullCase.scale);
            hull.transform().setLocalPosition(hullCase.position);
            hull.transform().setLocalEulerAngles(hullCase.degrees);
            hull.transform().setLocalScale(fleetCase.scale * hullCase.scale);
            // Grouped from the top of the chain down, (fleet x carrier) x hull. Float products
            // depend on the grouping, so another one could differ in the last bits and fail the
            // exact comparison.
            glm::mat4 const expected = product(fleet.transform()) * product(carrier.transform()) * product(hull.transform());
            glm::mat4 const world = hull.transform().localToWorld();
            // No tolerance is given; only a zero of the other sign would pass as equal.
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r)
                    EXPECT_EQ(world[c][r], expected[c][r]) << "column " << c << " row " << r;
            // The middle link is held to the same rule, so an error there is not blamed on the
            // hull alone.
            EXPECT_EQ(carrier.transform().localToWorld(), product(fleet.transform()) * product(carrier.transform()));
        }
}

}
