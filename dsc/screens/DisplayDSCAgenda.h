#pragma once

#include "radio/model/MenuItem.h"
#include "radio/screens/Display.h"

#include <memory>
#include <vector>

namespace Simulation::VHF {

// The address-book pick list of a call being composed: option 1 keys an MMSI by hand, then three
// names a page, more, previous and exit. More wraps from the last page to the first. The picked
// entry is entry 3 x (_currentPage - 1) + (option - 2) of the list shown.
class DisplayDSCAgenda final : public Display {
public:
    using ItemList = std::vector<std::shared_ptr<MenuItem>>;
    static constexpr int kRows = 3;

    DisplayDSCAgenda();
    std::string typeName() const override { return "DisplayDSCAgenda"; }
    void describe(Engine::Description& out) const override;

    // Finds the rows "LabelItem1" to "LabelItem3" (stored once) and hides them.
    void loadLabels();
    // Shows the next page of names from where the last page ended.
    void fillAgenda(ItemList const& menuItems);
    // The option more: the next page, or back to the first after the last; the pointer stays on more.
    void onMore(ItemList const& menuItems);
    // True while exit is option 7.
    bool regularTags() const;
    void changeTags();
    // More 5, previous 6, exit 7.
    void resetTags();
    void resetCurrentOption() override;
    // Shown as it was left: the state fills it.
    void initDisplay() override { }

    int currentIndex() const { return _currentIndex; }
    int tagsOffset() const { return _tagsOffset; }

    std::vector<LabelRef> labels;
    int _currentPage { 1 };
    LabelRef labelMore;
    LabelRef labelPrev;
    LabelRef labelExit;

protected:
    void onEnable() override;

private:
    int _currentIndex { 0 };
    int _tagsOffset { 0 };
};

}
