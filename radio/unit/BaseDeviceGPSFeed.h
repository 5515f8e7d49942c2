#pragma once

#include "radio/model/SimPosTimeData.h"
#include "radio/unit/BaseDevice.h"
#include "radio/unit/IGPSConnected.h"

namespace Simulation {

// A device that the plotter feeds: it keeps the plotter's record, a record keyed in by hand, which of
// the two is in use, and whether the plotter says it is on.
class BaseDeviceGPSFeed : public BaseDevice, public IGPSConnected {
public:
    BaseDeviceGPSFeed() = default;

    std::string_view className() const override { return "BaseDeviceGPSFeed"; }

    void updateSimPosTimeData(Decimal latitude, Decimal longitude, int speed, int heading, Engine::DateTime time, float elapsedTime) override;

    // The plotter's power report; the base stores it.
    void GPSState(bool state) override { _GPSPowerOn = state; }
    void GPSUpdatePosition(Decimal latitude, Decimal longitude) override;
    void GPSUpdateSpeed(int value) override { _GPSPosTimeData.speed(value); }
    void GPSUpdateHeading(int value) override { _GPSPosTimeData.heading(value); }
    void GPSUpdateDateTime(Engine::DateTime date) override { _GPSPosTimeData.time(date); }
    void GPSResetValues() override;

    // Stores the plotter's power report without passing it anywhere (used by the radio's states).
    void setGPSState(bool state) { _GPSPowerOn = state; }

    // 1 manual entry, 2 GPS.
    int posSourceMode() const { return _posSourceMode; }
    void posSourceMode(int mode) { _posSourceMode = mode; }
    bool GPSPowerOn() const { return _GPSPowerOn; }
    SimPosTimeData& GPSPosTimeData() { return _GPSPosTimeData; }
    SimPosTimeData& ManualPosTimeData() { return _ManualPosTimeData; }
    // The record in use, always one of the two above.
    SimPosTimeData& currentPosTimeData() { return *_currentPosTimeData; }
    void currentPosTimeData(SimPosTimeData& record) { _currentPosTimeData = &record; }

    int _posSourceMode { 0 };
    bool _GPSPowerOn { false };
    SimPosTimeData _GPSPosTimeData;
    SimPosTimeData _ManualPosTimeData;
    // Points at one of the two records above, members of this same object.
    SimPosTimeData* _currentPosTimeData { &_GPSPosTimeData };
};

}
