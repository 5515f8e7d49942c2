#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

#include <vector>

namespace Engine {
class Button;
class Graphic;
}

// Shows a button's state: while it is not interactable, its image and the texts on it are drawn
// faded, so a trainee sees at once that a locked chapter's buttons or "next" on the last lesson
// do nothing.
class ButtonDimmer final : public Engine::Component {
public:
    // How much of each colour's opacity is kept while the button is disabled.
    float disabledAlpha { 0.35f };

    std::string typeName() const override { return "ButtonDimmer"; }

protected:
    void onCreate() override;
    void onUpdate() override { apply(); }
    void onStart() override { apply(); }

private:
    void apply();
    struct Tinted {
        Engine::Graphic* graphic;
        float alpha;
    };
    std::vector<Tinted> m_graphics;
    Engine::Button* m_button { nullptr };
    bool m_dimmed { false };
};
