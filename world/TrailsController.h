#pragma once

#include "app/Quality.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/TrailRenderer.h"
#include "world/Navigation.h"

#include <vector>

namespace Simulation {

// The wake trails of a ship, switched together. The own yacht's trails also change with its speed
// band (TrailsControllerPlayer); the other ships' stay as they are.
//
// When created, the controller thins its list by the graphics quality the trainee chose (High
// when the trainer's state is not there): Medium drops the inner bow wave, Low keeps only the
// stern wake. Trails dropped are disabled and never touched again.
class TrailsController : public Engine::Component {
public:
    // The ship's wake trails (scene data).
    std::vector<Engine::WeakRef<Engine::TrailRenderer>> waterTrails;

    // Every trail emits, or none does.
    void setTrailsStatus(bool status);
    // Whether any trail is emitting.
    bool trailsEmitting() const;
    // Every trail's colour keys become two copies of `key` (its alpha keys stay).
    void setTrailsColor(Engine::TrailRenderer::ColorKey key);
    // Every trail component on or off. (The controller itself is switched by Component::setEnabled.)
    void setEnabled(bool enabled);
    // Thins the trail list for a quality (see the class comment); then every trail left is enabled.
    void setTrailsQuality(TrailsQuality quality);

    virtual void setTrailsBehaviour(Navigation::Velocity currentVelocity) = 0;

    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
};

class TrailsControllerNPC final : public TrailsController {
public:
    std::string typeName() const override { return "TrailsControllerNPC"; }
    void setTrailsBehaviour(Navigation::Velocity) override { }
};

// The own yacht's wake: its shape follows the speed band the motion model reports. Its three
// trails are known by their object names, "WaterTrailFrontOuter" (the bow wave's outer arms),
// "WaterTrailFrontInner" (the inner bow wave, moved astern when going astern) and "WaterTrailBack"
// (the stern wake); each band switches them, gives them its fade and eases their lifetime to the
// band's length over 2.5 s, one easing per trail at a time.
class TrailsControllerPlayer final : public TrailsController {
public:
    std::string typeName() const override { return "TrailsControllerPlayer"; }
    void setTrailsBehaviour(Navigation::Velocity currentVelocity) override;
    void describe(Engine::Description& out) const override;

    // The lifetime easing: ten steps of a tenth of the way, one every 0.25 s, each writing the
    // value before it moves on, so the last value written is the last one short of `toSize`.
    static Engine::Routine changeLifeTime(Engine::WeakRef<Engine::TrailRenderer> trail, float toSize);

    // The running easing of each trail, if any.
    Engine::RoutineHandle currentRoutineFront;
    Engine::RoutineHandle currentRoutineInner;
    Engine::RoutineHandle currentRoutineBack;

    // The last band applied, and how many times a band was applied.
    Navigation::Velocity appliedBand() const { return m_band; }
    int bandChanges() const { return m_bandChanges; }

private:
    void easeLifeTime(Engine::TrailRenderer& trail, Engine::RoutineHandle& slot, float toSize);

    Navigation::Velocity m_band { Navigation::Velocity::Reverse };
    int m_bandChanges { 0 };
};

}
