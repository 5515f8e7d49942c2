/*
 * Darkens and brightens a button's image in timed pulses from one endless routine. That routine
 * polls wasClicked, which suppresses pulses without ending it, so clearing the flag is enough to
 * resume them.
 */
#include "scenario/AnimateButton.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <cmath>

void AnimateButton::onCreate()
{
    if (!img)
        if (auto* own = gameObject().getComponent<Engine::Image>())
            img = own->refAs<Engine::Image>();
}

void AnimateButton::onStart()
{
    startRoutine("animate", animate());
}

float AnimateButton::pulseBlend(double t)
{
    // Ping-pong: up from 0 to the depth, then back down, over and over.
    double depth = kPulseDepth;
    // The period is twice the depth, 1.6 s: t = 2.0 gives phase and blend 0.4; t = 2.8 gives phase
    // 1.2, folded back to 0.4.
    double phase = std::fmod(std::max(t, 0.0), 2.0 * depth);
    return static_cast<float>(phase <= depth ? phase : 2.0 * depth - phase);
}

void AnimateButton::setBlend(float blend)
{
    if (Engine::Image* image = img.get()) {
        float shade = 1.0f - blend;
        image->color = Engine::Color(shade, shade, shade, 1.0f);
    }
}

Engine::Routine AnimateButton::animate()
{
    for (;;) {
        m_pulsing = false;
        setBlend(0.0f);
        co_await Engine::seconds(kRestSeconds);
        // Rests again rather than returning; a cleared flag is noticed when a rest ends.
        if (wasClicked)
            continue;
        double end = Engine::Time::time() + kPulseSeconds;
        m_pulsing = true;
        while (Engine::Time::time() < end && !wasClicked) {
            setBlend(pulseBlend(Engine::Time::time()));
            co_await Engine::seconds(kPulseStep);
        }
    }
}

void AnimateButton::describe(Engine::Description& out) const
{
    out.emplace_back("wasClicked", wasClicked ? "true" : "false");
    out.emplace_back("pulsing", m_pulsing ? "true" : "false");
}
