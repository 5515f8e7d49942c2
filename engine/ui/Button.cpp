/*
 * Turns pointer events into listener calls; a pointer click and a direct call pass the same check
 * in click().
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::describe(Description& out) const
{
    out.emplace_back("interactable", interactable ? "true" : "false");
    out.emplace_back("listeners", std::to_string(onClick.count()));
}

void Button::click()
{
    if (interactable && isActiveAndEnabled())
        onClick.invoke();
}

bool Button::handlesPointerEvent(PointerEventType type) const
{
    return type == PointerEventType::Down || type == PointerEventType::Up || type == PointerEventType::Click;
}

void Button::onPointerEvent(PointerEventType type, PointerEventData const&)
{
    switch (type) {
    case PointerEventType::Down:
        // A press while not interactable stores false, so the flag never marks a button as held
        // that could not react to it.
        m_pressed = interactable;
        break;
    case PointerEventType::Up:
        m_pressed = false;
        break;
    case PointerEventType::Click:
        click();
        break;
    default:
        break;
    }
}

}
