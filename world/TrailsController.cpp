/*
 * Thins a ship's list of wake trails to the chosen quality at creation, then switches the trails
 * that are left and, for the yacht, shapes them by speed band. The methods share the waterTrails
 * list, whose weak references are tested before use, and the trails are told apart by object name:
 * one renamed in the scene would match no branch. In the player's controller a band change sets
 * emission and fade at once, while the lifetime is eased by a routine whose handle is kept per
 * trail.
 */
#include "world/TrailsController.h"

#include "app/GameManager.h"
#include "engine/core/Runtime.h"

#include <cstdio>

namespace Simulation {

namespace {

    constexpr char const* kFrontOuter = "WaterTrailFrontOuter";
    constexpr char const* kFrontInner = "WaterTrailFrontInner";
    constexpr char const* kBack = "WaterTrailBack";

    using AlphaKeys = std::vector<Engine::TrailRenderer::AlphaKey>;

}

void TrailsController::onCreate()
{
    // Without the trainer's state (the scene opened on its own) the wakes show in full.
    TrailsQuality quality = TrailsQuality::High;
    if (GameManager* gm = GameManager::instance(); gm && gm->quality)
        quality = gm->quality->TrailsQuality;
    setTrailsQuality(quality);
}

// Thinning is one-way: a dropped trail leaves the list, so a later call with High enables just
// those still in it.
void TrailsController::setTrailsQuality(TrailsQuality quality)
{
    // An empty reference matches no name, so it stays in the list at Medium but is dropped at Low.
    auto named = [](Engine::WeakRef<Engine::TrailRenderer> const& t, char const* name) { return t && t->gameObject().name() == name; };
    if (quality == TrailsQuality::Medium) {
        for (auto it = waterTrails.begin(); it != waterTrails.end(); ++it)
            if (named(*it, kFrontInner)) {
                (*it)->Component::setEnabled(false);
                // The loop has to end after this, because erase invalidates the iterator.
                waterTrails.erase(it);
                break;
            }
    } else if (quality == TrailsQuality::Low) {
        std::vector<Engine::WeakRef<Engine::TrailRenderer>> kept;
        for (auto const& trail : waterTrails) {
            if (named(trail, kBack))
                kept.push_back(trail);
            else if (trail)
                trail->Component::setEnabled(false);
        }
        waterTrails = std::move(kept);
    }
    setEnabled(true);
}

// For the yacht this holds until the next setTrailsBehaviour, which sets emission again by band.
void TrailsController::setTrailsStatus(bool status)
{
    for (auto const& trail : waterTrails)
        if (trail)
            trail->emitting = status;
}

bool TrailsController::trailsEmitting() const
{
    for (auto const& trail : waterTrails)
        if (trail && trail->emitting)
            return true;
    return false;
}

void TrailsController::setTrailsColor(Engine::TrailRenderer::ColorKey key)
{
    for (auto const& trail : waterTrails)
        if (trail)
            trail->colorKeys = { key, key };
}

void TrailsController::setEnabled(bool enabled)
{
    for (auto const& trail : waterTrails)
        if (trail)
            trail->Component::setEnabled(enabled);
}

void TrailsController::describe(Engine::Description& out) const
{
    out.emplace_back("wake", trailsEmitting() ? "on" : "off");
    std::string names;
    // Gives text such as "WaterTrailFrontOuter- WaterTrailBack+", where the sign tells whether
    // that trail emits.
    for (auto const& trail : waterTrails)
        if (trail)
            names += (names.empty() ? "" : " ") + trail->gameObject().name() + (trail->emitting ? "+" : "-");
    out.emplace_back("trails", names.empty() ? "none" : names);
}

// Easing from 5 to 7 has a pace of 0.2 and writes 5.0, 5.2 and so on up to 6.8. The trail is
// passed by value, so the suspended routine holds its own weak reference and not one of the
// caller's.
Engine::Routine TrailsControllerPlayer::changeLifeTime(Engine::WeakRef<Engine::TrailRenderer> trail, float toSize)
{
    if (!trail)
        co_return;
    float from = trail->time;
    float pace = (toSize - from) / 10.0f;
    // Each value is counted from the start rather than summed, so rounding never adds an
    // eleventh step a hair short of the target.
    for (int step = 0; step < 10; ++step) {
        float value = from + pace * static_cast<float>(step);
        // Equal start and target give a pace of 0, and the routine then ends before writing
        // anything. The reference is tested on each step because the trail may have gone during
        // the wait.
        if (!(pace > 0 ? value < toSize : value > toSize) || !trail)
            co_return;
        trail->time = value;
        co_await Engine::seconds(0.25);
    }
}

// The new easing starts from the lifetime the old one had reached, not from the old target.
void TrailsControllerPlayer::easeLifeTime(Engine::TrailRenderer& trail, Engine::RoutineHandle& slot, float toSize)
{
    // A band change while the trail is still easing replaces the easing, so two never fight.
    if (slot.valid())
        stopRoutine(slot);
    slot = startRoutine(changeLifeTime(trail.refAs<Engine::TrailRenderer>(), toSize));
}

void TrailsControllerPlayer::setTrailsBehaviour(Navigation::Velocity currentVelocity)
{
    m_band = currentVelocity;
    // Counts calls, so applying the same band twice adds two.
    ++m_bandChanges;
    using V = Navigation::Velocity;
    // Trails dropped for quality are no longer in this list, so no band can switch them on again.
    for (auto const& ref : waterTrails) {
        Engine::TrailRenderer* trail = ref.get();
        if (!trail)
            continue;
        std::string const& name = trail->gameObject().name();
        auto& transform = trail->gameObject().transform();
        auto setZ = [&transform](float z) {
            glm::vec3 p = transform.localPosition();
            transform.setLocalPosition({ p.x, p.y, z });
        };
        if (name == kFrontOuter) {
            // Fast and Top differ in the lifetime aimed at, 9 or 12, and in the last fade key, 0.6
            // or 0.7.
            switch (currentVelocity) {
            case V::Fast:
                trail->emitting = true;
                easeLifeTime(*trail, currentRoutineFront, 9);
                trail->alphaKeys = AlphaKeys { { 0.87f, 0 }, { 0.2f, 0.14f }, { 0.1f, 0.3f }, { 0, 0.6f } };
                break;
            case V::Top:
                trail->emitting = true;
                easeLifeTime(*trail, currentRoutineFront, 12);
                trail->alphaKeys = AlphaKeys { { 0.87f, 0 }, { 0.2f, 0.14f }, { 0.1f, 0.3f }, { 0, 0.7f } };
                break;
            // Reverse, Stopped and Slow end here. Emission stops, but an easing under way runs on
            // and the last fade is kept.
            default:
                trail->emitting = false;
            }
        } else if (name == kFrontInner) {
            static constexpr float kAhead = 13.34f;
            switch (currentVelocity) {
            case V::Reverse:
                trail->emitting = true;
                // Going astern puts the trail at z -6; the forward bands put it back at 13.34, and
                // Stopped leaves it where it was.
                setZ(-6);
                easeLifeTime(*trail, currentRoutineInner, 10);
                break;
            case V::Stopped:
                trail->emitting = false;
                break;
            case V::Slow:
            case V::Fast:
            case V::Top:
                trail->emitting = true;
                setZ(kAhead);
                easeLifeTime(*trail, currentRoutineInner, currentVelocity == V::Slow ? 2.5f : currentVelocity == V::Fast ? 2.75f
                                                                                                                         : 3.0f);
                break;
            }
        } else if (name == kBack) {
            // The first fade key rises with speed, 0.6, 0.7, 0.8, while the lifetime aimed at is 7
            // for Slow and Fast but 5 for Top.
            switch (currentVelocity) {
            case V::Slow:
                trail->emitting = true;
                easeLifeTime(*trail, currentRoutineBack, 7);
                trail->alphaKeys = AlphaKeys { { 0.6f, 0 }, { 0.3f, 0.14f }, { 0, 0.3f } };
                break;
            case V::Fast:
                trail->emitting = true;
                easeLifeTime(*trail, currentRoutineBack, 7);
                trail->alphaKeys = AlphaKeys { { 0.7f, 0 }, { 0.5f, 0.14f }, { 0, 0.3f } };
                break;
            case V::Top:
                trail->emitting = true;
                easeLifeTime(*trail, currentRoutineBack, 5);
                trail->alphaKeys = AlphaKeys { { 0.8f, 0 }, { 0.5f, 0.14f }, { 0, 0.3f } };
                break;
            default:
                trail->emitting = false;
            }
        }
    }
}

void TrailsControllerPlayer::describe(Engine::Description& out) const
{
    TrailsController::describe(out);
    out.emplace_back("wakeBand", Navigation::velocityName(m_band));
    for (auto const& trail : waterTrails)
        if (trail) {
            // The time shown may be a value partway through an easing.
            char text[64];
            std::snprintf(text, sizeof text, "%g", static_cast<double>(trail->time));
            out.emplace_back(trail->gameObject().name() + ".time", text);
        }
}

}
