#include "world/TrailsController.h"

#include "engine/core/Runtime.h"

namespace Simulation {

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

void TrailsController::describe(Engine::Description& out) const { out.emplace_back("wake", trailsEmitting() ? "on" : "off"); }

void TrailsControllerPlayer::setTrailsBehaviour(Navigation::Velocity currentVelocity)
{
    m_band = currentVelocity;
    ++m_bandChanges;
    // Which of the three trails emit in each band: none when stopped, the inner bow wave alone
    // astern, the inner and the stern wake when slow, all three when fast or at top speed.
    using V = Navigation::Velocity;
    for (auto const& trail : waterTrails) {
        if (!trail)
            continue;
        std::string const& name = trail->gameObject().name();
        if (name == "WaterTrailFrontOuter")
            trail->emitting = currentVelocity == V::Fast || currentVelocity == V::Top;
        else if (name == "WaterTrailFrontInner")
            trail->emitting = currentVelocity != V::Stopped;
        else if (name == "WaterTrailBack")
            trail->emitting = currentVelocity != V::Stopped && currentVelocity != V::Reverse;
    }
}

void TrailsControllerPlayer::describe(Engine::Description& out) const
{
    TrailsController::describe(out);
    out.emplace_back("wakeBand", Navigation::velocityName(m_band));
}

}
