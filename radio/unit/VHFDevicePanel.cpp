// The radio unit's panel: the display backlight and the menu pointer.

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "radio/screens/Display.h"
#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

void VHFDevice::applyDimmerColor()
{
    // A level beyond the colour table (a scenario may set any) takes the table's last colour.
    m_displayColor = dimmerColor(_dimmerLevel);
    if (displayVHF)
        displayVHF->color = m_displayColor;
}

void VHFDevice::checkPointer(int currentOption)
{
    // Only the shown screen's objects are active, so option tags may repeat from screen to screen.
    Engine::Runtime& world = gameObject().runtime();
    Engine::GameObject* pointer = world.findWithTag("pointer");
    Engine::GameObject* option = world.findWithTag(std::to_string(currentOption));
    if (!pointer || !option)
        return;
    auto* pointerRect = pointer->getComponent<Engine::RectTransform>();
    auto* optionRect = option->getComponent<Engine::RectTransform>();
    if (!pointerRect || !optionRect)
        return;
    // A strip 0.05 of the screen wide, just left of the option, as tall as the option.
    pointerRect->anchorMax = { optionRect->anchorMin.x, optionRect->anchorMax.y };
    pointerRect->anchorMin = { optionRect->anchorMin.x - 0.05f, optionRect->anchorMin.y };
    pointerRect->anchoredPosition = { 0, 0 };
    pointerRect->sizeDelta = { 0, 0 };
    Engine::Log::debug("MOVIO PUNTERO");
}

}
