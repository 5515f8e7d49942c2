#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Image;
class Text;
}

namespace Simulation {

// A warning zone: a blinking warning on the screen while the yacht is where it should not be.
// Under a land zone (parent tagged "Terrain") it shows while the yacht is inside; under the area
// limit (parent tagged "Limit Bound") while the yacht is outside. Only the yacht ("Player") counts.
class WarningBehaviour final : public Engine::Component, public Engine::TriggerReceiver {
public:
    std::string typeName() const override { return "WarningBehaviour"; }
    void describe(Engine::Description& out) const override;

    Engine::WeakRef<Engine::Image> warningImage;
    Engine::WeakRef<Engine::Text> warningText;

    void activateWarning();
    void deactivateWarning();
    // One alpha step a frame: up by 0.01 to 1, down to 0, and again, until stopped.
    Engine::Routine animateWarning();

    bool warningShown() const;
    // The image's alpha as the blink last set it.
    float alpha() const { return m_alpha; }

    void onTriggerEnter(Engine::Collider& other) override;
    void onTriggerExit(Engine::Collider& other) override;

private:
    float m_alpha { 0 };
};

}
