#pragma once

#include "engine/physics/Collider.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Engine::Shapes {

// Whether two world shapes overlap (touching counts). Boxes are oriented boxes; prisms are
// upright polygons, convex or not, tested in the x-z plane and by height.
bool overlap(WorldShape const& a, WorldShape const& b);

// An axis-aligned box around the shape, grown a little beyond rounding: shapes whose loose
// bounds do not meet do not overlap.
Bounds looseBounds(WorldShape const& shape);

// The distance along `direction` (unit length) at which a sphere of `radius` swept from `origin`
// first touches the shape, within maxDistance; 0 when it touches at the start. Boxes are met as
// the box grown by the radius on every side, a little early at the corners; prisms by their
// bounding box grown the same way.
std::optional<float> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, WorldShape const& shape);

// Plane helpers in the x-z plane (x, z as the two coordinates).
bool pointInPolygon(glm::vec2 point, std::vector<glm::vec2> const& polygon);
bool segmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d);
float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b);

}
