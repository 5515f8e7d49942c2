#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}

// One item of the simulator's situations list: a guided scenario's title and summary, its tick
// once the trainee has resolved it, and the button that loads it.
class Situation final : public Engine::Component {
public:
    std::string typeName() const override { return "Situation"; }
    // title, description, done.
    void describe(Engine::Description& out) const override;

    Engine::WeakRef<Engine::Text> situationText;
    Engine::WeakRef<Engine::Text> description;
    Engine::WeakRef<Engine::Image> separatorBar;
    Engine::WeakRef<Engine::Button> btnScene;
    // The tick shown once the scenario is resolved.
    Engine::WeakRef<Engine::GameObject> check;
    bool isDone { false };
};
