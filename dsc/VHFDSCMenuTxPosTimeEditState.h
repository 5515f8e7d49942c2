#pragma once

#include "dsc/VHFDSCPosTimeEntry.h"
#include "radio/states/VHFActiveState.h"

namespace Simulation::VHF {

// The position and UTC time of a distress alert being composed, keyed on
// DisplayDSCPosTime. UP and DOWN change the character under the cursor, ENT
// accepts it; once the fifteenth is accepted the keyed values go back to the
// composer, which carries on on the same screen. DSC/MENU abandons the alert.
class VHFDSCMenuTxPosTimeEditState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override
    {
        return "VHFDSCMenuTxPosTimeEditState";
    }

    void initState() override;
    void MenuDSCClickDown() override;
    void EntClickDown() override;
    void ScanClickDown() override { }
    void UpClickDown() override;
    void UpClickUp() override { }
    void DownClickDown() override;
    void DownClickUp() override { }

    bool isValidValue();
    void createNewPosTime();

    PosTimeKeying keying;
};

} // namespace Simulation::VHF
