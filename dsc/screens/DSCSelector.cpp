/*
 * Moves a selector label beside a line by deriving its anchors from the line's, and leaves it
 * alone when either lacks a RectTransform.
 */
#include "dsc/screens/DSCSelector.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Simulation::VHF {

namespace {
    constexpr float kSelectorWidth = 0.06f;
}

void placeSelector(LabelRef const& selector, LabelRef const& line)
{
    auto* to = selector ? selector->getComponent<Engine::RectTransform>() : nullptr;
    auto* from = line ? line->getComponent<Engine::RectTransform>() : nullptr;
    if (!to || !from)
        return;
    // A line whose right anchor is at 0.50 gets the selector from 0.50 to 0.56.
    to->anchorMax = { from->anchorMax.x + kSelectorWidth, from->anchorMax.y };
    to->anchorMin = { from->anchorMax.x, from->anchorMin.y };
    // With no offset and no extra size, the anchors alone decide the rectangle.
    to->anchoredPosition = { 0.0f, 0.0f };
    to->sizeDelta = { 0.0f, 0.0f };
    Engine::Log::debug("mode selector moved beside " + line->name());
}

}
