#include "radio/model/Position.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Simulation {

namespace {

    constexpr float kMetresPerNauticalMile = 1852.0f;
    constexpr float kMinutesPerDegree = 60.0f;
    // The earth's circumference in kilometres, and kilometres to nautical miles, as the plotter uses them.
    constexpr double kEarthCircumferenceKm = 40075.16015625;
    constexpr double kNauticalMilesPerKm = 0.53995680809021;

    constexpr char const* kDegreeSign = "\u00B0";

    std::string padded(long long value, std::size_t width)
    {
        std::string digits = std::to_string(value);
        if (digits.size() < width)
            digits.insert(0, width - digits.size(), '0');
        return digits;
    }

    Decimal fractionalMinutes(Decimal const& coordinate)
    {
        Decimal magnitude = coordinate.abs();
        return (magnitude - magnitude.truncate()) * 60;
    }

    // Whole minutes of a coordinate. Degrees plus setFloatMins(m) is rounded to 28 digits, so the fraction
    // times 60 can come back as 58.99999999999999999999999998 for m = 59; a trainee who keys 15°59' must
    // read 15°59' back. Rounding to ten decimals first removes that arithmetic dust and still leaves a real
    // 59.9999994 at 59; a value that rounds up to a full 60 was below 60 and stays at 59.
    Decimal wholeMinutes(Decimal const& coordinate)
    {
        Decimal minutes = fractionalMinutes(coordinate).round(10).truncate();
        return minutes >= 60 ? Decimal(59) : minutes;
    }

}

Position::Position(Decimal lat, Decimal _long)
    : _latitude(lat)
    , _longitude(_long)
{
}

void Position::setPosition(Decimal latitude, Decimal longitude)
{
    m_unsettled = false;
    m_settledHeld = false;
    _latitude = latitude;
    _longitude = longitude;
}

void Position::setPositionUnknown()
{
    m_unsettled = false;
    m_settledHeld = false;
    _longitude = kUnknownCoordinate;
    _latitude = kUnknownCoordinate;
}

bool Position::isUnknown() const { return longitude() == kUnknownCoordinate; }

void Position::setPositionFromWorldUnits(float lat, float lon)
{
    float latitude = offsetLat + lat / kMetresPerNauticalMile / kMinutesPerDegree;
    float longitude = offsetLon + lon / kMetresPerNauticalMile / kMinutesPerDegree;
    m_degreesLat = latitude;
    m_degreesLon = longitude;
    m_unsettled = true;
}

void Position::settleNow() const
{
    m_unsettled = false;
    // The same float gives the same decimal: compared bit for bit, so that -0 and NaN stay apart.
    auto same = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
    if (!m_settledHeld || !same(m_degreesLat, m_settledLat))
        _latitude = Decimal::fromFloat(m_degreesLat);
    if (!m_settledHeld || !same(m_degreesLon, m_settledLon))
        _longitude = Decimal::fromFloat(m_degreesLon);
    m_settledHeld = true;
    m_settledLat = m_degreesLat;
    m_settledLon = m_degreesLon;
}

float Position::transformLatToWorldUnits(Decimal const& lat) const
{
    return (lat.toFloat() - offsetLat) * kMetresPerNauticalMile * kMinutesPerDegree;
}

float Position::transformLonToWorldUnits(Decimal const& lon) const
{
    return (lon.toFloat() - offsetLon) * kMetresPerNauticalMile * kMinutesPerDegree;
}

void Position::setPositionToWorldUnits(float, float) { }

int Position::getLatDeg() const { return isUnknown() ? 99 : static_cast<int>(latitude().abs().truncate().toInt64()); }

Decimal Position::getLatMin() const { return isUnknown() ? Decimal(99) : wholeMinutes(latitude()); }

std::string Position::getLatHem() const
{
    if (isUnknown())
        return "-";
    return latitude() > 0 ? "n" : "s";
}

int Position::getLongDeg() const { return isUnknown() ? 999 : static_cast<int>(longitude().abs().truncate().toInt64()); }

Decimal Position::getLongMin() const { return isUnknown() ? Decimal(99) : wholeMinutes(longitude()); }

std::string Position::getLongHem() const
{
    if (isUnknown())
        return "-";
    return longitude() > 0 ? "e" : "w";
}

Decimal Position::setFloatMins(Decimal const& minutes) { return ((minutes * 100) / 60) / 100; }

std::string Position::latitudeToString() const
{
    if (isUnknown())
        return "99\u00BA99.999-";
    return padded(latitude().abs().truncate().toInt64(), 2) + kDegreeSign + fractionalMinutes(latitude()).round(3).format(2, 3) + "'" + (latitude() > 0 ? "N" : "S");
}

std::string Position::longitudeToString() const
{
    if (isUnknown())
        return "999\u00BA99.999-";
    return padded(longitude().abs().truncate().toInt64(), 3) + kDegreeSign + fractionalMinutes(longitude()).round(3).format(2, 3) + "'" + (longitude() > 0 ? "E" : "W");
}

std::string Position::latitudeForDisplay() const
{
    if (isUnknown())
        return "99\u00BA99' -";
    return padded(latitude().abs().truncate().toInt64(), 2) + kDegreeSign + wholeMinutes(latitude()).format(2, 0) + "' " + getLatHem();
}

std::string Position::longitudeForDisplay() const
{
    if (isUnknown())
        return "999\u00BA99' -";
    return padded(longitude().abs().truncate().toInt64(), 3) + kDegreeSign + wholeMinutes(longitude()).format(2, 0) + "' " + getLongHem();
}

double Position::CalculateDistance(Position const& location1, Position const& location2)
{
    double lat1 = DegreesToRadians(location1.latitude().toDouble());
    double lon1 = DegreesToRadians(location1.longitude().toDouble());
    double lat2 = DegreesToRadians(location2.latitude().toDouble());
    double lon2 = DegreesToRadians(location2.longitude().toDouble());
    if (lat1 == lat2 && lon1 == lon2)
        return 0.0;

    double deltaLon = std::fabs(lon1 - lon2);
    if (deltaLon > std::numbers::pi)
        deltaLon = 2.0 * std::numbers::pi - deltaLon;
    double cosine = std::sin(lat2) * std::sin(lat1) + std::cos(lat2) * std::cos(lat1) * std::cos(deltaLon);
    // For nearly equal positions rounding can push the sum just past 1, where the arc cosine has no
    // value; a not-a-number distance would then slip through every range check as if heard.
    cosine = std::clamp(cosine, -1.0, 1.0);
    return std::acos(cosine) * kEarthCircumferenceKm / (2.0 * std::numbers::pi) * kNauticalMilesPerKm;
}

double Position::DegreesToRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}
