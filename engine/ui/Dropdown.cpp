/*
 * Keeps a chosen index into a list of option strings, mirrors the chosen text in a caption, and
 * builds the open list from ordinary UI objects only while it is needed. A click toggles between
 * show(), which creates a full-canvas catcher and then the item list under the root canvas, and
 * hide(), which removes both. The catcher and the item buttons call back into this object.
 * setValue() goes through store(), so the caption is already up to date when the listeners run.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {

void Dropdown::describe(Description& out) const
{
    out.emplace_back("value", std::to_string(m_value));
    out.emplace_back("options", std::to_string(options.size()));
    out.emplace_back("selected", selectedText());
}

bool Dropdown::store(int value)
{
    // An empty list is handled apart because std::clamp needs low <= high, and 0 to -1 breaks
    // that. With 3 options, 7 becomes 2 and -1 becomes 0.
    int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (v == m_value)
        return false;
    m_value = v;
    refreshShownValue();
    return true;
}

void Dropdown::setValue(int value)
{
    if (store(value))
        onValueChanged.invoke(m_value);
}

void Dropdown::setValueWithoutNotify(int value) { store(value); }

void Dropdown::addOptions(std::vector<std::string> const& more)
{
    options.insert(options.end(), more.begin(), more.end());
    // The chosen index does not move, but options added to an empty list give index 0 a text to
    // show.
    refreshShownValue();
}

void Dropdown::clearOptions()
{
    options.clear();
    // Set directly rather than through store(), so the listeners are not told.
    m_value = 0;
    refreshShownValue();
}

std::string Dropdown::selectedText() const
{
    // options is public and may shrink without m_value being clamped again, so the index is
    // checked here.
    if (m_value < 0 || m_value >= static_cast<int>(options.size()))
        return {};
    return options[static_cast<std::size_t>(m_value)];
}

void Dropdown::refreshShownValue()
{
    if (Text* caption = captionText.get())
        caption->text = selectedText();
}

void Dropdown::onPointerEvent(PointerEventType, PointerEventData const&)
{
    if (!interactable)
        return;
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::show()
{
    auto* self = getComponent<RectTransform>();
    Canvas* canvas = self ? self->canvas() : nullptr;
    // Checked before anything is created, so a refused call leaves no objects behind.
    if (isExpanded() || !canvas || !isActiveAndEnabled())
        return;
    GameObject& root = canvas->gameObject();

    GameObject& blocker = root.createChild("Blocker");
    auto& blockerRect = blocker.addComponent<RectTransform>();
    blockerRect.stretch();
    auto& blockerImage = blocker.addComponent<Image>();
    // Invisible, yet still a raycast target by default, so it takes the presses.
    blockerImage.color = Colors::clear;
    auto& catcher = blocker.addComponent<PointerHandler>();
    catcher.onPointerClick = [this](PointerEventData const&) { hide(); };
    m_blocker = blocker.ref();

    // The list hangs below the drop-down, as wide as it, placed in canvas units on the root.
    Rect at = self->worldRect();
    float height = itemHeight * static_cast<float>(options.size());
    GameObject& list = root.createChild("Dropdown List");
    auto& listRect = list.addComponent<RectTransform>();
    // Anchored at the root's lower-left corner with a top-left pivot, so the list grows downwards
    // from the drop-down's lower edge: at y 300 with 3 items of 40 it spans 180 to 300.
    listRect.anchorMin = listRect.anchorMax = glm::vec2(0.0f);
    listRect.pivot = { 0.0f, 1.0f };
    listRect.sizeDelta = { at.width, height };
    listRect.anchoredPosition = { at.x, at.y };
    list.addComponent<Image>();
    m_list = list.ref();

    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& item = list.createChild("Item " + std::to_string(i));
        auto& itemRect = item.addComponent<RectTransform>();
        itemRect.anchorMin = { 0.0f, 1.0f };
        itemRect.anchorMax = { 1.0f, 1.0f };
        itemRect.pivot = { 0.5f, 1.0f };
        itemRect.sizeDelta = { 0.0f, itemHeight };
        itemRect.anchoredPosition = { 0.0f, -itemHeight * static_cast<float>(i) };
        auto& itemImage = item.addComponent<Image>();
        itemImage.color = static_cast<int>(i) == m_value ? Color(0.8f, 0.8f, 0.8f, 1.0f) : Colors::white;
        auto& button = item.addComponent<Button>();
        int index = static_cast<int>(i);
        button.onClick.addListener([this, index]() {
            // Closed first, so listeners already see isExpanded() as false and can open the list
            // again.
            hide();
            setValue(index);
        });
        GameObject& label = item.createChild("Item Label");
        label.addComponent<RectTransform>().stretch({ 10.0f, 0.0f }, { 10.0f, 0.0f });
        auto& text = label.addComponent<Text>();
        text.text = options[i];
        text.font = itemFont;
        text.fontSize = itemFontSize;
        text.color = Colors::black;
        text.alignment = Alignment::MiddleLeft;
        // Otherwise the label would take the press meant for the item beneath it.
        text.raycastTarget = false;
    }
}

void Dropdown::hide()
{
    // Hidden at once so the next press already falls through; removed at the end of the frame.
    for (GameObject* o : { m_list.get(), m_blocker.get() })
        if (o) {
            o->setActive(false);
            o->runtime().destroy(*o);
        }
    // Cleared without waiting for the removal, so isExpanded() is false at once and a repeated
    // hide() does nothing.
    m_list = {};
    m_blocker = {};
}

}
