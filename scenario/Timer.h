#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Engine {
class Animator;
class Image;
}

namespace Simulation::Scenario {

class ScenarioManager;

// The countdown of a running scenario: a bar that empties from the right, green, then yellow under
// one half and red under one quarter. It measures real time since start-up (monotonic, unaffected by
// pauses or a change of the wall clock) and looks every `updateSpeed` seconds; at zero the scenario
// fails. Stopping it freezes the time left; resuming it counts again from that moment.
class Timer final : public Engine::Component {
public:
    std::string typeName() const override { return "Timer"; }
    // secondsLeft, countdownTime, fill, running.
    void describe(Engine::Description& out) const override;

    // Scene-set: the filled bar.
    Engine::WeakRef<Engine::Image> timerFrontImage;
    // The image of the timer's own object and its animator, which plays "TimerEnd" at zero.
    Engine::Image* _timerBackImage { nullptr };
    Engine::Animator* _anim { nullptr };
    float countdownTime { 10 };
    float secondsLeft { 0 };
    // Seconds between ticks.
    float updateSpeed { 0.5f };
    // Real time since start-up at the last tick.
    double _actualTime { 0 };
    // Scene-set: told when the time is up.
    Engine::WeakRef<ScenarioManager> scenarioManager;

    // Starts counting `time` seconds down from a full green bar.
    void startTimer(float time);
    // Stops every running countdown routine; the time left stays as at the last tick.
    void stopTimer();
    // Counts down again from now, with the time that was left; a countdown that runs goes on untouched.
    void resumeTimer();
    // True while a countdown routine runs.
    bool running() const;

    static constexpr char const* kRoutine = "timeLeft";

protected:
    void onCreate() override;
    void onStart() override;

private:
    Engine::Routine timeLeft();
    // The bar's fill and its colour stage.
    void setFill(float fill);
};

}
