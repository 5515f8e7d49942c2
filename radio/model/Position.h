#pragma once

#include "radio/model/Decimal.h"

#include <string>

namespace Simulation {

// A geographic position in signed decimal degrees (north and east positive), held as exact decimals,
// with the latitude and longitude of the scene origin for converting to and from scene metres.
// Latitude and longitude 99 mark an unknown position; only the longitude is tested.
//
// Properties are read with name() and written with name(value).
class Position {
public:
    static constexpr int kUnknownCoordinate = 99;

    // Latitude 0, longitude 0, origin 0, 0: a known position.
    Position() = default;
    Position(Decimal lat, Decimal _long);

    Decimal const& latitude() const
    {
        settle();
        return _latitude;
    }
    void latitude(Decimal value)
    {
        settle();
        _latitude = value;
        m_settledHeld = false;
    }
    Decimal const& longitude() const
    {
        settle();
        return _longitude;
    }
    void longitude(Decimal value)
    {
        settle();
        _longitude = value;
        m_settledHeld = false;
    }
    // The scene origin, in degrees.
    float OffsetLat() const { return offsetLat; }
    void OffsetLat(float degrees) { offsetLat = degrees; }
    float OffsetLon() const { return offsetLon; }
    void OffsetLon(float degrees) { offsetLon = degrees; }

    void setPosition(Decimal latitude, Decimal longitude);
    void setPositionUnknown();
    bool isUnknown() const;
    // The same coordinates and origin; messages and transmissions carry such copies.
    Position Clone() const { return *this; }

    // From scene metres (z north, x east) in single precision: one degree is 60 nautical miles on both
    // axes, with no cosine of the latitude. Each coordinate keeps 7 significant digits. A station
    // sets its position so every physics step and is read far less often: the degrees are kept as
    // floats and made decimals at the first read.
    void setPositionFromWorldUnits(float lat, float lon);
    // The scene z (north) coordinate in metres of a latitude, in single precision.
    float transformLatToWorldUnits(Decimal const& lat) const;
    // The scene x (east) coordinate in metres of a longitude, in single precision.
    float transformLonToWorldUnits(Decimal const& lon) const;
    // Has no effect; kept because scene code calls it.
    void setPositionToWorldUnits(float lat, float lon);

    // Whole degrees of the absolute latitude; 99 when unknown.
    int getLatDeg() const;
    // Whole minutes of the absolute latitude; 99 when unknown.
    Decimal getLatMin() const;
    // "n" north of the equator, else "s"; "-" when unknown.
    std::string getLatHem() const;
    // Whole degrees of the absolute longitude; 999 when unknown.
    int getLongDeg() const;
    // Whole minutes of the absolute longitude; 99 when unknown.
    Decimal getLongMin() const;
    // "e" east of Greenwich, else "w"; "-" when unknown.
    std::string getLongHem() const;

    // Minutes as a fraction of a degree, ((minutes × 100) / 60) / 100 in decimal arithmetic; the position
    // entry builds a coordinate as degrees + setFloatMins(minutes).
    static Decimal setFloatMins(Decimal const& minutes);

    // "15°04.524'N" (plotter, navigation panel): minutes to three decimals, ties to even, so 15.99999999
    // shows 15°60.000'N. "99º99.999-" when unknown.
    std::string latitudeToString() const;
    // "075°30.000'W"; "999º99.999-" when unknown.
    std::string longitudeToString() const;
    // "15°04' n" (radio screens), whole minutes; "99º99' -" when unknown.
    std::string latitudeForDisplay() const;
    // "075°30' w"; "999º99' -" when unknown.
    std::string longitudeForDisplay() const;

    // The great-circle distance in nautical miles; 0 for equal positions.
    static double CalculateDistance(Position const& location1, Position const& location2);
    static double DegreesToRadians(double degrees);

private:
    void settle() const
    {
        if (m_unsettled)
            settleNow();
    }
    void settleNow() const;

    // Read through latitude() and longitude(), which settle a position set from scene metres first.
    mutable Decimal _latitude;
    mutable Decimal _longitude;
    mutable bool m_unsettled { false };
    float m_degreesLat { 0 };
    float m_degreesLon { 0 };
    // The degrees the decimals above were last settled from, while they still hold them: a yacht
    // moves a fraction of a float's step in degrees each physics step, so mostly nothing changed.
    mutable bool m_settledHeld { false };
    mutable float m_settledLat { 0 };
    mutable float m_settledLon { 0 };
    float offsetLat { 0 };
    float offsetLon { 0 };
};

}
