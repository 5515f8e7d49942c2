#pragma once

#include "radio/states/VHFActiveState.h"

namespace Simulation::VHF {

class DisplayDSCMMSIAgendaEdit;

// Keying an address-book entry on the entry screen: UP and DOWN step the character under the cursor,
// SCAN moves it right, CLR blanks a name character (or steps back over a blank), ENT ends the name and
// then checks the MMSI. An accepted MMSI brings up the screen's options, run by the address-book state.
class VHFDSCMenuMMSIAgendaEditState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFDSCMenuMMSIAgendaEditState"; }

    void initState() override { }
    void MenuDSCClickDown() override;
    void EntClickDown() override;
    void ClrClick() override;
    void ScanClickDown() override;
    void UpClickDown() override;
    void DownClickDown() override;

    // Neither nine zeros nor nine nines.
    bool isValidMMSI() const;
    bool allZero() const;
    bool defaultMMSI() const;

private:
    DisplayDSCMMSIAgendaEdit* editor() const;
};

}
