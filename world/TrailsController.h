#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/TrailRenderer.h"
#include "world/Navigation.h"

#include <vector>

namespace Simulation {

// The wake trails of a ship, switched together. The own yacht's trails also change with its speed
// band (TrailsControllerPlayer); the other ships' stay as they are.
class TrailsController : public Engine::Component {
public:
    // The ship's wake trails (scene data).
    std::vector<Engine::WeakRef<Engine::TrailRenderer>> waterTrails;

    // Every trail emits, or none does.
    void setTrailsStatus(bool status);
    // Whether any trail is emitting.
    bool trailsEmitting() const;

    virtual void setTrailsBehaviour(Navigation::Velocity currentVelocity) = 0;

    void describe(Engine::Description& out) const override;
};

class TrailsControllerNPC final : public TrailsController {
public:
    std::string typeName() const override { return "TrailsControllerNPC"; }
    void setTrailsBehaviour(Navigation::Velocity) override { }
};

// The own yacht's wake: its shape follows the speed band the motion model reports.
class TrailsControllerPlayer final : public TrailsController {
public:
    std::string typeName() const override { return "TrailsControllerPlayer"; }
    void setTrailsBehaviour(Navigation::Velocity currentVelocity) override;
    void describe(Engine::Description& out) const override;

    // The last band applied, and how many times a band was applied.
    Navigation::Velocity appliedBand() const { return m_band; }
    int bandChanges() const { return m_bandChanges; }

private:
    Navigation::Velocity m_band { Navigation::Velocity::Reverse };
    int m_bandChanges { 0 };
};

}
