#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

// A frame-rate read-out for developers, on a text object; debug builds only (it switches itself
// off in any other build). The frame time is smoothed and the frames per second are written,
// without decimals, at once and then every second.
class FPSDisplay final : public Engine::Component {
public:
    std::string typeName() const override { return "FPSDisplay"; }
    void describe(Engine::Description& out) const override;

    // Smoothed frame time in seconds, and what it comes to.
    double deltaTime() const { return m_deltaTime; }
    double milliseconds() const { return m_deltaTime * 1000.0; }
    double framesPerSecond() const { return m_deltaTime > 0 ? 1.0 / m_deltaTime : 0.0; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Engine::Routine showCR();

    Engine::Text* m_text { nullptr };
    double m_deltaTime { 0 };
};
