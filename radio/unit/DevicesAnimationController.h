#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

// The press animations of the radio's keys and of the distress key's cover. They change only the look.
class DevicesAnimationController final : public Engine::Component {
public:
    std::string typeName() const override { return "DevicesAnimationController"; }

    // Flips the key's "Pressed" animation flag.
    void ButtonPressed(Engine::GameObject& button);
    // Flips the cover's "Opened" animation flag.
    void DistressCasePressed(Engine::GameObject& distressCase);
};
