#pragma once

#include "engine/core/Component.h"

// The two language buttons of the settings panel. Each only stores the choice: the labels and
// the menu change at the next start (the main menu's own language panel changes them at once).
class Configuration final : public Engine::Component {
public:
    std::string typeName() const override { return "Configuration"; }

    void changeToSpanish();
    void changeToEnglish();
};
