/*
 * Moves the yacht in fixed steps from the targets that the lever and wheel hooks set. Each step
 * eases speed and steer toward their targets, shifts and turns the hull, then updates the wake,
 * chart icon and engine pitch from the result. Trigger contacts work on the same targets: entering
 * stores and zeroes them, leaving puts them back. onStart has to run first, since it finds the
 * transform without which a step does nothing. The file also holds two free helpers, for easing a
 * value and for placing a chart icon.
 */
#include "world/Navigation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "radio/model/Position.h"
#include "world/BoundaryBehaviour.h"
#include "world/LeverController.h"
#include "world/ShipWheelController.h"
#include "world/TrailsController.h"

#include <cmath>
#include <cstdio>

namespace Simulation {

namespace {

    std::string number(double v, char const* format = "%g")
    {
        char text[48];
        std::snprintf(text, sizeof text, format, v);
        return text;
    }

}

char const* Navigation::velocityName(Velocity v)
{
    switch (v) {
    case Velocity::Reverse:
        return "Reverse";
    case Velocity::Stopped:
        return "Stopped";
    case Velocity::Slow:
        return "Slow";
    case Velocity::Fast:
        return "Fast";
    case Velocity::Top:
        break;
    }
    return "Top";
}

// The step is a fixed amount per call and not scaled by time: with a step of 0.1, going from 0 to
// 25 takes about 250 calls.
float easeToward(float current, float target, float step, float window)
{
    if (target < current)
        current -= step;
    else
        current += step;
    // This also catches a small overshoot: from 9.95 toward 10 with step and window 0.1, the value
    // goes to 10.05 and lands on 10.
    if (std::abs(current - target) < window)
        current = target;
    return current;
}

bool placeChartIcon(Engine::GameObject& icon, Engine::Transform const& hull)
{
    // Placing in world terms goes through the inverse of the parent's matrix, which a parent
    // scaled to nothing does not have.
    if (Engine::GameObject* parent = icon.parent()) {
        glm::mat4 m = parent->transform().localToWorld();
        // The determinant is the volume scale, so a parent scaled evenly by 0.00001 gives 1e-15
        // and is refused, while 0.001 gives 1e-9 and passes. Writing the test as a negated
        // "greater than" refuses a NaN as well.
        if (!(std::abs(glm::determinant(glm::mat3(m))) > 1e-12f))
            return false;
    }
    glm::vec3 p = hull.position();
    auto& t = icon.transform();
    t.setPosition({ p.x, t.position().y, p.z });
    // Only the hull's yaw is taken over, so its pitch and roll do not tilt the icon.
    t.setEulerAngles({ 90.0f, hull.eulerAngles().y, 0.0f });
    return true;
}

// A value outside 0 to 1 gives the nearer end, so the result does not overshoot.
float Navigation::Lerp(float from, float to, float value)
{
    if (value < 0)
        return from;
    if (value > 1)
        return to;
    return from + (to - from) * value;
}

// The origin serves only the latitude and longitude in describe; it does not move the yacht.
void Navigation::setSceneOrigin(double latitude, double longitude)
{
    m_originLatitude = latitude;
    m_originLongitude = longitude;
}

void Navigation::buildSpeedTable()
{
    // Worked out in double precision: 0.6f × 25 in single precision comes out a hair above 15,
    // which would put 15 kn in the Fast band instead of Top.
    auto share = [&](double s) { return static_cast<float>(s * static_cast<double>(topForwardSpeed)); };
    // With the default top speeds the limits are -6, 1.25, 7.5, 15 and 25 kn. They are copies, so
    // changing a top speed later leaves the bands alone until the table is built again.
    m_dicSpeeds = {
        { Velocity::Reverse, -topReverseSpeed },
        { Velocity::Stopped, share(0.05) },
        { Velocity::Slow, share(0.3) },
        { Velocity::Fast, share(0.6) },
        { Velocity::Top, topForwardSpeed },
    };
}

void Navigation::onStart()
{
    m_transform = &gameObject().transform();
    if (auto* trails = getComponent<TrailsControllerPlayer>())
        m_trails = trails->refAs<TrailsControllerPlayer>();
    // The hooks hold a plain pointer to this component, so they must not be called after it is
    // gone.
    if (lever)
        lever->notifyDLG = [this](float level) { ChangeSpeed(level); };
    if (wheel)
        wheel->notifyDLG = [this](float level) { ChangeSteer(level); };
    buildSpeedTable();
}

void Navigation::ChangeSpeed(float level) { targetSpeed = level >= 0 ? level * topForwardSpeed : level * topReverseSpeed; }

void Navigation::ChangeSteer(float level) { targetSteer = topSteer * level; }

void Navigation::setSpeed(float speed)
{
    // Allows a call before onStart; otherwise the lookups below would insert zeros for the missing
    // bands.
    if (m_dicSpeeds.empty())
        buildSpeedTable();
    // The nearest whole knot, halves to the even neighbour.
    float w = std::nearbyint(speed);
    float reverse = m_dicSpeeds[Velocity::Reverse], stopped = m_dicSpeeds[Velocity::Stopped];
    float slow = m_dicSpeeds[Velocity::Slow], fast = m_dicSpeeds[Velocity::Fast], top = m_dicSpeeds[Velocity::Top];
    Velocity band;
    // With the default table the whole knots fall as -6 to -2 Reverse, -1 to 1 Stopped, 2 to 7
    // Slow, 8 to 14 Fast and 15 to 25 Top. A speed outside the table keeps the present band.
    if (w >= reverse && w < -stopped)
        band = Velocity::Reverse;
    else if (w >= -stopped && w < stopped)
        band = Velocity::Stopped;
    else if (w >= stopped && w < slow)
        band = Velocity::Slow;
    else if (w >= slow && w < fast)
        band = Velocity::Fast;
    else if (w >= fast && w <= top)
        band = Velocity::Top;
    else
        return;
    // The wake is touched only on a change, not every step. As the band starts as Reverse, the
    // first step at rest still applies the Stopped wake.
    if (band == m_currentVelocity)
        return;
    m_currentVelocity = band;
    if (m_trails)
        m_trails->setTrailsBehaviour(band);
}

void Navigation::setTrailsStatus(bool status)
{
    if (m_trails)
        m_trails->setTrailsStatus(status);
    else if (auto* trails = getComponent<TrailsController>())
        trails->setTrailsStatus(status);
}

void Navigation::resetNavigation()
{
    if (lever)
        lever->reset();
    if (wheel)
        wheel->reset();
    // Comes after the resets, so that any level they report through the hooks is overwritten.
    // Zeroing the current values too skips the easing.
    targetSteer = currentSteer = 0;
    targetSpeed = currentSpeed = 0;
}

void Navigation::onFixedUpdate()
{
    if (!m_transform)
        return;
    float dt = static_cast<float>(Engine::Time::fixedDeltaTime());

    currentSpeed = easeToward(currentSpeed, targetSpeed, acceleration, 0.1f);
    // Uses the heading from before this step's turn. At 20 kn the hull makes 10.3 m a second,
    // about 0.2 m in a step of 0.02 s.
    m_transform->translate(m_transform->forward() * (currentSpeed * kKnotsToMetresPerSecond * dt));
    setSpeed(currentSpeed);

    currentSteer = easeToward(currentSteer, targetSteer, steerFactor, 0.05f);
    // Astern the hull turns the other way, and slower: the rate scales with the forward top speed.
    m_transform->rotate({ 0.0f, currentSteer * (currentSpeed / 25.0f) * dt, 0.0f });

    // Full steer of 25 swings the wake by 10 degrees, even when the yacht lies still.
    if (Engine::GameObject* parent = waterTrailsParent.get())
        parent->transform().setLocalEulerAngles({ 0.0f, currentSteer / 25.0f * 10.0f, 0.0f });

    if (m_chartShown(*this))
        placeGpsIcon();

    if (Engine::AudioSource* audio = yachtAudio.get(); audio && audio->isActiveAndEnabled()) {
        // Each direction is measured against its own top speed. With the defaults, 6 kn astern
        // aims at 1.2 × 1 × 0.7 = 0.84, while 5 kn ahead gives 0.24 and is raised to the minimum
        // of 0.4.
        float ratio = currentSpeed / (currentSpeed >= 0 ? topForwardSpeed : topReverseSpeed);
        float targetPitch = yachtAudioMaxPitch * std::abs(ratio);
        if (currentSpeed < 0)
            targetPitch *= 0.7f;
        if (targetPitch < yachtAudioMinPitch)
            targetPitch = yachtAudioMinPitch;
        // Closes a share of the gap each step, 1% for a step of 0.02 s, so the pitch glides after
        // the speed.
        audio->pitch = Lerp(audio->pitch, targetPitch, dt * 0.5f);
    }
}

void Navigation::placeGpsIcon()
{
    Engine::GameObject* icon = gpsIcon.get();
    if (!icon)
        return;
    // The placing stands first in the condition so that it is tried on every call; the flag holds
    // back only the repeated warning.
    if (!placeChartIcon(*icon, gameObject().transform()) && !m_iconWarned) {
        m_iconWarned = true;
        Engine::Log::warning("Navigation on '" + gameObject().name() + "': the chart icon '" + icon->name()
            + "' sits under a parent scaled to nothing; it is left where it is");
    }
}

void Navigation::onTriggerEnter(Engine::Collider& other)
{
    if (!other.gameObject().compareTag("NPC") && !other.gameObject().compareTag("Container"))
        return;
    // The targets must be stored before they are cleared. The current values are cleared as well,
    // which stops the yacht without easing.
    m_savedTargetSpeed = targetSpeed;
    m_savedTargetSteer = targetSteer;
    targetSpeed = currentSpeed = 0;
    targetSteer = currentSteer = 0;
    setTrailsStatus(false);
}

void Navigation::onTriggerExit(Engine::Collider& other)
{
    if (!other.gameObject().compareTag("NPC") && !other.gameObject().compareTag("Container"))
        return;
    // A lever or wheel moved during the contact wins over what was set before it.
    if (targetSpeed == 0)
        targetSpeed = m_savedTargetSpeed;
    if (targetSteer == 0)
        targetSteer = m_savedTargetSteer;
    setTrailsStatus(true);
}

void Navigation::describe(Engine::Description& out) const
{
    auto const& t = gameObject().transform();
    glm::vec3 p = t.position();
    Position position;
    position.OffsetLat(static_cast<float>(m_originLatitude));
    position.OffsetLon(static_cast<float>(m_originLongitude));
    position.setPositionFromWorldUnits(p.z, p.x);
    out.emplace_back("latitude", number(position.latitude().toDouble(), "%.5f"));
    out.emplace_back("longitude", number(position.longitude().toDouble(), "%.5f"));
    out.emplace_back("heading", number(t.eulerAngles().y, "%.2f"));
    out.emplace_back("speed", number(currentSpeed, "%.2f"));
    out.emplace_back("targetSpeed", number(targetSpeed, "%.2f"));
    out.emplace_back("steer", number(currentSteer, "%.2f"));
    out.emplace_back("targetSteer", number(targetSteer, "%.2f"));
    out.emplace_back("band", velocityName(m_currentVelocity));
    // The turning state lives in the boundary zones, so each one is asked whether it is turning
    // this object.
    bool turning = false;
    for (auto* zone : gameObject().runtime().findObjectsOfType<BoundaryBehaviour>())
        if (zone->turningObject() == &gameObject())
            turning = true;
    out.emplace_back("turning", turning ? "true" : "false");
    out.emplace_back("enabled", enabled() ? "true" : "false");
}

}
