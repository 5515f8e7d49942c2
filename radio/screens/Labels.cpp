#include "radio/screens/Display.h"

#if __has_include("engine/ui/Text.h")
#include "engine/ui/Text.h"
#define VHF_HAVE_TEXT 1
#else
#include <map>
#endif

namespace Simulation::VHF {

void setLabelActive(LabelRef const& label, bool active)
{
    if (label)
        label->setActive(active);
}

bool isLabelActive(LabelRef const& label) { return label && label->activeSelf(); }

#ifdef VHF_HAVE_TEXT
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
    return t ? std::string(t->text()) : std::string();
}
#else
namespace {
    std::map<std::uint64_t, std::string>& texts()
    {
        static std::map<std::uint64_t, std::string> byObject;
        return byObject;
    }
}
void setLabelText(LabelRef const& label, std::string const& text)
{
    if (label)
        texts()[label->id()] = text;
}
std::string labelText(LabelRef const& label)
{
    return label ? texts()[label->id()] : std::string();
}
#endif

}
