/*
 * Times the opening card in one routine: wait, start the animation, hold, fade and hide. The fade
 * works from the opacities noted by rememberColours(), so that call must come before the first
 * setOpacity().
 */
#include "app/Splash.h"

#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

void Splash::Init() { startRoutine("Wait", Wait(time)); }

void Splash::rememberColours()
{
    m_alphas.clear();
    for (auto* graphic : gameObject().getComponentsInChildren<Engine::Graphic>(true))
        m_alphas.emplace_back(graphic->ref(), graphic->color.a);
}

void Splash::setOpacity(float opacity)
{
    // Scales the remembered opacity, not the current one, so calls on successive frames don't
    // multiply up. A graphic destroyed meanwhile is skipped.
    for (auto const& [ref, alpha] : m_alphas)
        if (auto* graphic = static_cast<Engine::Graphic*>(ref.get()))
            graphic->color.a = alpha * opacity;
}

Engine::Routine Splash::Wait(float seconds)
{
    co_await Engine::seconds(seconds);
    if (auto* animator = getComponent<Engine::Animator>())
        animator->play("Splash");
    rememberColours();
    // The card holds while the emblem settles, then fades out over its last half second.
    double start = Engine::Time::time();
    // With a duration of 2.4 the card is opaque until 1.9 seconds; at 2.15, 0.25 is left and the
    // opacity is 0.5. A zero duration skips the loop, so nothing divides by zero.
    float fade = std::min(0.5f, duration);
    while (Engine::Time::time() - start < duration) {
        float left = static_cast<float>(duration - (Engine::Time::time() - start));
        setOpacity(std::clamp(left / fade, 0.0f, 1.0f));
        co_await Engine::nextFrame();
    }
    // Restores the remembered opacities before hiding, so the card isn't left transparent.
    setOpacity(1.0f);
    Hide();
}

void Splash::Hide()
{
    gameObject().setActive(false);
    if (OnSplashEnd)
        OnSplashEnd();
}

void Splash::describe(Engine::Description& out) const
{
    out.emplace_back("shown", gameObject().activeInHierarchy() ? "true" : "false");
    out.emplace_back("playing", routineCount("Wait") > 0 ? "true" : "false");
}
