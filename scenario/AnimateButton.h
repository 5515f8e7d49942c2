#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Image;
}

// The pulse of a scenario step's help button: after every 10 s of rest the button pulses for 10 s,
// darkening and brightening, until the trainee presses it. Showing the next step re-arms it.
class AnimateButton final : public Engine::Component {
public:
    std::string typeName() const override { return "AnimateButton"; }
    // wasClicked, pulsing.
    void describe(Engine::Description& out) const override;

    // The button's own image (its object's, when not set on the scene).
    Engine::WeakRef<Engine::Image> img;
    // Set when the trainee has pressed the button; stops the pulse until it is cleared.
    bool wasClicked { false };

    // Seconds of rest before a pulse, and how long a pulse lasts.
    static constexpr double kRestSeconds = 10.0;
    static constexpr double kPulseSeconds = 10.0;
    // Seconds between two shades of a pulse, and the darkest blend toward black.
    static constexpr double kPulseStep = 0.05;
    static constexpr float kPulseDepth = 0.8f;

    bool pulsing() const { return m_pulsing; }
    // The shade at scene time t: white blended toward black by a value running 0 to 0.8 and back.
    static float pulseBlend(double t);

protected:
    void onCreate() override;
    void onStart() override;

private:
    Engine::Routine animate();
    void setBlend(float blend);

    bool m_pulsing { false };
};
