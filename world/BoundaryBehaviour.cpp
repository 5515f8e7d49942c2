/*
 * Turns a ship back when a trigger reports it at a zone's limit. Both trigger handlers go through
 * startTurning, which starts the rotatePlayer coroutine unless blocking is set. The coroutine
 * holds that flag while it silences the wake, eases the ship round over many frames and restores
 * the wake, so the shared trails list and m_turning belong to one turn at a time.
 */
#include "world/BoundaryBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "world/Navigation.h"
#include "world/TrailsController.h"

#include <cmath>
#include <cstdio>

namespace Simulation {

void BoundaryBehaviour::describe(Engine::Description& out) const
{
    out.emplace_back("blocking", blocking ? "true" : "false");
    Engine::GameObject* o = turningObject();
    out.emplace_back("turning", o ? o->name() : std::string("none"));
}

void BoundaryBehaviour::startTurning(Engine::GameObject& object)
{
    if (blocking)
        return;
    startRoutine("rotatePlayer", rotatePlayer(object.ref()));
}

Engine::Routine BoundaryBehaviour::rotatePlayer(Engine::WeakRef<Engine::GameObject> object)
{
    // Set before the first wait, so triggers arriving in later frames find the zone busy.
    blocking = true;
    m_turning = object;
    trails.clear();
    if (object && object->compareTag("Player"))
        if (auto* wake = object->getComponent<TrailsController>())
            trails = wake->waterTrails;
    for (auto const& t : trails)
        if (t)
            t->emitting = false;

    origin.y = 1;
    // The yaw offset is added to the bearing toward origin: 0 faces it, 180 faces away. A ship
    // standing on origin has no direction to normalise, so its own forward is used.
    auto lookRotation = [&]() {
        glm::vec3 direction = origin - object->transform().position();
        float len = glm::length(direction);
        glm::quat look = Engine::Rotation::lookRotation(len > 1e-6f ? direction / len : object->transform().forward());
        glm::vec3 e = Engine::Transform::toEuler(look);
        return Engine::Transform::fromEuler({ e.x, e.y + lookOffset, e.z });
    };
    auto yawDifference = [&](glm::quat look) {
        float d = object->transform().eulerAngles().y - Engine::Transform::toEuler(look).y;
        return std::fmod(std::abs(d), 360.0f);
    };
    if (object) {
        // Worked out once, so the goal stays fixed even if the ship drifts during the turn.
        glm::quat look = lookRotation();
        float diff = yawDifference(look);
        // Yaws of 358 and 3 differ by 355, which is really 5 degrees, hence the second bound.
        while (object && diff > kSettledDegrees && diff < 360.0f - kSettledDegrees) {
            co_await Engine::nextFrame();
            // The object may be destroyed during the wait. Breaking out, not returning, still
            // reaches the cleanup that clears blocking.
            if (!object)
                break;
            auto& t = object->transform();
            // Each frame covers a share of the remaining angle: at 0.02 s that is 6%, so the turn
            // slows as it closes.
            t.setRotation(Engine::Rotation::slerp(t.rotation(), look, static_cast<float>(Engine::Time::deltaTime()) * 3.0f));
            diff = yawDifference(look);
        }
    }

    if (object)
        if (auto* navigation = object->getComponent<Navigation>(); navigation && navigation->currentSpeed < 0) {
            Engine::GameObject* leverSprite = gameObject().runtime().findWithTag("leverSprite");
            Engine::Slider* slider = leverSprite ? leverSprite->getComponent<Engine::Slider>() : nullptr;
            if (slider)
                slider->setValue(kAheadSliderValue);
            else
                Engine::Log::warning(typeName() + ": no throttle slider tagged \"leverSprite\" to put the yacht ahead");
        }
    for (auto const& t : trails)
        if (t)
            t->emitting = true;
    blocking = false;
    m_turning = {};
}

void NavigableAreaBehaviour::onTriggerExit(Engine::Collider& other)
{
    if (other.gameObject().compareTag("Player"))
        startTurning(other.gameObject());
}

void TerrainBehaviour::onTriggerEnter(Engine::Collider& other) { startTurning(other.gameObject()); }

}
