#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <vector>

// A route of the other ships: the scene objects whose positions are its waypoints, in order.
class Route final : public Engine::Component {
public:
    std::string typeName() const override { return "Route"; }
    void describe(Engine::Description& out) const override;

    std::vector<Engine::WeakRef<Engine::GameObject>> waypoints;
};
