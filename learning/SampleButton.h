#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Button;
class Text;
}

// One entry of a chapter's lesson index: the lesson's name on a button that opens it.
class SampleButton final : public Engine::Component {
public:
    Engine::WeakRef<Engine::Button> button;
    Engine::WeakRef<Engine::Text> nameLabel;

    std::string typeName() const override { return "SampleButton"; }
};
