/*
 * Keeps a running average of the unscaled frame time, and a routine that wakes once a second
 * writes the rounded rate to the text on the same object.
 */
#include "app/FPSDisplay.h"

#include "engine/core/Time.h"
#include "engine/services/Application.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

void FPSDisplay::onStart()
{
    if (!Engine::Application::isDebugBuild()) {
        setEnabled(false);
        return;
    }
    m_text = getComponent<Engine::Text>();
    startRoutine("showCR", showCR());
}

void FPSDisplay::onUpdate()
{
    // Each update closes a tenth of the gap to the newest frame. Starting from 0, a first frame of
    // 0.02 s gives 0.002, so early rates read too high.
    m_deltaTime += (Engine::Time::unscaledDeltaTime() - m_deltaTime) * 0.1;
}

Engine::Routine FPSDisplay::showCR()
{
    while (true) {
        // Before the first frame is measured there is no rate to show yet: 0, not infinity.
        if (m_text)
            m_text->setText(std::to_string(std::lround(framesPerSecond())));
        co_await Engine::seconds(1.0);
    }
}

void FPSDisplay::describe(Engine::Description& out) const
{
    out.emplace_back("fps", std::to_string(std::lround(framesPerSecond())));
    out.emplace_back("ms", std::to_string(milliseconds()));
}
