/*
 * Reports the card's texts and button states as name and value pairs.
 */
#include "learning/PanelChapter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// A missing text reads as an empty string.
std::string textOf(Engine::WeakRef<Engine::Text> const& t) { return t ? t->text : std::string(); }
// A missing button and one that cannot be pressed both read as "false", so the report does not
// tell them apart.
std::string enabledOf(Engine::WeakRef<Engine::Button> const& b) { return b && b->interactable ? "true" : "false"; }

}

void PanelChapter::describe(Engine::Description& out) const
{
    out.emplace_back("chapSelect", textOf(chapSelect));
    out.emplace_back("chapterTitle", textOf(chapterTitle));
    out.emplace_back("chapterState", textOf(chapterState));
    out.emplace_back("lastLessonViewed", textOf(lastLessonViewed));
    out.emplace_back("evaluationButton", enabledOf(evaluationButton));
    out.emplace_back("indexButton", enabledOf(indexButton));
    out.emplace_back("continueButton", enabledOf(continueButton));
}
