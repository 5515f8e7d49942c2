#include "scenario/Timer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "scenario/ScenarioManager.h"

#include <sstream>

namespace Simulation::Scenario {

namespace {
    constexpr Engine::Color kGreen = Engine::colorFromRgba8(0, 255, 0, 255);
    constexpr Engine::Color kYellow = Engine::colorFromRgba8(255, 235, 4, 255);
    constexpr Engine::Color kRed = Engine::colorFromRgba8(255, 0, 0, 255);
}

void Timer::onCreate()
{
    _timerBackImage = gameObject().getComponent<Engine::Image>();
    _anim = gameObject().getComponent<Engine::Animator>();
}

void Timer::onStart()
{
    // The bar empties from the right whatever the scene made of it.
    if (Engine::Image* bar = timerFrontImage.get()) {
        if (bar->type != Engine::Image::Type::Filled) {
            bar->type = Engine::Image::Type::Filled;
            bar->fillMethod = Engine::Image::FillMethod::Horizontal;
            bar->fillOrigin = Engine::Image::FillOrigin::Start;
        }
    }
}

void Timer::startTimer(float time)
{
    countdownTime = time;
    secondsLeft = time;
    if (Engine::Image* bar = timerFrontImage.get()) {
        bar->setFillAmount(1);
        bar->color = kGreen;
    }
    _actualTime = Engine::Time::realtimeSinceStartup();
    startRoutine(kRoutine, timeLeft());
}

void Timer::stopTimer() { stopRoutine(kRoutine); }

void Timer::resumeTimer()
{
    // A countdown that already runs goes on as it is: measuring afresh from now would drop the time
    // since its last tick, at every resume (a step that waits with a finished voice resumes at
    // each poll).
    if (running())
        return;
    _actualTime = Engine::Time::realtimeSinceStartup();
    startRoutine(kRoutine, timeLeft());
}

bool Timer::running() const { return routineCount(kRoutine) > 0; }

void Timer::setFill(float fill)
{
    Engine::Image* bar = timerFrontImage.get();
    if (!bar)
        return;
    bar->setFillAmount(fill);
    if (bar->fillAmount() < 0.5f)
        bar->color = kYellow;
    if (bar->fillAmount() < 0.25f)
        bar->color = kRed;
}

Engine::Routine Timer::timeLeft()
{
    // Each routine keeps the length it started with, so a resumed countdown empties the bar at the
    // same rate as the first one.
    float const reference = countdownTime > 0 ? countdownTime : 1.0f;
    while (true) {
        if (!(secondsLeft > 0)) {
            if (Engine::Image* bar = timerFrontImage.get())
                bar->setFillAmount(0);
            if (_anim)
                _anim->play("TimerEnd");
            if (ScenarioManager* manager = scenarioManager.get())
                manager->scenarioFailed("time");
            // The end is heard as well as seen, on the timer's own source when it has one; after the
            // failure, which silences the scene.
            if (auto* sound = gameObject().getComponent<Engine::AudioSource>())
                sound->play();
            co_return;
        }
        // Real time since start-up comes from the monotonic clock: a trainee who changes the
        // computer's clock neither gains nor loses time.
        double now = Engine::Time::realtimeSinceStartup();
        auto diff = static_cast<float>(now - _actualTime);
        secondsLeft -= diff;
        if (Engine::Image* bar = timerFrontImage.get())
            setFill(bar->fillAmount() - diff / reference);
        _actualTime = now;
        co_await Engine::realSeconds(updateSpeed);
    }
}

void Timer::describe(Engine::Description& out) const
{
    std::ostringstream left;
    left.precision(3);
    left << std::fixed << secondsLeft;
    out.emplace_back("secondsLeft", left.str());
    out.emplace_back("countdownTime", std::to_string(countdownTime));
    if (Engine::Image* bar = timerFrontImage.get())
        out.emplace_back("fill", std::to_string(bar->fillAmount()));
    out.emplace_back("running", running() ? "true" : "false");
}

}
