/*
 * Turns the plotter's key presses into calls on the device and its screens, with one class for
 * each condition the plotter can be in. A state keeps no data of its own here: it reaches the
 * plotter through gps() and moves on by handing changeState an event. The power key leads from off
 * to initializing, initializationComplete leads on to powered on, and doPowerOff asks for off
 * again. A key that a state doesn't override falls through to an empty handler and is ignored.
 */
#pragma once

#include "radio/unit/BaseDeviceState.h"
#include "world/gps/GPSDevice.h"

namespace Simulation::GPS {

// A plotter state; every key does nothing here.
class GPSBaseState : public BaseDeviceState {
public:
    explicit GPSBaseState(GPSDevice& aDevice)
        : BaseDeviceState(aDevice)
    {
    }
    // The cast is unchecked; it holds because the constructor accepts nothing but a GPSDevice.
    GPSDevice& gps() const { return static_cast<GPSDevice&>(*device); }

    void initState() override { }
    void endState() override { }
    virtual void powerOnOffClickUp() { }
    virtual void powerOnOffClickDown() { }
    virtual void UpClickUp() { }
    virtual void UpClickDown() { }
    virtual void DownClickUp() { }
    virtual void DownClickDown() { }
    virtual void LeftClickUp() { }
    virtual void LeftClickDown() { }
    virtual void RightClickUp() { }
    virtual void RightClickDown() { }
    virtual void ZoomInClickUp() { }
    virtual void ZoomInClickDown() { }
    virtual void ZoomOutClickUp() { }
    virtual void ZoomOutClickDown() { }
    virtual void ShowDataClick() { }
    virtual void FollowShipClick() { }
    virtual void GPSDataClick() { }
    virtual void DimmerClick() { }
    virtual void buttonPressed(GPSButtonIDEnum buttonID, float elapsedTime)
    {
        (void)buttonID;
        (void)elapsedTime;
    }
    virtual void updateSimPosTimeData() { }
    virtual void initializationComplete() { }
};

// The powered states: holding the power key counts down to off.
class GPSActiveState : public GPSBaseState {
public:
    using GPSBaseState::GPSBaseState;
    std::string_view className() const override { return "GPSActiveState"; }
    bool isActiveState() const override { return true; }
    void powerOnOffClickDown() override { gps().StarTurningOff(); }
    void powerOnOffClickUp() override
    {
        // Every release runs both calls, even after a short tap, so the countdown stops and its
        // message leaves the screen together.
        gps().StopTurningOff();
        gps().screens().CancelPowerOff();
    }
    virtual void doPowerOff() { gps().changeState(GPSEventsState::GPSOFFEVENT); }
};

// Inherits doPowerOff from the active state but replaces both power key handlers, so the usual
// hold-to-switch-off behaviour applies here only as far as those overrides provide it.
class GPSInitializingState final : public GPSActiveState {
public:
    using GPSActiveState::GPSActiveState;
    std::string_view className() const override { return "GPSInitializingState"; }
    // False although the base class is GPSActiveState, so the class type alone doesn't tell
    // whether the plotter counts as active.
    bool isActiveState() const override { return false; }
    void initState() override;
    void powerOnOffClickDown() override;
    void powerOnOffClickUp() override;
    void initializationComplete() override { gps().changeState(GPSEventsState::GPSONEVENT); }
};

class GPSPowerOnState final : public GPSActiveState {
public:
    using GPSActiveState::GPSActiveState;
    std::string_view className() const override { return "GPSPowerOnState"; }
    void initState() override { gps().PowerOn(); }
    // The number selects the movement: 0 to 3 for up, down, left and right, 4 and 5 for zooming in
    // and out. StopMoveCamera takes no number, so releasing any of these six keys makes the same
    // call, whichever movement was started.
    void UpClickDown() override { gps().StartMoveCamera(0); }
    void UpClickUp() override { gps().StopMoveCamera(); }
    void DownClickDown() override { gps().StartMoveCamera(1); }
    void DownClickUp() override { gps().StopMoveCamera(); }
    void LeftClickDown() override { gps().StartMoveCamera(2); }
    void LeftClickUp() override { gps().StopMoveCamera(); }
    void RightClickDown() override { gps().StartMoveCamera(3); }
    void RightClickUp() override { gps().StopMoveCamera(); }
    void ZoomInClickDown() override { gps().StartMoveCamera(4); }
    void ZoomInClickUp() override { gps().StopMoveCamera(); }
    void ZoomOutClickDown() override { gps().StartMoveCamera(5); }
    void ZoomOutClickUp() override { gps().StopMoveCamera(); }
    void ShowDataClick() override { gps().screens().ShowData(); }
    void FollowShipClick() override { gps().FollowShip(); }
    void GPSDataClick() override { gps().ShowGPSData(); }
    void DimmerClick() override { gps().screens().ChangeDimmer(); }
};

class GPSPowerOffState : public GPSBaseState {
public:
    using GPSBaseState::GPSBaseState;
    std::string_view className() const override { return "GPSPowerOffState"; }
    bool isActiveState() const override { return false; }
    void initState() override;
    // Acts on the press, not the release, so a tap is enough to begin the start-up.
    void powerOnOffClickDown() override { gps().changeState(GPSEventsState::GPSINITIALIZEDEVENT); }
};

// Shares the switched-off state's initState and its inactive answer, but the empty power key
// handler means that no key leads out of it.
class GPSBrokeState final : public GPSPowerOffState {
public:
    using GPSPowerOffState::GPSPowerOffState;
    std::string_view className() const override { return "GPSBrokeState"; }
    void powerOnOffClickDown() override { }
};

}
