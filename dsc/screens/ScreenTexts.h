#pragma once

#include "engine/core/GameObject.h"
#include "radio/screens/Display.h"

#include <span>
#include <string>
#include <string_view>

namespace Simulation::VHF {

// A fixed text of a DSC screen: the label object by name, and the key of the label it shows.
struct ScreenText {
    char const* object;
    char const* key;
};

// Writes each listed label into the object of that name under the screen, exactly as stored in the
// labels of the language in use. Objects missing from the screen are skipped.
void applyScreenTexts(Engine::GameObject& screen, std::span<ScreenText const> texts);

// The text of a label of the language in use; empty when there is none.
std::string screenLabel(std::string_view key);

// The object of that name under the screen, or null.
Engine::GameObject* screenObject(Engine::GameObject& screen, std::string_view name);

// The option number an option label carries as its tag; 0 for a missing label or a tag that is no
// number.
int optionTag(LabelRef const& label);
// Numbers an option label; a missing label is skipped.
void setOptionTag(LabelRef const& label, int number);

}
