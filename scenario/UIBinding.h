#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Text;
}

// Adds `handler` to the clicks of the button named `buttonName` under `root` (inactive objects
// included). A missing button is logged under `screen`; returns whether the button was found.
bool bindButton(Engine::GameObject& root, std::string_view buttonName, std::function<void()> handler, std::string_view screen);

// The first text among the children of `panel`, depth first (the panel's own text not counted);
// null when it holds none.
Engine::Text* firstChildText(Engine::GameObject& panel);

// Plays the application's tap sound when the application state exists.
void playTapSound();

// The label text of `key` in the trainee's language; empty without the application state.
std::string labelText(std::string_view key);
