/*
 * Holds the row and option handling shared by the paged pick lists.
 */
#include "dsc/screens/ScreenPaging.h"

#include "dsc/screens/ScreenTexts.h"
#include "engine/core/GameObject.h"

namespace Simulation::VHF {

void ScreenPaging::loadRows(Display& screen, std::vector<LabelRef>& rows, std::vector<std::string> const& names)
{
    // Decided once before the loop: the first push_back makes the vector non-empty, so testing
    // inside would store a single row.
    bool const store = rows.empty();
    for (auto const& name : names) {
        Engine::GameObject* object = screenObject(screen.gameObject(), name);
        if (!object)
            continue;
        if (store)
            rows.push_back(object->ref());
        object->setActive(false);
    }
}

void ScreenPaging::hideRows(std::vector<LabelRef> const& rows)
{
    for (auto const& row : rows)
        setLabelActive(row, false);
}

// With `first` at 9 the tags become 9, 10 and 11, and 11 is returned as the option count.
int ScreenPaging::numberOptions(LabelRef const& more, LabelRef const& previous, LabelRef const& exit, int first)
{
    setOptionTag(more, first);
    setOptionTag(previous, first + 1);
    setOptionTag(exit, first + 2);
    return first + 2;
}

}
