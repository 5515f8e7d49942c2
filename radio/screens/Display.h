#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

#include <string>

namespace Simulation::VHF {

// A label of a radio screen: a scene object that is shown or hidden; a text label also carries a text
// (an Engine::Text on the same object).
using LabelRef = Engine::WeakRef<Engine::GameObject>;

// Shows or hides a label; a missing label is skipped.
void setLabelActive(LabelRef const& label, bool active);
bool isLabelActive(LabelRef const& label);
// Writes a text label's text; a missing label or one without a text is skipped.
void setLabelText(LabelRef const& label, std::string const& text);
// The text label's text; empty when it has none.
std::string labelText(LabelRef const& label);

// Base of every screen of the radio's display. The radio shows one screen at a time; its scene
// object's name identifies it, and the states decide what a key means by that name.
class Display : public Engine::Component {
public:
    Display() = default;

    std::string typeName() const override { return "Display"; }
    void describe(Engine::Description& out) const override;

    // The screen's scene object, shown and hidden by the radio.
    Engine::GameObject& getDisplay() const { return gameObject(); }
    std::string const& objectName() const { return gameObject().name(); }

    // Back to the first option; DSC screens reset more.
    virtual void resetCurrentOption() { _currentOption = 1; }
    // Prepares the screen each time it is shown; the base does nothing.
    virtual void initDisplay() { }

    int currentOption() const { return _currentOption; }
    void currentOption(int option) { _currentOption = option; }
    int numberOfOptions() const { return _numberOfOptions; }
    std::string const& displayName() const { return _displayName; }
    void displayName(std::string name) { _displayName = std::move(name); }

    // A name of up to 10 characters unchanged; a longer one cut to 11 characters with ".." appended.
    static std::string checkLenght(std::string const& name);
    // "(" + name + ")"; an empty name stays empty.
    static std::string generateName(std::string const& name);

    int _currentOption { 1 };
    int _numberOfOptions { 0 };
    std::string _displayName;
};

}
