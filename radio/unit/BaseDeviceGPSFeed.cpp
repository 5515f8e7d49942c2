/*
 * Keeps the plotter's values in a record separate from the true own-ship data, which goes straight
 * to the base class.
 */
#include "radio/unit/BaseDeviceGPSFeed.h"

namespace Simulation {

void BaseDeviceGPSFeed::updateSimPosTimeData(Decimal latitude, Decimal longitude, int speed, int heading, Engine::DateTime time, float elapsedTime)
{
    BaseDevice::updateSimPosTimeData(latitude, longitude, speed, heading, time, elapsedTime);
}

void BaseDeviceGPSFeed::GPSUpdatePosition(Decimal latitude, Decimal longitude)
{
    _GPSPosTimeData.position()->latitude(latitude);
    _GPSPosTimeData.position()->longitude(longitude);
}

// Clears the values inside the same record, so a _currentPosTimeData pointing at it stays valid.
void BaseDeviceGPSFeed::GPSResetValues()
{
    _GPSPosTimeData.position()->setPositionUnknown();
    _GPSPosTimeData.isTimeUnknown(true);
    _GPSPosTimeData.heading(0);
    _GPSPosTimeData.speed(0);
}

}
