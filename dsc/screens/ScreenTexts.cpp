/*
 * Finds screen objects by name, writes label texts into them, and keeps option numbers as text in
 * label tags. setOptionTag and optionTag are the two ends of that storage.
 */
#include "dsc/screens/ScreenTexts.h"

#include "engine/core/TextParsing.h"
#include "engine/ui/Labels.h"
#include "engine/ui/Text.h"

namespace Simulation::VHF {

Engine::GameObject* screenObject(Engine::GameObject& screen, std::string_view name)
{
    Engine::GameObject* found = nullptr;
    screen.visit([&](Engine::GameObject& o) {
        // The screen itself is passed over, so only objects beneath it can match.
        if (&o != &screen && o.name() == name) {
            found = &o;
            return false;
        }
        return true;
    });
    return found;
}

void applyScreenTexts(Engine::GameObject& screen, std::span<ScreenText const> texts)
{
    for (auto const& t : texts) {
        Engine::GameObject* object = screenObject(screen, t.object);
        if (!object)
            continue;
        // An object without a Text component is skipped like a missing one.
        if (auto* text = object->getComponent<Engine::Text>())
            text->setText(Engine::publishedLabel(t.key));
    }
}

std::string screenLabel(std::string_view key) { return Engine::publishedLabel(key); }

int optionTag(LabelRef const& label)
{
    if (!label)
        return 0;
    std::optional<int> number = Engine::parseInt(label->tag());
    // A negative tag also reads as 0, so callers get one value for "no option": "9" gives 9, "-1"
    // gives 0.
    return number && *number >= 0 ? *number : 0;
}

void setOptionTag(LabelRef const& label, int number)
{
    if (label)
        label->setTag(std::to_string(number));
}

}
