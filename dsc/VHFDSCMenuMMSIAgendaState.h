#pragma once

#include "radio/model/MenuItem.h"
#include "radio/states/VHFActiveState.h"

#include <memory>

namespace Simulation::VHF {

class Display;

// The address book opened from the setup menu: browsing its pages, deleting the entry under the
// pointer with CLR, opening an entry or a new one on the entry screen, and, once the entry's MMSI has
// been accepted there, confirming, modifying or dropping what was keyed.
class VHFDSCMenuMMSIAgendaState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFDSCMenuMMSIAgendaState"; }

    void initState() override { }
    void MenuDSCClickDown() override;
    void EntClickDown() override;
    void ClrClick() override;
    void UpClickDown() override;
    void DownClickDown() override;

    // The list from its first page: every row hidden, then filled from the address book.
    void loadAgenda();
    // ENT on the list, and on the entry screen once its options are shown.
    void analizeDisplayDSCMMSIAgenda();
    void analizeDisplayDSCMMSIAgendaEdit();
    // The pointer is on an entry row that still shows the book's entry at that place.
    bool isItemSelected() const;
    // That entry; null when the pointer is on more, add or previous, or the entry is gone.
    std::shared_ptr<MenuItem> getSelectedAgendaItem() const;
    // The keyed entry replaces the one edited, in its place / is appended to the book.
    void editItem();
    void addItem();
    void onPrevPageClick(Display* previousPage);

    bool isEdit { false };
    int editIndex { 0 };

private:
    // The entry screen shown for `item` (null: a new entry), its name mark blinking.
    void openEditor(std::shared_ptr<MenuItem> const& item);
    // The list shown again from its first page, the pointer on its first option.
    void showList();

    // The entry being edited, to find it again if the book changed meanwhile.
    std::weak_ptr<MenuItem> m_editedItem;
};

}
