#include "engine/core/HeadlessRunner.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Engine {

HeadlessRunner::HeadlessRunner(Runtime& runtime, double frameDelta)
    : m_runtime(runtime)
    , m_clock(std::make_shared<ManualTimeSource>())
    , m_frameDelta(frameDelta)
{
    Time::setSource(m_clock);
}

void HeadlessRunner::step()
{
    m_clock->advance(m_frameDelta);
    m_runtime.frame();
}

void HeadlessRunner::runFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        step();
}

double HeadlessRunner::maxAdvance() const
{
    // One frame short of the count's limit, so the time still owed from earlier advances fits too.
    return (static_cast<double>(std::numeric_limits<int>::max()) - 1.0) * m_frameDelta;
}

void HeadlessRunner::advance(double seconds)
{
    if (!(seconds >= 0) || seconds > maxAdvance())
        throw std::out_of_range("cannot advance the clock by " + std::to_string(seconds) + " s");
    m_owed += seconds;
    // A tiny tolerance keeps 0.5 s at 1/60 s from becoming 31 frames through rounding.
    int frames = static_cast<int>(std::floor(m_owed / m_frameDelta + 1e-6));
    if (frames < 1 && seconds > 0)
        frames = 1;
    m_owed -= frames * m_frameDelta;
    if (m_owed < 0)
        m_owed = 0;
    runFrames(frames);
}

}
