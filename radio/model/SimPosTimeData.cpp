/*
 * Keeps a position/time record whose constructor allocates the position and whose setter keeps the
 * old one when handed null.
 */
#include "radio/model/SimPosTimeData.h"

#include <cassert>
#include <utility>

namespace Simulation {

SimPosTimeData::SimPosTimeData()
    : _position(std::make_shared<Position>(0, 0))
{
}

void SimPosTimeData::position(std::shared_ptr<Position> value)
{
    assert(value && "a position/time record always holds a position");
    if (value)
        _position = std::move(value);
}

void SimPosTimeData::time(Engine::DateTime const& value)
{
    _time = value;
    _isTimeUnknown = false;
}

}
