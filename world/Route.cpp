/*
 * Reports the length of the waypoint list, counting empty references too.
 */
#include "world/Route.h"

void Route::describe(Engine::Description& out) const { out.emplace_back("waypoints", std::to_string(waypoints.size())); }
