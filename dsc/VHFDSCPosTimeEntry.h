#pragma once

#include "engine/core/DateTime.h"
#include "radio/model/Position.h"

#include <memory>
#include <string>

namespace Simulation::VHF {

class DisplayDSCPosTimeEntry;

// What the two position and time entry states share: the check of a field when its last character
// is accepted, and the keyed characters turned into a position and a time.
struct PosTimeKeying {
    // The keyed position, built when the last character is accepted (null before).
    std::shared_ptr<Position> newPos;
    // The keyed time on the zero date (hour and minute, seconds 0).
    Engine::DateTime newTime {};
    bool isUnknownTime { false };

    // Whether the field ending at the cursor may be accepted; sets the screen's unknown-position and
    // unknown-time marks when 99 or 88 is keyed. Positions inside a field are always valid.
    static bool isValidValue(DisplayDSCPosTimeEntry& screen);
    // The screen's fields as a position and a time.
    void createNewPosTime(DisplayDSCPosTimeEntry const& screen);
    // One ENT while keying: the field checked, the cursor moved on or back. True when the fifteenth
    // character has been accepted.
    static bool enter(DisplayDSCPosTimeEntry& screen);
    // The keyed time as the composer sends it: "HH:mm", or "88:88" when unknown.
    std::string timeText() const;
};

}
