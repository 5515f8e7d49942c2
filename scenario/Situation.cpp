/*
 * Reports an item's title and summary, each empty when its text is not bound, and whether it is
 * done.
 */
#include "scenario/Situation.h"

#include "engine/ui/Text.h"

void Situation::describe(Engine::Description& out) const
{
    out.emplace_back("title", situationText ? situationText->text : std::string());
    out.emplace_back("description", description ? description->text : std::string());
    out.emplace_back("done", isDone ? "true" : "false");
}
