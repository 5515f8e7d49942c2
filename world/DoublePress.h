#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/PointerEvents.h"

class CameraViewController;

// Two taps within 0.35 s on the plotter ("GPS"), the radio ("VHF") or the yacht ("Yacht:1") go
// to that object's view; the view comes from the object's name when it is created (99, no view,
// for any other name).
class DoublePress final : public Engine::Component, public Engine::PointerEventReceiver {
public:
    std::string typeName() const override { return "DoublePress"; }
    void describe(Engine::Description& out) const override;

    Engine::WeakRef<CameraViewController> camViewController;

    static constexpr double kDoubleTapSeconds = 0.35;

    // A press of the object: the second within the double-tap time changes the view.
    void pressed();
    int view() const { return m_view; }

    // The view an object of this name goes to.
    static int viewForName(std::string const& name);

    bool handlesPointerEvent(Engine::PointerEventType type) const override { return type == Engine::PointerEventType::Down; }
    void onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data) override;

protected:
    void onCreate() override;

private:
    int m_view { 99 };
    // No earlier press: the first one never counts as the second of a pair.
    double m_lastPress { -1e9 };
};
