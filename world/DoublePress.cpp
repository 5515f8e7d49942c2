/*
 * Turns two quick presses on a named object into a view change. The name is read once at creation,
 * so renaming the object later has no effect.
 */
#include "world/DoublePress.h"

#include "engine/core/Time.h"
#include "world/CameraViewController.h"

int DoublePress::viewForName(std::string const& name)
{
    if (name == "GPS")
        return 1;
    if (name == "VHF")
        return 2;
    if (name == "Yacht:1")
        return 0;
    return 99;
}

void DoublePress::onCreate() { m_view = viewForName(gameObject().name()); }

void DoublePress::pressed()
{
    double now = Engine::Time::time();
    if (now - m_lastPress <= kDoubleTapSeconds)
        if (CameraViewController* views = camViewController.get())
            views->ChangePosition(m_view);
    // Stored after a successful pair too, so a third quick press pairs with the second and asks
    // for the view again.
    m_lastPress = now;
}

void DoublePress::onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const&)
{
    if (type == Engine::PointerEventType::Down)
        pressed();
}

void DoublePress::describe(Engine::Description& out) const { out.emplace_back("doublePressView", std::to_string(m_view)); }
