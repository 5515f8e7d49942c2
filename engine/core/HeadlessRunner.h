#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <memory>

namespace Engine {

// Steps a runtime without a window on a manual clock: every frame moves game and real time by
// the same fixed delta (1/60 s unless set), so a run repeats exactly.
class HeadlessRunner {
public:
    explicit HeadlessRunner(Runtime& runtime, double frameDelta = 1.0 / 60.0);

    // Runs one frame.
    void step();
    void runFrames(int frames);
    // Runs whole frames until at least `seconds` of clock time have passed (at least one frame).
    // Throws std::out_of_range for a negative time or one beyond maxAdvance().
    void advance(double seconds);
    // The longest advance the runner can count in frames.
    double maxAdvance() const;

    double frameDelta() const { return m_frameDelta; }
    void setFrameDelta(double delta) { m_frameDelta = delta; }
    ManualTimeSource& clock() { return *m_clock; }
    Runtime& runtime() { return m_runtime; }

private:
    Runtime& m_runtime;
    std::shared_ptr<ManualTimeSource> m_clock;
    double m_frameDelta;
    double m_owed { 0 }; // clock time asked for but not yet run, below one frame
};

}
