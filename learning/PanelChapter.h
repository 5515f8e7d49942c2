/*
 * Holds weak references to the texts and buttons of a chapter card and can report their state; the
 * class itself never sets them, so each has to be checked before use.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Button;
class Text;
}

// The view of one chapter card on the learning home: its texts and its three buttons.
class PanelChapter final : public Engine::Component {
public:
    Engine::WeakRef<Engine::Text> chapSelect;
    Engine::WeakRef<Engine::Text> chapterState;
    Engine::WeakRef<Engine::Text> chapterTitle;
    // Not part of what describe() reports, and neither are the three button captions below.
    Engine::WeakRef<Engine::Text> description;
    Engine::WeakRef<Engine::Text> lastLessonViewed;
    Engine::WeakRef<Engine::Button> evaluationButton;
    Engine::WeakRef<Engine::Button> indexButton;
    Engine::WeakRef<Engine::Button> continueButton;
    Engine::WeakRef<Engine::Text> evaluationText;
    Engine::WeakRef<Engine::Text> indexText;
    Engine::WeakRef<Engine::Text> continueText;

    std::string typeName() const override { return "PanelChapter"; }
    void describe(Engine::Description& out) const override;
};
