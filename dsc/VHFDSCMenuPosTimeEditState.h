#pragma once

#include "dsc/VHFDSCPosTimeKeyingState.h"

namespace Simulation::VHF {

class Display;

// The radio's own position and UTC time keyed by hand, from the setup menu, on
// DisplayDSCPosTimeEdit (shown and loaded with the current record by the setup state). UP and DOWN
// change the character under the cursor and ENT accepts it; once the fifteenth is accepted the
// options follow: 1 confirm (the keyed record becomes the radio's manual position, and the manual
// position its source), 2 type again, 3 back to setup, 4 exit.
class VHFDSCMenuPosTimeEditState final : public VHFDSCPosTimeKeyingState {
public:
    using VHFDSCPosTimeKeyingState::VHFDSCPosTimeKeyingState;
    std::string_view className() const override { return "VHFDSCMenuPosTimeEditState"; }

    void initState() override;
    void EntClickDown() override;
    void UpClickDown() override;
    void DownClickDown() override;

    void analizeDisplayDSCPosTimeEdit();
    // The keyed position and time into the radio's manual record: the position object itself; the
    // keyed hour and minute on the record's own date, seconds 0; an unknown time only marks the
    // record's time unknown.
    void setNewPosTime();
    void onExitClick();
    void onPrevPageClick(Display* previousPage);

    std::shared_ptr<Position>& newPos() { return keying.newPos; }
    Engine::DateTime const& newTime() const { return keying.newTime; }
    bool isUnknownTime() const { return keying.isUnknownTime; }

    bool isEditing { false };

protected:
    DisplayDSCPosTimeEntry* entryScreen() const override;
};

}
