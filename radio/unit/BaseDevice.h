#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "radio/model/Decimal.h"
#include "radio/model/SimPosTimeData.h"
#include "radio/unit/BaseDeviceState.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Simulation {

// An instrument on the bridge that is a state machine of registered state objects: the radio unit and
// the plotter. It also carries the own ship's true position, time, heading and speed, fed every physics
// step by the scene controller.
class BaseDevice : public Engine::Component {
public:
    BaseDevice();
    ~BaseDevice() override;

    // The exact class name of the device ("VHFDevice", "GPSDevice"); states use it to reach their device
    // as its own kind.
    virtual std::string_view className() const { return "BaseDevice"; }

    // Ends the current state, makes the state registered under `newState` current and begins it. An
    // unknown name changes nothing (the current state stays and the name is logged), so the device is
    // never left without a state.
    void changeState(std::string_view newState);
    // The state registered under the name; null when there is none.
    BaseDeviceState* getState(std::string_view aState) const;
    BaseDeviceState* getNextState(std::string_view eventName) const { return getState(eventName); }
    // Null until the first change of state.
    BaseDeviceState* currentState() const { return _currentState; }

    // Writes the true own-ship values: heading, speed, then latitude and longitude into the record's own
    // position object (the same object stays, receivers read it live), then the time (which becomes
    // known). `elapsedTime` is not used.
    virtual void updateSimPosTimeData(Decimal latitude, Decimal longitude, int speed, int heading, Engine::DateTime time, float elapsedTime);
    // Creates and registers the device's states; the base registers none.
    virtual void initStateMachine() { }

    // Registers a state under an event name; a second registration under the same name replaces the first.
    void registerState(std::string eventName, std::unique_ptr<BaseDeviceState> state);

    std::map<std::string, std::unique_ptr<BaseDeviceState>, std::less<>> states;
    std::string _deviceID;
    SimPosTimeData simPosTimeData;

protected:
    BaseDeviceState* _currentState { nullptr };
};

}
