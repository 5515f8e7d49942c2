#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string>

namespace Engine {
class Button;
class Text;
}

// One answer button of the scenario question panel: its text, its button, and whether it is the
// correct answer (1) of the question shown.
class SimulationOption final : public Engine::Component {
public:
    std::string typeName() const override { return "SimulationOption"; }

    Engine::WeakRef<Engine::Text> optionText;
    Engine::WeakRef<Engine::Button> btnScene;
    int optionID { 0 };
    int isCorrect { 0 };
};
