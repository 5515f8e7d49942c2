#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace Engine {
class AudioClip;
class AudioSource;
class RectTransform;
}

// The trainer's mascot, a handheld VHF set with a face: once it has scrolled up past a height
// of the screen it plays one of its animations, with the sounds of its jumps, knocks, points and
// blinks.
class AnimateVHFCin final : public Engine::Component {
public:
    enum class Conditions { Point = 0,
        Knock = 1,
        Attention = 2,
        Show = 3 };

    // Names the animation to play.
    Conditions condition { Conditions::Show };
    // Percent of the screen height the mascot's pivot must rise above before it plays.
    int initPlayScreenPercent { 10 };
    std::shared_ptr<Engine::AudioClip> jumpSound;
    std::shared_ptr<Engine::AudioClip> knockSound;
    std::shared_ptr<Engine::AudioClip> pointSound;
    std::shared_ptr<Engine::AudioClip> blinkSound;

    std::string typeName() const override { return "AnimateVHFCin"; }
    void describe(Engine::Description& out) const override;

    // The animations' sound cues; silent when the object has no audio source.
    void playKnock();
    void playJump();
    void playPoint();
    void playBlink();

    static std::string conditionName(Conditions condition);
    bool started() const { return m_started; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void play(std::shared_ptr<Engine::AudioClip> const& clip);
    Engine::Routine Animate(Conditions which);

    Engine::RectTransform* rect { nullptr };
    bool m_started { false };
    float playHeight { 0.0f };
    Engine::AudioSource* audioSource { nullptr };
    bool _isMuted { true };
    std::string m_lastCue;
};
