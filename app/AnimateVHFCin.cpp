/*
 * Plays one of four mascot animations, once, when the mascot's pivot rises above a screen height
 * worked out at start-up. Each update compares the pivot with that height; the first one above it
 * sets the started flag, plays the matching animator state and starts a coroutine that moves,
 * turns and scales the object over time. The coroutine fires the sound cues, which share one audio
 * source and record their name for the description.
 */
#include "app/AnimateVHFCin.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

// The name serves as animator state and as described text, so both change together. A value
// outside the enum gives "Show".
std::string AnimateVHFCin::conditionName(Conditions condition)
{
    switch (condition) {
    case Conditions::Point:
        return "Point";
    case Conditions::Knock:
        return "Knock";
    case Conditions::Attention:
        return "Attention";
    case Conditions::Show:
        return "Show";
    }
    return "Show";
}

void AnimateVHFCin::onStart()
{
    audioSource = getComponent<Engine::AudioSource>();
    // Decided once here: an audio source added later stays unused.
    _isMuted = audioSource == nullptr;
    rect = getComponent<Engine::RectTransform>();
    // With 10 percent of a 1080 pixel high screen the threshold is 108. A later resize does not
    // change it.
    playHeight = static_cast<float>(initPlayScreenPercent) / 100.0f * Engine::Canvas::screenSize().y;
}

void AnimateVHFCin::onUpdate()
{
    if (m_started || !rect)
        return;
    if (rect->screenPosition().y <= playHeight)
        return;
    // Set before the routine starts, so the next update cannot start a second one.
    m_started = true;
    if (auto* animator = getComponent<Engine::Animator>())
        animator->play(conditionName(condition));
    startRoutine("Animate", Animate(condition));
}

// The animation's time line: the mascot hops up into place, then does its trick; the sounds fall
// where its feet land, its knuckles knock, its antenna points and its eyes blink.
Engine::Routine AnimateVHFCin::Animate(Conditions which)
{
    Engine::Transform& t = gameObject().transform();
    glm::vec3 restScale = t.localScale();
    glm::vec2 rest = rect->anchoredPosition;
    // Half a sine wave: no offset at phase 0, full height at 0.5, back to rest at 1.
    auto hop = [&](float phase, float height) { rect->anchoredPosition = rest + glm::vec2(0.0f, height * std::sin(phase * 3.14159265f)); };

    if (which == Conditions::Show || which == Conditions::Attention) {
        playJump();
        double start = Engine::Time::time();
        while (Engine::Time::time() - start < 0.45) {
            hop(static_cast<float>((Engine::Time::time() - start) / 0.45), 36.0f);
            co_await Engine::nextFrame();
        }
        // The loop's last frame falls short of phase 1, so the exact rest position is put back.
        rect->anchoredPosition = rest;
    }
    if (which == Conditions::Knock) {
        for (int knock = 0; knock < 2; ++knock) {
            playKnock();
            t.setLocalEulerAngles({ 0.0f, 0.0f, -6.0f });
            co_await Engine::seconds(0.12);
            t.setLocalEulerAngles({ 0.0f, 0.0f, 0.0f });
            co_await Engine::seconds(0.2);
        }
    }
    // Show thus jumps first and then points, while Point skips the jump.
    if (which == Conditions::Point || which == Conditions::Show) {
        co_await Engine::seconds(0.2);
        playPoint();
        double start = Engine::Time::time();
        while (Engine::Time::time() - start < 0.6) {
            float phase = static_cast<float>((Engine::Time::time() - start) / 0.6);
            t.setLocalEulerAngles({ 0.0f, 0.0f, 9.0f * std::sin(phase * 3.14159265f) });
            co_await Engine::nextFrame();
        }
        t.setLocalEulerAngles({ 0.0f, 0.0f, 0.0f });
    }
    co_await Engine::seconds(0.5);
    playBlink();
    double blinkStart = Engine::Time::time();
    while (Engine::Time::time() - blinkStart < 0.25) {
        float phase = static_cast<float>((Engine::Time::time() - blinkStart) / 0.25);
        // Swells to 1.05 times the resting scale at mid-blink.
        t.setLocalScale(restScale * (1.0f + 0.05f * std::sin(phase * 3.14159265f)));
        co_await Engine::nextFrame();
    }
    t.setLocalScale(restScale);
}

void AnimateVHFCin::play(std::shared_ptr<Engine::AudioClip> const& clip)
{
    if (_isMuted || !clip || !audioSource)
        return;
    audioSource->clip = clip;
    audioSource->play();
}

void AnimateVHFCin::playKnock()
{
    // Recorded even when muted, so describe shows cues that made no sound.
    m_lastCue = "knock";
    play(knockSound);
}

void AnimateVHFCin::playJump()
{
    m_lastCue = "jump";
    play(jumpSound);
}

void AnimateVHFCin::playPoint()
{
    m_lastCue = "point";
    play(pointSound);
}

void AnimateVHFCin::playBlink()
{
    m_lastCue = "blink";
    play(blinkSound);
}

void AnimateVHFCin::describe(Engine::Description& out) const
{
    out.emplace_back("condition", conditionName(condition));
    out.emplace_back("started", m_started ? "true" : "false");
    out.emplace_back("lastCue", m_lastCue.empty() ? std::string("none") : m_lastCue);
}
