#pragma once

#include "engine/physics/Collider.h"

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <vector>

namespace Engine::Shapes {

// Whether two world shapes overlap (touching counts). Boxes are oriented boxes; prisms are
// upright polygons, convex or not, tested in the x-z plane and by height.
bool overlap(WorldShape const& a, WorldShape const& b);

// How far the centre of `body` may move, turned any way, and still lie clearly inside the box
// `zone` (a hull well inside the area limits); 0 or less when it is not clearly inside, or when
// either shape is not a box or a sphere. While it has moved less, overlap(zone, body) holds.
float insideSlack(WorldShape const& zone, WorldShape const& body);
// How far the centre of `body` may move, turned any way, and still lie clearly outside the prism
// `zone` in the plane (a ship passing a coast): the distance from its reach to the outline, less a
// margin far beyond what rounding can do to overlap() at sea-chart distances. 0 or less when it is
// not clearly outside, or when `zone` is not a prism or `body` is one. While it has moved less,
// overlap(zone, body) fails.
float outsideSlack(WorldShape const& zone, WorldShape const& body);
// The radius of a sphere round the shape's centre holding a box or a sphere (0 for a prism).
float reach(WorldShape const& shape);

// An axis-aligned box around the shape, grown a little beyond rounding: shapes whose loose
// bounds do not meet do not overlap.
Bounds looseBounds(WorldShape const& shape);

// The distance along `direction` (unit length) at which a sphere of `radius` swept from `origin`
// first touches the shape, within maxDistance; 0 when it touches at the start. Boxes are met as
// the box grown by the radius on every side, a little early at the corners; prisms by their
// bounding box grown the same way.
std::optional<float> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, WorldShape const& shape);

// Plane helpers in the x-z plane (x, z as the two coordinates).
bool pointInPolygon(glm::vec2 point, std::span<glm::vec2 const> polygon);
bool segmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d);
float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b);

}
