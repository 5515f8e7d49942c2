/*
 * Feeds the address-book names to the paging code of its base classes, which keeps the page and
 * the row labels. loadLabels has to find the rows before fillAgenda or onMore can use them. The
 * list is passed in on each call and not kept here, so the caller must pass the same one while
 * paging.
 */
#include "dsc/screens/DisplayDSCAgenda.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    // Option 1 keys an MMSI; the names follow it.
    constexpr int kFirstRowOption = 2;

    constexpr std::array<ScreenText, 5> kTexts { {
        { "Title", "DSCAgendaTitlelbl" },
        { "LabelManual", "DSCAgendaManuallbl" },
        { "LabelMore", "DSCMorelbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

// Options 2 to 4 are the names. On page 2, option 3 is entry 3 x 1 + 1 = 4, counted from 0.
DisplayDSCAgenda::DisplayDSCAgenda()
    : DisplayDSCPickList(kRows, kFirstRowOption)
{
}

void DisplayDSCAgenda::describe(Engine::Description& out) const
{
    DisplayDSCPagedList::describe(out);
    // Read from the labels, as these numbers depend on how many names the page shows.
    out.emplace_back("more", std::to_string(optionTag(labelMore)));
    out.emplace_back("previous", std::to_string(optionTag(labelPrev)));
    out.emplace_back("exit", std::to_string(optionTag(labelExit)));
}

void DisplayDSCAgenda::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCAgenda::loadLabels() { ScreenPaging::loadRows(*this, labels, { "LabelItem1", "LabelItem2", "LabelItem3" }); }

void DisplayDSCAgenda::fillAgenda(ItemList const& menuItems)
{
    // A null entry yields an empty name instead of being dereferenced.
    fillRows(static_cast<int>(menuItems.size()), [&](int index) {
        auto const& item = menuItems[static_cast<std::size_t>(index)];
        return item ? item->name() : std::string();
    });
}

void DisplayDSCAgenda::onMore(ItemList const& menuItems)
{
    turnPage(
        static_cast<int>(menuItems.size()), labelMore, [&] { ScreenPaging::hideRows(labels); }, [&] { fillAgenda(menuItems); });
}

}
