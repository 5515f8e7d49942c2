#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace Engine {
class AudioSource;
class MeshRenderer;
}

// Hides a far ship: every 2 s, from the distance to a reference object (the yacht), its hull is
// drawn only within `distance`, its wake (the child "WaterTrails") only within a quarter of that,
// and its engine sound plays only within `audioDistance`.
class HideAtDistance final : public Engine::Component {
public:
    std::string typeName() const override { return "HideAtDistance"; }
    void describe(Engine::Description& out) const override;

    Engine::WeakRef<Engine::GameObject> refObject;
    float distance { 0 };
    float audioDistance { 0 };

    // One check now (the routine runs it every 2 s).
    void check();
    bool hidden() const { return m_hidden; }
    bool wakeShown() const;

    static constexpr double kCheckSeconds = 2.0;

protected:
    void onStart() override;

private:
    Engine::Routine checkDistance();

    std::vector<Engine::WeakRef<Engine::MeshRenderer>> m_renderers;
    Engine::WeakRef<Engine::GameObject> m_trails;
    Engine::WeakRef<Engine::AudioSource> m_audio;
    bool m_hidden { false };
    float m_lastDistance { -1 };
};
