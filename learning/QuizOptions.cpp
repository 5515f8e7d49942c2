/*
 * Shows the state of quiz options: their texts, colours, order numbers and connecting lines.
 * Controllers change fields such as `selected` and `index`, and OrderOption repaints itself from
 * them on each update. Lines work differently: they change only when drawLineTo or collapseLine is
 * called.
 */
#include "learning/QuizOptions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

std::string QuizOption::text() const { return label ? label->text : std::string(); }

void QuizOption::setText(std::string value)
{
    if (label)
        label->setText(std::move(value));
}

Engine::Button* QuizOption::button() const { return gameObject().getComponent<Engine::Button>(); }

void QuizOption::paint(bool lit)
{
    // Image and label are each optional; whichever exists is coloured.
    if (auto* image = gameObject().getComponent<Engine::Image>())
        image->color = lit ? selectedColor : unselectedColor;
    if (label)
        label->color = lit ? Engine::Colors::black : Engine::Colors::white;
}

void QuizOption::describe(Engine::Description& out) const
{
    out.emplace_back("text", text());
    out.emplace_back("selected", selected ? "true" : "false");
}

void TrueFalseOption::describe(Engine::Description& out) const
{
    QuizOption::describe(out);
    out.emplace_back("answered", answered ? "true" : "false");
}

void OrderOption::onUpdate()
{
    paint(selected);
    // `index` counts from 0 and the student sees it from 1, so 0 shows "1" and -1 shows nothing.
    if (orderText)
        orderText->setText(index < 0 ? std::string() : std::to_string(index + 1));
}

void OrderOption::describe(Engine::Description& out) const
{
    QuizOption::describe(out);
    out.emplace_back("number", index < 0 ? std::string("-") : std::to_string(index + 1));
}

void ConnectionOption::collapseLine()
{
    // Cleared before the check below, so the flag is right even for an option without a line.
    m_lineDrawn = false;
    if (!line)
        return;
    line->anchoredPosition = glm::vec2(0.0f);
    // Only the length goes to zero; the line keeps its thickness for the next drawing.
    line->sizeDelta.x = 0.0f;
    line->gameObject().transform().setLocalEulerAngles(glm::vec3(0.0f));
}

void ConnectionOption::drawLineTo(ConnectionOption const& partner)
{
    auto* to = partner.gameObject().getComponent<Engine::RectTransform>();
    if (!line || !to)
        return;
    // The line starts where it hangs from the option (its pivot, at its anchor) and reaches the
    // near edge of the partner: it is turned towards that point and stretched to it.
    line->anchoredPosition = glm::vec2(0.0f);
    // Read after the offset is reset, otherwise an earlier offset would shift the starting point.
    glm::vec2 start = line->position();
    Engine::Rect target = to->worldRect();
    // A partner whose centre is to the left is met at its right edge, any other at its left edge,
    // in both cases at mid height.
    glm::vec2 end { target.center().x < start.x ? target.max().x : target.min().x, target.center().y };
    glm::vec2 d = end - start;
    line->sizeDelta.x = std::sqrt(d.x * d.x + d.y * d.y);
    // With d = (100, 100) the line is about 141.4 long and turned by 45 degrees; atan2 keeps the
    // correct quadrant for partners to the left or below.
    float degrees = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
    line->gameObject().transform().setLocalEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
    m_lineDrawn = true;
}
