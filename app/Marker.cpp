/*
 * Shows one page's number and passes a press on to its paged list. The marker never recolours
 * itself on a press; the list does that when its page changes.
 */
#include "app/Marker.h"

#include "app/PagedListMarkers.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Marker::onCreate()
{
    if (auto* button = getComponent<Engine::Button>())
        button->onClick.addListener([this] {
            // The list and number are read at the press because the list sets them after creating
            // the marker.
            if (PagedListMarkers* list = pagedList.get())
                list->GoToPage(number);
        });
}

void Marker::onStart()
{
    // Pages count from 0 but read from 1: number 0 shows "1".
    if (Engine::Text* text = childText())
        text->setText(std::to_string(number + 1));
}

Engine::Text* Marker::childText() const
{
    // Looks below the children only, so a Text on the marker's own object is not considered.
    for (auto const& child : gameObject().children())
        if (auto* text = child->getComponentInChildren<Engine::Text>(true))
            return text;
    return nullptr;
}

void Marker::SetColored(bool v)
{
    m_active = v;
    if (auto* image = getComponent<Engine::Image>())
        image->color = v ? activeColor : unactiveColor;
    if (Engine::Text* text = childText())
        text->color = v ? textActiveColor : textUnactiveColor;
}

void Marker::describe(Engine::Description& out) const
{
    out.emplace_back("number", std::to_string(number));
    out.emplace_back("active", m_active ? "true" : "false");
    Engine::Text* text = childText();
    out.emplace_back("markerText", text ? text->text : std::string());
}
