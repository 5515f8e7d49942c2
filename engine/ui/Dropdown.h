#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Listeners.h"

#include <string>
#include <vector>

namespace Engine {

class Text;

// A drop-down list: options by text, the chosen index `value`, and a caption text that shows the
// chosen option. Changing the value, from code or by picking an option, notifies the listeners
// at once (not when it does not change).
//
// A click opens the list: objects "Dropdown List" (the options, one "Item N" button each, laid
// below the drop-down and drawn over the rest of its canvas) and "Blocker" (a full-canvas catcher
// that closes the list when pressed elsewhere) are made under the root canvas; picking an item
// sets the value and closes the list.
class Dropdown final : public Component, public PointerEventReceiver {
public:
    std::string typeName() const override { return "Dropdown"; }
    void describe(Description& out) const override;

    std::vector<std::string> options;
    WeakRef<Text> captionText;
    bool interactable { true };
    // Height of one option line in the open list, canvas units; the font of the option texts.
    float itemHeight { 40.0f };
    std::string itemFont;
    float itemFontSize { 20.0f };
    Listeners<int> onValueChanged;

    int value() const { return m_value; }
    // Clamped to the options there are (0 when there are none).
    void setValue(int value);
    void setValueWithoutNotify(int value);
    void addOptions(std::vector<std::string> const& more);
    void clearOptions();
    // The caption shows options[value], or nothing when there are no options.
    void refreshShownValue();
    // The text of the chosen option; empty when there are none.
    std::string selectedText() const;

    bool isExpanded() const { return static_cast<bool>(m_list); }
    void show();
    void hide();

    bool handlesPointerEvent(PointerEventType type) const override { return type == PointerEventType::Click; }
    void onPointerEvent(PointerEventType type, PointerEventData const& data) override;

protected:
    // The caption shows the chosen option from the start, whatever text the scene gave it.
    void onStart() override { refreshShownValue(); }
    void onDisable() override { hide(); }
    void onDestroy() override { hide(); }

private:
    bool store(int value);

    int m_value { 0 };
    WeakRef<GameObject> m_list;
    WeakRef<GameObject> m_blocker;
};

}
