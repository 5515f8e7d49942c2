#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/PhysicsWorld.h"
#include "world/gps/GPSCameraController.h"

#include <map>
#include <string>

namespace Engine {
class AudioSource;
class Transform;
}

namespace Simulation {

class LeverController;
class ShipWheelController;
class TrailsControllerPlayer;

// The own yacht's motion model. The lever's level sets the target speed (25 kn ahead at full
// lever, 6 kn astern at full back) and the wheel's the target steer (±25); every physics step the
// speed eases toward its target by 0.1 kn and the steer by 0.15, the hull moves ahead by the
// speed and turns by steer × speed / 25 degrees a second (25°/s at full wheel and top speed),
// the wake, the plotter icon and the engine's pitch follow, and the speed band picks the wake's
// shape. Touching another ship or a container stops the yacht dead; moving clear resumes the
// lever and wheel settings of before unless they were changed meanwhile.
class Navigation final : public Engine::Component, public Engine::TriggerReceiver {
public:
    enum class Velocity {
        Reverse = 0,
        Stopped = 1,
        Slow = 2,
        Fast = 3,
        Top = 4,
    };
    static char const* velocityName(Velocity v);

    std::string typeName() const override { return "Navigation"; }
    void describe(Engine::Description& out) const override;
    Engine::FixedStepPhase fixedStepPhase() const override { return Engine::FixedStepPhase::Motion; }

    Engine::WeakRef<Engine::AudioSource> yachtAudio;
    float yachtAudioMinPitch { 0.4f };
    float yachtAudioMaxPitch { 1.2f };
    Engine::WeakRef<LeverController> lever;
    Engine::WeakRef<ShipWheelController> wheel;
    Engine::WeakRef<Engine::GameObject> gpsIcon;
    Engine::WeakRef<Engine::GameObject> waterTrailsParent;
    float topForwardSpeed { 25 };
    float topReverseSpeed { 6 };
    float targetSpeed { 0 };
    float currentSpeed { 0 };
    float acceleration { 0.1f };
    float targetSteer { 0 };
    float currentSteer { 0 };
    float steerFactor { 0.15f };
    float topSteer { 25 };

    // The controls' hooks: a level from -1 to 1.
    void ChangeSpeed(float level);
    void ChangeSteer(float level);
    // Picks the speed band of a speed (knots) and applies its wake when it changes.
    void setSpeed(float speed);
    void setTrailsStatus(bool status);
    // Lever to stop and wheel to centre, then speed and steer 0.
    void resetNavigation();
    static float Lerp(float from, float to, float value);

    Velocity currentVelocity() const { return m_currentVelocity; }
    // Knots per band, built when the scene starts.
    std::map<Velocity, float> const& dicSpeeds() const { return m_dicSpeeds; }

    // The scene origin used to read the yacht's place as latitude and longitude (degrees).
    void setSceneOrigin(double latitude, double longitude);

    void onTriggerEnter(Engine::Collider& other) override;
    void onTriggerExit(Engine::Collider& other) override;

    static constexpr float kKnotsToMetresPerSecond = 0.514444f;

    // Puts the yacht's chart icon over the hull (the chart camera does as the chart comes on).
    void placeGpsIcon();

protected:
    void onStart() override;
    void onFixedUpdate() override;

private:
    void buildSpeedTable();

    Engine::Transform* m_transform { nullptr };
    std::map<Velocity, float> m_dicSpeeds;
    Velocity m_currentVelocity { Velocity::Reverse };
    Engine::WeakRef<TrailsControllerPlayer> m_trails;
    float m_savedTargetSpeed { 0 };
    float m_savedTargetSteer { 0 };
    double m_originLatitude { 15 };
    double m_originLongitude { -75 };
    bool m_iconWarned { false };
    ChartShown m_chartShown;
};

// A speed eased one step toward its target: `step` toward it, snapping onto it once closer than
// `window` (strictly); a speed at its target steps up (so it may alternate with target + step).
float easeToward(float current, float target, float step, float window);

// Places a plotter icon over a hull: (hull x, icon's own height, hull z), turned to Euler(90,
// hull yaw, 0). An icon whose parent is scaled to nothing cannot be placed and stays where it is;
// the function then returns false.
bool placeChartIcon(Engine::GameObject& icon, Engine::Transform const& hull);

}
