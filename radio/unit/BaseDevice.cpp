#include "radio/unit/BaseDevice.h"

#include "engine/core/Log.h"

namespace Simulation {

BaseDevice::BaseDevice() = default;
BaseDevice::~BaseDevice() = default;

void BaseDevice::changeState(std::string_view newState)
{
    // Look the event up before ending anything: a name nobody registered must not leave the instrument
    // stateless, half-way between an ended state and none.
    BaseDeviceState* next = getState(newState);
    if (!next) {
        Engine::Log::warning(std::string(className()) + ": no state registered for event '" + std::string(newState) + "'; staying in "
            + (_currentState ? std::string(_currentState->className()) : std::string("no state")));
        return;
    }
    if (_currentState)
        _currentState->endState();
    _currentState = next;
    _currentState->initState();
}

BaseDeviceState* BaseDevice::getState(std::string_view aState) const
{
    auto it = states.find(aState);
    return it == states.end() ? nullptr : it->second.get();
}

void BaseDevice::registerState(std::string eventName, std::unique_ptr<BaseDeviceState> state)
{
    auto& slot = states[std::move(eventName)];
    // Replacing the state in force would leave the device pointing at a deleted one.
    if (slot && slot.get() == _currentState)
        _currentState = nullptr;
    slot = std::move(state);
}

void BaseDevice::updateSimPosTimeData(Decimal latitude, Decimal longitude, int speed, int heading, Engine::DateTime time, float elapsedTime)
{
    (void)elapsedTime;
    simPosTimeData.heading(heading);
    simPosTimeData.speed(speed);
    simPosTimeData.position()->latitude(latitude);
    simPosTimeData.position()->longitude(longitude);
    simPosTimeData.time(time);
}

}
