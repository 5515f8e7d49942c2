#include "radio/screens/Display.h"

#include "radio/model/Utf8Text.h"

namespace Simulation::VHF {

void Display::describe(Engine::Description& out) const
{
    out.emplace_back("currentOption", std::to_string(_currentOption));
    out.emplace_back("numberOfOptions", std::to_string(_numberOfOptions));
}

std::string Display::checkLenght(std::string const& name)
{
    // Names are counted in letters, not bytes, so an accented name is cut where it shows.
    if (utf8Length(name) <= 10)
        return name;
    return utf8Prefix(name, 11) + "..";
}

std::string Display::generateName(std::string const& name)
{
    if (name.empty())
        return name;
    return "(" + name + ")";
}

}
