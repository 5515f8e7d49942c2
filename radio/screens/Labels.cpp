/*
 * Gives the screens label access that tolerates an unset reference or a missing Text component:
 * writes then do nothing, and reads return false or an empty string.
 */
#include "radio/screens/Display.h"

#include "engine/ui/Text.h"

namespace Simulation::VHF {

void setLabelActive(LabelRef const& label, bool active)
{
    if (label)
        label->setActive(active);
}

bool isLabelActive(LabelRef const& label) { return label && label->activeSelf(); }

void setLabelText(LabelRef const& label, std::string const& text)
{
    if (!label)
        return;
    if (auto* t = label->getComponent<Engine::Text>())
        t->setText(text);
}

std::string labelText(LabelRef const& label)
{
    if (!label)
        return {};
    auto* t = label->getComponent<Engine::Text>();
    return t ? t->text : std::string();
}

}
