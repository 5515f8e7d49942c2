/*
 * Checks each field of the position and time entry when the cursor stands on its last character,
 * and turns the accepted characters into a position and a UTC time. Each ENT goes through enter,
 * which asks isValidValue and moves the cursor on or back. The marks for unknown position and
 * unknown time live on the screen, so a check made at the latitude degrees decides what the later
 * position fields accept. Once enter has returned true, createNewPosTime reads the whole screen
 * and timeText gives the time as text.
 */
#include "dsc/VHFDSCPosTimeEntry.h"

#include "dsc/screens/DisplayDSCPosTimeEntry.h"
#include "radio/model/Constants.h"
#include "radio/model/SimPosTimeData.h"

namespace Simulation::VHF {

// The cases are the cursor positions that end a field: 1, 3 and 4 for latitude degrees, minutes
// and hemisphere, 7, 9 and 10 for longitude, 12 and 14 for the hour and minutes.
bool PosTimeKeying::isValidValue(DisplayDSCPosTimeEntry& screen)
{
    bool const unknownPos = screen.isUnknownPos;
    switch (screen.currentLabelsIndex) {
    case 1:
        if (screen.getLatDeg() == Constants::UNKNOWN_DEG_LAT) {
            screen.isUnknownPos = true;
            return true;
        }
        // Strictly below 90, so 89 degrees passes and 90 is refused; longitude likewise stops at
        // 179.
        return screen.getLatDeg() < 90;
    case 3:
        // After unknown latitude degrees the rest of the position must be keyed as unknown too, so
        // ordinary minutes such as 30 are refused; the hemispheres then accept any character.
        return unknownPos ? screen.getLatMin() == Constants::UNKNOWN_MINUTES : screen.getLatMin() < 60;
    case 4:
        return unknownPos || screen.getLatHem() == "n" || screen.getLatHem() == "s";
    case 7:
        return unknownPos ? screen.getLonDeg() == Constants::UNKNOWN_DEG_LONG : screen.getLonDeg() < 180;
    case 9:
        return unknownPos ? screen.getLonMin() == Constants::UNKNOWN_MINUTES : screen.getLonMin() < 60;
    case 10:
        return unknownPos || screen.getLonHem() == "e" || screen.getLonHem() == "w";
    case 12:
        if (screen.getUTCHour() == Constants::UNKNOWN_UTC_HOUR) {
            screen.isUnknownTime = true;
            return true;
        }
        return screen.getUTCHour() < 24;
    case 14:
        return screen.getUTCMinutes() == Constants::UNKNOWN_UTC_MINUTES || screen.getUTCMinutes() < 60;
    default:
        return true;
    }
}

bool PosTimeKeying::enter(DisplayDSCPosTimeEntry& screen)
{
    // A completed entry takes no further ENT, so true is returned only for the press that
    // completes it.
    if (screen.currentLabelsIndex >= DisplayDSCPosTimeEntry::kEntryComplete)
        return false;
    if (!isValidValue(screen)) {
        // The blink is stopped before the cursor moves and started again after, so that it follows
        // the cursor to its new place.
        screen.stopPointerBlink();
        screen.setErrorLabel(screen.currentLabelsIndex);
        screen.resetActiveLabel();
        screen.setBlinkPointer();
        return false;
    }
    screen.hideErrorLabels();
    screen.stopPointerBlink();
    screen.setActiveLabel();
    screen.setBlinkPointer();
    return screen.currentLabelsIndex >= DisplayDSCPosTimeEntry::kEntryComplete;
}

void PosTimeKeying::createNewPosTime(DisplayDSCPosTimeEntry const& screen)
{
    newPos = std::make_shared<Position>();
    newTime = Engine::DateTime::minValue();
    isUnknownTime = false;
    // The latitude degrees alone decide that the position is unknown, because isValidValue has
    // held the other fields to match.
    if (screen.getLatDeg() == Constants::UNKNOWN_DEG_LAT) {
        newPos->setPositionUnknown();
    } else {
        Decimal latitude = Decimal(screen.getLatDeg()) + Position::setFloatMins(Decimal(screen.getLatMin()));
        Decimal longitude = Decimal(screen.getLonDeg()) + Position::setFloatMins(Decimal(screen.getLonMin()));
        // The sign goes on after the minutes are added: 33 degrees 30 minutes south must be -(33 +
        // 0.5), not -33 + 0.5.
        if (screen.isSouthernHem())
            latitude = -latitude;
        if (screen.isWesternHem())
            longitude = -longitude;
        newPos->setPosition(latitude, longitude);
    }
    // Either half unknown makes the whole time unknown: hour 12 with minutes 88 passes the checks
    // but ends as "88:88".
    if (screen.getUTCHour() == Constants::UNKNOWN_UTC_HOUR || screen.getUTCMinutes() == Constants::UNKNOWN_UTC_MINUTES) {
        isUnknownTime = true;
    } else {
        newTime.hour = screen.getUTCHour();
        newTime.minute = screen.getUTCMinutes();
    }
}

std::string PosTimeKeying::timeText() const { return isUnknownTime ? SimPosTimeData::getTimeUnknown() : newTime.format("HH:mm"); }

}
