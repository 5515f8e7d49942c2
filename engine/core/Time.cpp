/*
 * Derives game time from a replaceable clock: beginFrame measures the real gap since the previous
 * frame, caps and scales it, and adds it to a running total. Between beginFixedStep and
 * endFixedSteps, time and deltaTime answer with the physics step's values instead of the frame's.
 * The state is one static object without a lock, so reads and writes belong on one thread.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {

    double steadySeconds()
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }

    struct Clocks {
        std::shared_ptr<TimeSource> source { std::make_shared<SystemTimeSource>() };
        double lastReal { 0 };
        double realStart { 0 };
        double gameTime { 0 };
        double frameGameTime { 0 };
        double delta { 0 };
        double unscaledDelta { 0 };
        double fixedDelta { 0.02 };
        double timeScale { 1 };
        bool paused { false };
        bool inFixedStep { false };
        double fixedStepTime { 0 };
        long long frames { 0 };
    };

    Clocks& clocks()
    {
        static Clocks c;
        return c;
    }

}

SystemTimeSource::SystemTimeSource()
    : m_origin(steadySeconds())
{
}

double SystemTimeSource::monotonicSeconds() const { return steadySeconds() - m_origin; }

DateTime SystemTimeSource::wallClock() const
{
    std::time_t t = std::time(nullptr);
    std::tm local {};
    localtime_r(&t, &local);
    // std::tm counts years from 1900 and months from 0.
    return DateTime { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec };
}

double Time::time()
{
    auto& c = clocks();
    return c.inFixedStep ? c.fixedStepTime : c.frameGameTime;
}

double Time::realtimeSinceStartup()
{
    auto& c = clocks();
    return c.source->monotonicSeconds() - c.realStart;
}

double Time::deltaTime()
{
    auto& c = clocks();
    return c.inFixedStep ? c.fixedDelta : c.delta;
}

double Time::unscaledDeltaTime() { return clocks().unscaledDelta; }
double Time::fixedDeltaTime() { return clocks().fixedDelta; }
double Time::timeScale() { return clocks().timeScale; }
void Time::setTimeScale(double scale) { clocks().timeScale = scale < 0 ? 0 : scale; }
bool Time::paused() { return clocks().paused; }
void Time::setPaused(bool paused) { clocks().paused = paused; }
long long Time::frameCount() { return clocks().frames; }
double Time::monotonic() { return clocks().source->monotonicSeconds(); }
DateTime Time::now() { return clocks().source->wallClock(); }

// Pause, scale, frame count and game time return to their defaults; the fixed step alone is
// carried over. The source must not be null, as it is read at once so that real time starts from
// 0: a source already standing at 40 s gives a realStart of 40.
void Time::setSource(std::shared_ptr<TimeSource> source)
{
    auto& c = clocks();
    double fixed = c.fixedDelta;
    c = Clocks {};
    c.fixedDelta = fixed;
    c.source = std::move(source);
    c.realStart = c.source->monotonicSeconds();
    c.lastReal = 0;
}

TimeSource& Time::source() { return *clocks().source; }

void Time::beginFrame()
{
    auto& c = clocks();
    double real = realtimeSinceStartup();
    c.unscaledDelta = real - c.lastReal;
    c.lastReal = real;
    // A long stall (debugger, window drag) must not make the game jump by minutes.
    double step = c.unscaledDelta > 0.25 ? 0.25 : c.unscaledDelta;
    // The cap comes before the scale: a gap of 3 s at timeScale 2 gives a delta of 0.5 s, while
    // unscaledDelta stays 3.
    c.delta = c.paused ? 0 : step * c.timeScale;
    c.gameTime += c.delta;
    c.frameGameTime = c.gameTime;
    ++c.frames;
}

void Time::beginFixedStep(double gameTime)
{
    auto& c = clocks();
    c.inFixedStep = true;
    c.fixedStepTime = gameTime;
}

void Time::endFixedSteps() { clocks().inFixedStep = false; }

// Unlike deltaTime, this gives the frame's value even inside a fixed step.
double Time::frameGameDelta() { return clocks().delta; }

}
