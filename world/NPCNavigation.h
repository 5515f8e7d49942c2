#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routines/Routine.h"
#include "world/gps/GPSCameraController.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <vector>

namespace Engine {
class AudioSource;
}

namespace Simulation {

class TrailsController;

// Another ship sailing by itself: it asks the scene controller for a route, joins it at the
// waypoint nearest to it, steers for each waypoint in turn at a fixed rate (speed × 0.25 degrees a
// second) and asks for a new route at the end. When something comes into its trigger zone with an
// obstacle ahead it backs off astern for 6 s, then takes a new route at 20 kn.
class NPCNavigation : public Engine::Component, public Engine::TriggerReceiver {
public:
    // Gives the scene object carrying the next route (none when there is none).
    using DLGGetNewRoute = std::function<Engine::GameObject*()>;

    std::string typeName() const override { return "NPCNavigation"; }
    void describe(Engine::Description& out) const override;
    Engine::FixedStepPhase fixedStepPhase() const override { return Engine::FixedStepPhase::Motion; }

    Engine::WeakRef<Engine::AudioSource> yachtAudio;
    float yachtAudioMaxPitch { 0.96f };
    float yachtAudioMinPitch { 0.4f };
    Engine::WeakRef<Engine::GameObject> gpsIcon;
    DLGGetNewRoute onGetNewRoute;
    float speed { 20 };

    // Takes the route the hook gives and heads for its waypoint nearest to the ship.
    void findNextRoute();
    int findIndexOfClosest();
    // Whether anything lies within 50 m ahead (a 2.5 m sphere swept along the bow).
    bool checkObstacles();
    Engine::Routine backAndRouteChange();
    static float Lerp(float from, float to, float value);

    // Puts the ship's chart icon over the hull (the chart camera does as the chart comes on).
    void placeGpsIcon();

    Engine::GameObject* currentWaypoint() const { return nextWaypoint.get(); }
    int waypointIndex() const { return waypointidx; }
    float turnStep() const { return m_turnStep; }
    bool backingOff() const;

    void onTriggerEnter(Engine::Collider& other) override;
    void onTriggerExit(Engine::Collider&) override { }

    static constexpr float kDefaultSpeed = 20;

protected:
    void onStart() override;
    void onFixedUpdate() override;

    Engine::WeakRef<Engine::GameObject> nextWaypoint;
    std::vector<Engine::WeakRef<Engine::GameObject>> waypoints;
    int waypointidx { 0 };

private:
    // Turns toward `wanted` (from the ship to its waypoint, in world terms) at the turn rate.
    void steerFor(glm::vec3 wanted, float dt);
    // The same turn for a level ship (every ship once it sails): its heading moves toward the
    // bearing of `wanted` (horizontal, `length` long) by at most `degrees`, the short way round,
    // without angle functions. Turned: `rotation` is the new one. Held: the ship is on the
    // bearing already. General, leaving `rotation` as it was: a tilted ship, a bearing within a
    // degree of dead astern, or a step outside 0.001..45 degrees, for the general turn.
    enum class LevelTurn {
        General,
        Turned,
        Held,
    };
    LevelTurn turnLevel(glm::quat& rotation, glm::vec3 wanted, float length, float degrees);
    void warnOnce(std::string const& why);

    Engine::WeakRef<TrailsController> m_trails;
    Engine::WeakRef<Engine::GameObject> m_route;
    float m_turnStep { 5 };
    // The last step's turn (degrees) with sin(step) and the cosine and sine of half of it.
    struct LevelStep {
        float degrees { -1 }, sine { 0 }, cosHalf { 1 }, sinHalf { 0 };
    } m_levelStep;
    bool m_warned { false };
    ChartShown m_chartShown;
};

}
