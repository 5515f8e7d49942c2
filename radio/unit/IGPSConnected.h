#pragma once

#include "engine/core/DateTime.h"
#include "radio/model/Decimal.h"

namespace Simulation {

// The feed through which the plotter drives a connected device: its power, fix, speed, heading and time.
class IGPSConnected {
public:
    virtual ~IGPSConnected() = default;

    // The plotter reports itself switched on (true) or off.
    virtual void GPSState(bool state) = 0;
    virtual void GPSUpdatePosition(Decimal latitude, Decimal longitude) = 0;
    virtual void GPSUpdateSpeed(int value) = 0;
    virtual void GPSUpdateHeading(int value) = 0;
    virtual void GPSUpdateDateTime(Engine::DateTime date) = 0;
    // The fix is lost: unknown position and time, heading and speed 0.
    virtual void GPSResetValues() = 0;
};

}
