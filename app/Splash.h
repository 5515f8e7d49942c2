#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
}

// The opening card of the trainer, shown once per launch: after `time` seconds it plays its
// animation state "Splash" (the emblem grows in, holds, and the card fades away over `duration`
// seconds), then hides itself and calls OnSplashEnd.
class Splash final : public Engine::Component {
public:
    float time { 0.1f };
    // How long the "Splash" animation runs.
    float duration { 2.4f };
    // Called once the splash has hidden itself.
    std::function<void()> OnSplashEnd;

    std::string typeName() const override { return "Splash"; }
    void describe(Engine::Description& out) const override;

    // Starts the routine Wait.
    void Init();
    // The end of the animation: hides the splash, then OnSplashEnd.
    void Hide();

private:
    Engine::Routine Wait(float seconds);
    // Multiplies the opacity of everything drawn on the card.
    void setOpacity(float opacity);
    void rememberColours();

    std::vector<std::pair<Engine::WeakRef<Engine::Component>, float>> m_alphas;
};
