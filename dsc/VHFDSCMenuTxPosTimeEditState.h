#pragma once

#include "dsc/VHFDSCPosTimeKeyingState.h"

namespace Simulation::VHF {

// The position and UTC time of a distress alert being composed, keyed on
// DisplayDSCPosTime. UP and DOWN change the character under the cursor, ENT
// accepts it; once the fifteenth is accepted the keyed values go back to the
// composer, which carries on on the same screen. DSC/MENU abandons the alert.
class VHFDSCMenuTxPosTimeEditState final : public VHFDSCPosTimeKeyingState {
public:
    using VHFDSCPosTimeKeyingState::VHFDSCPosTimeKeyingState;
    std::string_view className() const override { return "VHFDSCMenuTxPosTimeEditState"; }

    void initState() override;
    void EntClickDown() override;
    void UpClickDown() override;
    void DownClickDown() override;

protected:
    DisplayDSCPosTimeEntry* entryScreen() const override;
};

} // namespace Simulation::VHF
