/*
 * Fades a button's graphics while it is not interactable, touching their colours only when that
 * state changes.
 */
#include "learning/ButtonDimmer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

void ButtonDimmer::onCreate()
{
    m_button = getComponent<Engine::Button>();
    for (auto* graphic : gameObject().getComponentsInChildren<Engine::Graphic>(true))
        m_graphics.push_back({ graphic, graphic->color.a });
}

void ButtonDimmer::apply()
{
    bool dim = m_button && !m_button->interactable;
    if (dim == m_dimmed)
        return;
    m_dimmed = dim;
    // Works from the alpha stored at creation, so repeated dimming does not add up: 0.8 becomes
    // 0.28, then 0.8 again.
    for (auto const& t : m_graphics)
        t.graphic->color.a = dim ? t.alpha * disabledAlpha : t.alpha;
}
