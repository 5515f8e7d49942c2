#pragma once

#include "engine/core/DateTime.h"
#include "radio/model/Position.h"

#include <memory>
#include <string>

namespace Simulation {

// A device's position/time record: heading, speed, position and time, as the plotter feeds them or the
// trainee keys them in. Properties are read with name() and written with name(value).
class SimPosTimeData {
public:
    // Heading 0, speed 0, a new position 0, 0, the earliest time (year 1), time known.
    SimPosTimeData();

    int heading() const { return _heading; }
    void heading(int degrees) { _heading = degrees; }
    int speed() const { return _speed; }
    void speed(int knots) { _speed = knots; }

    // Shared, not copied: the record's position is updated in place every physics step and the receiver
    // and the screens read that same object live.
    std::shared_ptr<Position> const& position() const { return _position; }
    // Replaces the record's position object; it must not be null.
    void position(std::shared_ptr<Position> value);

    Engine::DateTime const& time() const { return _time; }
    // Also makes the time known.
    void time(Engine::DateTime const& value);
    bool isTimeUnknown() const { return _isTimeUnknown; }
    void isTimeUnknown(bool unknown) { _isTimeUnknown = unknown; }

    // "88:88", shown in place of an unknown time.
    static std::string getTimeUnknown() { return "88:88"; }

private:
    int _heading { 0 };
    int _speed { 0 };
    std::shared_ptr<Position> _position;
    Engine::DateTime _time { Engine::DateTime::minValue() };
    bool _isTimeUnknown { false };
};

}
