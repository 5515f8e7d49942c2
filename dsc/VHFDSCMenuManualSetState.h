#pragma once

#include "radio/model/DSCMessage.h"
#include "radio/states/VHFActiveState.h"

#include <memory>

namespace Simulation::VHF {

class DisplayDSCManualSet;

// Keying the addressee's MMSI of the call being composed, digit by digit from the ninth: UP and DOWN
// change the digit under the blinking cursor, ENT moves to the digit before it and, after the first,
// checks the number against the kind of call. Only a valid number, POWER or DISTRESS leave the entry.
class VHFDSCMenuManualSetState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFDSCMenuManualSetState"; }

    void initState() override;
    void EntClickDown() override;
    void UpClickDown() override;
    void DownClickDown() override;

    // The keyed number suits the composer's call: a group identity (0 then a non-zero digit) for a
    // group call; a coast station (00...) or a ship (a non-zero first digit) for an individual or
    // test call, never nine zeros.
    bool isValidMMSI() const;
    bool allZero() const;
    std::shared_ptr<DSCMessages::DSCMessage> getMessage() const;

private:
    DisplayDSCManualSet* shownEntry() const;
    std::string keyed() const;
};

}
