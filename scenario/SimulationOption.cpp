/*
 * Reports an option's text, empty when no text is bound, and its correctness as a number.
 */
#include "scenario/SimulationOption.h"

#include "engine/ui/Text.h"

void SimulationOption::describe(Engine::Description& out) const
{
    out.emplace_back("text", optionText ? optionText->text : std::string());
    out.emplace_back("isCorrect", std::to_string(isCorrect));
}
