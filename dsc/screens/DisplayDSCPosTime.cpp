/*
 * Shows a position and time as three one-line texts and can turn the same screen over to keying.
 * initDisplay() sets up the confirm view, while initEditing() hands over to the base's
 * startEntry().
 */
#include "dsc/screens/DisplayDSCPosTime.h"

#include "radio/model/SimPosTimeData.h"

namespace Simulation::VHF {

void DisplayDSCPosTime::initDisplay()
{
    // Stopped before the cursors are hidden, because a running blink would light one again.
    stopRoutine("pointerBlink");
    disablePointers();
    setActiveLabels();
    hideErrorLabels();
}

void DisplayDSCPosTime::initEditing() { startEntry(); }

void DisplayDSCPosTime::loadInfo(std::string const& latitude, std::string const& longitude, std::string const& utc)
{
    setLabelText(LabelLatitude, latitude);
    setLabelText(LabelLongitude, longitude);
    setLabelText(LabelUTC, utc);
}

void DisplayDSCPosTime::loadPosTimeInfo(SimPosTimeData const& posTimeData)
{
    Position unknown;
    unknown.setPositionUnknown();
    Position const& position = posTimeData.position() ? *posTimeData.position() : unknown;
    loadInfo(position.latitudeForDisplay(), position.longitudeForDisplay(), posTimeData.isTimeUnknown() ? SimPosTimeData::getTimeUnknown() : posTimeData.time().format("HH:mm"));
}

}
