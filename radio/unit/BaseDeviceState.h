#pragma once

#include <string_view>

namespace Simulation {

class BaseDevice;

// One state of an instrument's state machine (the radio, the plotter). A state object is created once
// per device, registered under its event name and keeps its fields from one visit to the next.
class BaseDeviceState {
public:
    explicit BaseDeviceState(BaseDevice& aDevice)
        : device(&aDevice)
    {
    }
    virtual ~BaseDeviceState() = default;
    BaseDeviceState(BaseDeviceState const&) = delete;
    BaseDeviceState& operator=(BaseDeviceState const&) = delete;

    // The exact class name: scenario and question conditions compare it as text.
    virtual std::string_view className() const = 0;

    // Runs when the device changes into this state.
    virtual void initState() = 0;
    // Runs when the device leaves this state (also before re-entering it).
    virtual void endState() = 0;
    // True for every state in which the instrument is powered.
    virtual bool isActiveState() const { return false; }

    // The device given at construction; never changes.
    BaseDevice* const device;
};

}
