/*
 * Helpers for screens that find their buttons and texts in the object tree and reach the
 * application state, each coping with a missing object instead of failing.
 */
#include "scenario/UIBinding.h"

#include "app/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

bool bindButton(Engine::GameObject& root, std::string_view buttonName, std::function<void()> handler, std::string_view screen)
{
    Engine::GameObject* object = root.findChild(buttonName, true);
    Engine::Button* button = object ? object->getComponent<Engine::Button>() : nullptr;
    // A missing object and an object without a Button component end alike: a warning and false.
    if (!button) {
        Engine::Log::warning(std::string(screen) + ": no button '" + std::string(buttonName) + "'");
        return false;
    }
    button->onClick.addListener(std::move(handler));
    return true;
}

Engine::Text* firstChildText(Engine::GameObject& panel)
{
    for (auto const& child : panel.children()) {
        // A child's own text wins over those below it, and its whole subtree is searched before
        // the next sibling.
        if (auto* text = child->getComponent<Engine::Text>())
            return text;
        if (auto* text = firstChildText(*child))
            return text;
    }
    return nullptr;
}

void playTapSound()
{
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
}

std::string labelText(std::string_view key)
{
    GameManager* gm = GameManager::instance();
    return gm ? gm->label(key) : std::string();
}
