#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Button;
class Text;
}

// One answer option of a scenario's question panel. The panel finds its four options by the tags
// "Option0" to "Option3" and fills them with the question's answers in a new random order.
class SimulationOption final : public Engine::Component {
public:
    std::string typeName() const override { return "SimulationOption"; }
    // text, isCorrect.
    void describe(Engine::Description& out) const override;

    Engine::WeakRef<Engine::Text> optionText;
    Engine::WeakRef<Engine::Button> btnScene;
    // The answer option's id.
    int optionID { 0 };
    // 1 for the correct answer.
    int isCorrect { 0 };
};
