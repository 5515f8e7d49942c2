#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine::Rotation {

// The sea scene's conventions: y is up, +z is north and +x east; a heading (yaw, the y Euler
// angle) turns clockwise seen from above, so 0 faces north, 90 east, 180 south and 270 west.

// The rotation whose forward (+z) runs along `forward` and whose up leans to `up`. A zero
// forward gives no rotation (the identity): callers that may ask for one keep their heading.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));
// The angle between two rotations, degrees in [0, 180].
float angle(glm::quat a, glm::quat b);
// `from` turned toward `to` by at most maxDegrees (reaching it when closer).
glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees);
// Spherical interpolation with t clamped to 0..1.
glm::quat slerp(glm::quat from, glm::quat to, float t);
// A direction turned toward another by at most maxRadians, its length moving by at most
// maxLengthDelta; a zero vector on either side moves straight (no turn).
glm::vec3 rotateTowards(glm::vec3 current, glm::vec3 target, float maxRadians, float maxLengthDelta);
// The compass heading of a direction's horizontal part, degrees in [0, 360); 0 for a vertical one.
float headingOf(glm::vec3 direction);
// The horizontal unit direction of a compass heading.
glm::vec3 directionOfHeading(float degrees);

}
