/*
 * Turns directions, rotations and compass headings into one another with stateless functions over
 * glm types. The two rotateTowards functions move by at most a limit the caller gives: the
 * quaternion one measures with angle and turns through slerp, the vector one finds its own axis
 * and changes length separately. Vector lengths are tested against one small threshold before
 * dividing.
 */
#include "engine/core/Rotation.h"

#include <algorithm>
#include <cmath>

namespace Engine::Rotation {

namespace {
    constexpr float kTiny = 1e-6f;
}

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up)
{
    float len = glm::length(forward);
    // Written as a negated test so that a NaN length also gives the identity.
    if (!(len > kTiny))
        return glm::quat(1, 0, 0, 0);
    glm::vec3 z = forward / len;
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) < kTiny) {
        // Looking straight along `up`: any right will do; keep east-west for a level up.
        x = glm::cross(glm::vec3(0, 0, 1), z);
        if (glm::length(x) < kTiny)
            x = glm::vec3(1, 0, 0);
    }
    x = glm::normalize(x);
    glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float angle(glm::quat a, glm::quat b)
{
    // q and -q are the same rotation, hence the abs. The dot is the cosine of half the angle: for
    // 90 degrees apart it is 0.707, acos gives 45, doubled 90.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

glm::quat slerp(glm::quat from, glm::quat to, float t) { return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f))); }

glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees)
{
    float total = angle(from, to);
    if (total <= maxDegrees || total < 1e-4f)
        return glm::normalize(to);
    if (glm::dot(from, to) < 0)
        to = -to; // the short way round
    return slerp(from, to, maxDegrees / total);
}

glm::vec3 rotateTowards(glm::vec3 current, glm::vec3 target, float maxRadians, float maxLengthDelta)
{
    float a = glm::length(current), b = glm::length(target);
    if (a < kTiny || b < kTiny) {
        glm::vec3 d = target - current;
        float l = glm::length(d);
        return l <= maxLengthDelta || l < kTiny ? target : current + d / l * maxLengthDelta;
    }
    glm::vec3 u = current / a, v = target / b;
    float between = std::acos(std::clamp(glm::dot(u, v), -1.0f, 1.0f));
    float length = a + std::clamp(b - a, -maxLengthDelta, maxLengthDelta);
    if (between <= maxRadians)
        return v * length;
    glm::vec3 axis = glm::cross(u, v);
    // Opposite vectors have no usable cross product, so any axis square to u serves; y is avoided
    // when u is nearly vertical.
    if (glm::length(axis) < kTiny)
        axis = std::abs(u.y) < 0.99f ? glm::cross(u, glm::vec3(0, 1, 0)) : glm::cross(u, glm::vec3(1, 0, 0));
    glm::vec3 turned = glm::angleAxis(maxRadians, glm::normalize(axis)) * u;
    return glm::normalize(turned) * length;
}

float headingOf(glm::vec3 direction)
{
    if (std::abs(direction.x) < kTiny && std::abs(direction.z) < kTiny)
        return 0.0f;
    // x comes first so that 0 is +z: (-1, 0, 0) gives -90, which wraps to 270.
    float h = glm::degrees(std::atan2(direction.x, direction.z));
    return h < 0 ? h + 360.0f : (h >= 360.0f ? h - 360.0f : h);
}

glm::vec3 directionOfHeading(float degrees)
{
    float r = glm::radians(degrees);
    return { std::sin(r), 0.0f, std::cos(r) };
}

}
