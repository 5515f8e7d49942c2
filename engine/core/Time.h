#pragma once

#include "engine/core/DateTime.h"

#include <memory>

namespace Engine {

// Where the engine's clocks come from. The desktop build uses the system clocks; tests and the
// headless runner use a manual source that only moves when told to.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Monotonic seconds since the source was made.
    virtual double monotonicSeconds() const = 0;
    // The local wall-clock date and time.
    virtual DateTime wallClock() const = 0;
};

class SystemTimeSource final : public TimeSource {
public:
    SystemTimeSource();
    double monotonicSeconds() const override;
    DateTime wallClock() const override;

private:
    double m_origin { 0 };
};

class ManualTimeSource final : public TimeSource {
public:
    explicit ManualTimeSource(DateTime start = DateTime { 2024, 6, 1, 12, 0, 0 })
        : m_start(start)
    {
    }
    double monotonicSeconds() const override { return m_seconds; }
    DateTime wallClock() const override { return m_start.addSeconds(static_cast<long long>(m_seconds)); }
    void advance(double seconds) { m_seconds += seconds; }

private:
    DateTime m_start;
    double m_seconds { 0 };
};

// The engine's clocks, read by components and routines; the main loop advances them once per frame.
//  - game time: scaled by timeScale and stopped while paused;
//  - real time since start-up: unaffected by pause or scale;
//  - the fixed physics step (0.02 s unless set).
class Time {
public:
    // Game time in seconds at the start of this frame (inside a physics step: that step's time).
    static double time();
    // Seconds since start-up, read live from the source (unaffected by pauses and scale).
    static double realtimeSinceStartup();
    // Game seconds since the previous frame (the fixed step inside a physics step).
    static double deltaTime();
    // Real seconds since the previous frame.
    static double unscaledDeltaTime();
    static double fixedDeltaTime();
    static double timeScale();
    static void setTimeScale(double scale);
    static bool paused();
    static void setPaused(bool paused);
    static long long frameCount();
    // Monotonic seconds from the source.
    static double monotonic();
    // Local wall-clock date and time.
    static DateTime now();

    // Replaces the clock source and resets every clock to zero (tests, headless runner).
    static void setSource(std::shared_ptr<TimeSource> source);
    static TimeSource& source();

    // Called by the main loop.
    static void beginFrame();
    static void beginFixedStep(double gameTime);
    static void endFixedSteps();
    // Game time advanced by this frame, for the physics accumulator.
    static double frameGameDelta();
};

}
