#pragma once

#include "dsc/screens/DisplayDSCPagedList.h"
#include "radio/model/MenuItem.h"

#include <memory>
#include <vector>

namespace Simulation::VHF {

// The address-book pick list of a call being composed: option 1 keys an MMSI by hand, then three
// names a page, more, previous and exit (5, 6 and 7 on a full page). More wraps from the last page
// to the first. The picked entry is entry 3 x (_currentPage - 1) + (option - 2) of the list shown.
class DisplayDSCAgenda final : public DisplayDSCPickList {
public:
    using ItemList = std::vector<std::shared_ptr<MenuItem>>;
    static constexpr int kRows = 3;

    DisplayDSCAgenda();
    std::string typeName() const override { return "DisplayDSCAgenda"; }
    // page, the option numbers of more, previous and exit.
    void describe(Engine::Description& out) const override;

    // Finds the rows "LabelItem1" to "LabelItem3" (stored once) and hides them.
    void loadLabels();
    // Shows the next page of names from where the last page ended.
    void fillAgenda(ItemList const& menuItems);
    // The option more: the next page, or back to the first after the last; the pointer stays on more.
    void onMore(ItemList const& menuItems);
    // Shown as it was left: the state fills it.
    void initDisplay() override { }

protected:
    void onEnable() override;
};

}
