#include "EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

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

}
