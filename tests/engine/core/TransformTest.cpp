#include "EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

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
    EXPECT_TRUE(glm::all(glm::epsilonEqual(antenna.transform().position(), glm::vec3(12, 6, 0), 1e-4f)));
    antenna.transform().setPosition({ 10, 6, 0 });
    EXPECT_TRUE(glm::all(glm::epsilonEqual(antenna.transform().localPosition(), glm::vec3(0, 6, 0), 1e-4f)));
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
    struct Case {
        char const* change;
        std::function<void()> apply;
        glm::vec3 lamp;
    } cases[] = {
        { "fleet moved", [&] { fleet.transform().setLocalPosition({ 5, 0, 0 }); }, { 5, 12, 1 } },
        { "yacht turned east", [&] { yacht.transform().setEulerAngles({ 0, 90, 0 }); }, { 6, 12, 0 } },
        { "fleet scaled", [&] { fleet.transform().setLocalScale({ 2, 2, 2 }); }, { 7, 24, 0 } },
        { "mast rotated on itself", [&] { mast.transform().rotate({ 0, 90, 0 }); }, { 5, 24, -2 } },
        { "yacht placed in world terms", [&] { yacht.transform().setPosition({ 15, 0, 0 }); }, { 15, 24, -2 } },
        { "mast moved to the tug", [&] { mast.setParent(&tug); }, { 1, 12, 100 } },
        { "tug moved", [&] { tug.transform().translate({ 0, 0, 10 }); }, { 1, 12, 110 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.change);
        (void)lamp.transform().position();
        c.apply();
        EXPECT_TRUE(glm::all(glm::epsilonEqual(lamp.transform().position(), c.lamp, 1e-4f))) << lamp.transform().position().x << " "
                                                                                             << lamp.transform().position().y << " "
                                                                                             << lamp.transform().position().z;
    }
}

}
