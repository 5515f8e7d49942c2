#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routines/Routine.h"

#include <glm/glm.hpp>
#include <vector>

namespace Simulation {

// A turning zone: it takes over a ship that reaches a limit and turns it, frame by frame, until
// its heading is within 10° of the way back, with its wake off meanwhile; a yacht found going
// astern at the end is put ahead (the panel lever at 0.7, 10 kn). The motion model keeps running
// during the turn; one object is turned at a time and triggers during a turn are ignored.
class BoundaryBehaviour : public Engine::Component, public Engine::TriggerReceiver {
public:
    void describe(Engine::Description& out) const override;

    // The point ships are turned toward (height set to 1 at each turn).
    glm::vec3 origin { 0.0f };

    Engine::Routine rotatePlayer(Engine::WeakRef<Engine::GameObject> object);
    // Starts turning an object (unless a turn is under way).
    void startTurning(Engine::GameObject& object);

    bool isBlocking() const { return blocking; }
    Engine::GameObject* turningObject() const { return blocking ? m_turning.get() : nullptr; }

    void onTriggerEnter(Engine::Collider&) override { }
    void onTriggerExit(Engine::Collider&) override { }

    static constexpr float kSettledDegrees = 10.0f;
    static constexpr float kAheadSliderValue = 0.7f;

protected:
    bool blocking { false };
    std::vector<Engine::WeakRef<Engine::TrailRenderer>> trails;
    float lookOffset { 0 };

private:
    Engine::WeakRef<Engine::GameObject> m_turning;
};

// The edge of the navigable area: a yacht that leaves it is turned to face its origin.
class NavigableAreaBehaviour final : public BoundaryBehaviour {
public:
    std::string typeName() const override { return "NavigableAreaBehaviour"; }
    void onTriggerExit(Engine::Collider& other) override;
};

// A land zone: any ship that enters it is turned to face away from its origin.
class TerrainBehaviour final : public BoundaryBehaviour {
public:
    std::string typeName() const override { return "TerrainBehaviour"; }
    void onTriggerEnter(Engine::Collider& other) override;

protected:
    void onStart() override { lookOffset += 180; }
};

}
