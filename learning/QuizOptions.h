#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Color.h"

#include <string>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}

// An answer button of the quiz screen: its text, and the two looks it takes. A lit option shows
// `selectedColor` with black text, any other `unselectedColor` with white text; each option decides
// every frame whether it is lit.
class QuizOption : public Engine::Component {
public:
    // The option's text (a child text of the button).
    Engine::WeakRef<Engine::Text> label;
    Engine::Color selectedColor { 0.95f, 0.71f, 0.20f, 1.0f };
    Engine::Color unselectedColor { 0.17f, 0.30f, 0.44f, 1.0f };
    bool selected { false };

    std::string text() const;
    void setText(std::string value);
    // The button on the option's object (null when it has none).
    Engine::Button* button() const;

    void describe(Engine::Description& out) const override;

protected:
    QuizOption() = default;
    void paint(bool lit);
};

// True or False of a true/false question. It is lit once pressed and while it is the choice.
class TrueFalseOption final : public QuizOption {
public:
    bool value { false }; // true on the True button
    bool answered { false };

    std::string typeName() const override { return "TrueFalseOption"; }
    void describe(Engine::Description& out) const override;

protected:
    void onUpdate() override { paint(answered && selected); }
};

// One of the four options of a selection question; pressing it toggles it.
class SelectionOption final : public QuizOption {
public:
    std::string typeName() const override { return "SelectionOption"; }

protected:
    void onUpdate() override { paint(selected); }
};

// One of the four items of an order question, with the number the student gave it.
class OrderOption final : public QuizOption {
public:
    int index { -1 }; // 0-based place given by the student, -1 while not numbered
    Engine::WeakRef<Engine::Text> orderText;

    std::string typeName() const override { return "OrderOption"; }
    void describe(Engine::Description& out) const override;

protected:
    void onUpdate() override;
};

// An option of a connection question: a left one (`type` true) draws the line to its partner.
class ConnectionOption final : public QuizOption {
public:
    bool type { false }; // true in the left column
    // The line to the partner (left options only): a thin bar whose pivot sits at its start.
    Engine::WeakRef<Engine::RectTransform> line;

    // Puts the line's end back on the option (no line to see).
    void collapseLine();
    // Stretches the line from where it hangs on this option to the near edge of `partner`.
    void drawLineTo(ConnectionOption const& partner);
    // Whether the line reaches out from the option.
    bool lineDrawn() const { return m_lineDrawn; }

    std::string typeName() const override { return "ConnectionOption"; }

protected:
    void onUpdate() override { paint(selected); }

private:
    bool m_lineDrawn { false };
};
