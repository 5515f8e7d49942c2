#pragma once

#include "dsc/screens/DisplayDSCPagedList.h"
#include "radio/model/MenuItem.h"

#include <memory>
#include <vector>

namespace Simulation::VHF {

// The address book as the setup menu opens it for editing: four entries a page (name, MMSI and type),
// then more, add and previous screen. On a full page the entries are options 1 to 4 and the others
// 5, 6 and 7; on a short page of n entries they follow as n + 1, n + 2 and n + 3. The picked entry is
// entry 4 x (_currentPage - 1) + (option - 1) of the book.
class DisplayDSCMMSIAgenda final : public DisplayDSCPagedList {
public:
    using ItemList = std::vector<std::shared_ptr<MenuItem>>;
    static constexpr int kRows = 4;
    static constexpr int kFullPageOptions = 7;

    DisplayDSCMMSIAgenda();
    std::string typeName() const override { return "DisplayDSCMMSIAgenda"; }
    // page, currentIndex, the option numbers of more, add and previous.
    void describe(Engine::Description& out) const override;

    // Shows the next page of entries from where the last page ended; a short page renumbers the options.
    void fillAgenda(ItemList const& menuItems);
    // The option more: the next page, or the first one again after the last; the pointer stays on more.
    void onMore(ItemList const& menuItems);
    // Hides every name, MMSI and type label shown; from row index `from` (0 to 3) on.
    void setInactiveLabels();
    void setInactiveLabels(int from);
    // More, add and previous follow the rows filled on a short page.
    void changeTags();
    // More 5, add 6, previous 7.
    void resetTags() override;
    // True while previous is option 7 (a full page).
    bool regularTags() const;
    // Shown as it was left: the states fill it.
    void initDisplay() override { }

    // After the entry at `deletedItemIndex` has been removed from the book: the page, index and option
    // that redrawing starts from. Then reFillAgenda redraws the page from the deleted row on.
    void resetVariables(int deletedItemIndex);
    void reFillAgenda(ItemList const& menuItems);
    // True when no row but the first shows a name.
    bool onlyActive() const;

    // The book index of the entry on an entry row option; -1 on more, add or previous.
    int selectedIndex() const;

    LabelRef labelItem1;
    LabelRef labelItem2;
    LabelRef labelItem3;
    LabelRef labelItem4;
    std::vector<LabelRef> nameLabels;
    std::vector<LabelRef> MMSILabels;
    std::vector<LabelRef> typeLabels;
    LabelRef labelMore;
    LabelRef labelAdd;
    LabelRef labelPrev;

protected:
    void onEnable() override;

private:
    // Writes and shows a row's name and MMSI.
    void writeRow(int row, MenuItem const& item);
    void hideRow(int row);
};

}
