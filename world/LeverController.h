#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/PointerEvents.h"

#include <functional>

namespace Engine {
class Slider;
class Transform;
}

namespace Simulation {

// The yacht's throttle: a 3D lever on the bridge, tilted about its pivot from 0° (full astern)
// through 25° (stop) to 50° (full ahead), and its twin on the screen, a vertical slider from 0 to 1
// (0.5 = stop). Dragging the lever up by a pixel tilts it `speed` degrees; a full slider travel is
// the lever's whole 50°. After every move the lever reports its level, (rotation − 25) / 25, from
// -1 (full astern) to 1 (full ahead).
class LeverController final : public Engine::Component, public Engine::PointerEventReceiver {
public:
    using DLGNotifyValue = std::function<void(float value)>;

    std::string typeName() const override { return "LeverController"; }
    void describe(Engine::Description& out) const override;

    float speed { 0.3f };
    Engine::WeakRef<Engine::Slider> backLever;
    DLGNotifyValue notifyDLG;

    // Tilts the lever by value pixels' worth of drag, or by a share of the slider's travel.
    void rotate(float value, bool isPercentual);
    // The slider moved (bound to its value-changed event).
    void rotateFromBack();
    // Lever to stop, slider to 0.5.
    void reset();

    float currentRotation() const { return m_currentRotation; }
    float level() const { return (m_currentRotation - m_levelOffset) / m_rotationFromBase; }

    // Pointer down and drag at a screen point (pixels, y up).
    void mouseDown(glm::vec2 pointer);
    void mouseDrag(glm::vec2 pointer);
    bool handlesPointerEvent(Engine::PointerEventType type) const override;
    void onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data) override;

protected:
    void onCreate() override;
    void onStart() override;

private:
    void setPivot(float degrees);

    Engine::Transform* m_pivot { nullptr };
    float m_startPosition { 0 };
    float m_pointerY { 0 };
    float m_minRotation { 0 };
    float m_maxRotation { 50 };
    float m_currentRotation { 25 };
    float m_levelOffset { 25 };
    float m_rotationFromBase { 25 };
    float m_totalRange { 50 };
    float m_lastSliderPosition { 0.5f };
    bool m_dragging { false };
};

}
