/*
 * Checks how a Position turns signed decimal degrees into degrees, minutes, hemispheres and text,
 * and how it takes them from keyed minutes or from scene metres. Scene metres are measured from an
 * origin held by the position itself, so OffsetLat and OffsetLon are set before converting.
 * Latitude comes before longitude in the constructor and setters. The later cases change a
 * position without reading it in between, so a stale coordinate would show up. SimPosTimeData
 * hands out its position through a shared pointer, and readers are expected to see changes made
 * through it.
 */
#include "radio/model/Position.h"
#include "radio/model/SimPosTimeData.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Simulation;
using namespace Simulation::DecimalLiterals;

namespace {

TEST(Position, TextsOfKnownPositions)
{
    struct Case {
        char const* latitude;
        char const* longitude;
        char const* latText;
        char const* lonText;
        char const* latDisplay;
        char const* lonDisplay;
    };
    // The long text rounds minutes to three decimals and does not carry into the degrees, while
    // the display text truncates: 0.99999999 × 60 = 59.9999994 gives 60.000 in one and 59 in the
    // other. Only values above zero read as north or east, so zero reads as south and west.
    Case const cases[] = {
        { "15.0754", "-75.5", "15°04.524'N", "075°30.000'W", "15°04' n", "075°30' w" },
        { "-0.5", "0.25", "00°30.000'S", "000°15.000'E", "00°30' s", "000°15' e" },
        { "0", "0", "00°00.000'S", "000°00.000'W", "00°00' s", "000°00' w" },
        { "15.99999999", "-179.99999999", "15°60.000'N", "179°60.000'W", "15°59' n", "179°59' w" },
        { "-89.000075", "100.000025", "89°00.004'S", "100°00.002'E", "89°00' s", "100°00' e" }, // ties to even
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.latText);
        // The table texts must be valid decimals, because the parse results are dereferenced
        // unchecked.
        Position p(*Decimal::parse(c.latitude), *Decimal::parse(c.longitude));
        EXPECT_EQ(p.latitudeToString(), c.latText);
        EXPECT_EQ(p.longitudeToString(), c.lonText);
        EXPECT_EQ(p.latitudeForDisplay(), c.latDisplay);
        EXPECT_EQ(p.longitudeForDisplay(), c.lonDisplay);
    }
}

TEST(Position, UnknownPositionUsesItsSentinels)
{
    Position p(15, -75);
    p.setPositionUnknown();
    EXPECT_TRUE(p.isUnknown());
    // The unknown texts use the ordinal sign º, not the degree sign ° of known positions, so the
    // two must not be swapped when editing. The hemisphere becomes a dash.
    EXPECT_EQ(p.latitudeToString(), "99º99.999-");
    EXPECT_EQ(p.longitudeToString(), "999º99.999-");
    EXPECT_EQ(p.latitudeForDisplay(), "99º99' -");
    EXPECT_EQ(p.longitudeForDisplay(), "999º99' -");
    EXPECT_EQ(p.getLatDeg(), 99);
    EXPECT_EQ(p.getLongDeg(), 999);
    EXPECT_EQ(p.getLatMin(), Decimal(99));
    EXPECT_EQ(p.getLongMin(), Decimal(99));
    EXPECT_EQ(p.getLatHem(), "-");
    EXPECT_EQ(p.getLongHem(), "-");

    // Longitude 99 alone marks a position as unknown; latitude 99 does not, and a new position
    // counts as known.
    EXPECT_TRUE(Position(12, 99).isUnknown());
    EXPECT_FALSE(Position(99, 10).isUnknown());
    EXPECT_FALSE(Position().isUnknown());
}

TEST(Position, DegreesMinutesAndHemispheres)
{
    // Degrees and minutes come back as magnitudes, with the sign expressed only by the hemisphere
    // letter, which is lower case here but upper case in the long text.
    Position p("-15.0754"_dec, "75.5"_dec);
    EXPECT_EQ(p.getLatDeg(), 15);
    // Minutes are whole: 0.0754 × 60 = 4.524 is cut to 4.
    EXPECT_EQ(p.getLatMin(), Decimal(4));
    EXPECT_EQ(p.getLatHem(), "s");
    EXPECT_EQ(p.getLongDeg(), 75);
    EXPECT_EQ(p.getLongMin(), Decimal(30));
    EXPECT_EQ(p.getLongHem(), "e");
    // 59.9999994 minutes must stay 59, so any rounding done before the cut has to be finer than
    // that gap of 0.0000006.
    EXPECT_EQ(Position("15.99999999"_dec, 0).getLatMin(), Decimal(59));
}

TEST(Position, SetFloatMinsGivesAFractionOfADegree)
{
    EXPECT_EQ(Position::setFloatMins(30), "0.5"_dec);
    EXPECT_EQ(Position::setFloatMins(0), Decimal(0));
    EXPECT_EQ(Position::setFloatMins(15), "0.25"_dec);
}

// Every degree and minute the trainee can key must read back as keyed, on both axes and hemispheres.
TEST(Position, KeyedDegreesAndMinutesReadBackUnchanged)
{
    for (int degrees = 0; degrees <= 179; ++degrees) {
        for (int minutes = 0; minutes <= 59; ++minutes) {
            if (degrees == Position::kUnknownCoordinate && minutes == 0)
                continue; // longitude 99 marks an unknown position
            Decimal coordinate = Decimal(degrees) + Position::setFloatMins(minutes);
            // Latitude is keyed only up to 89 degrees, so above that it is held at zero while
            // longitude goes on to 179.
            Position north(degrees <= 89 ? coordinate : Decimal(0), coordinate);
            Position south(degrees <= 89 ? -coordinate : Decimal(0), -coordinate);
            for (Position const* p : { &north, &south }) {
                SCOPED_TRACE(std::to_string(degrees) + "° " + std::to_string(minutes) + "'");
                EXPECT_EQ(p->getLongDeg(), degrees);
                // ASSERT ends the test at the first misread minute, rather than reporting
                // thousands of similar failures from these nested loops.
                ASSERT_EQ(p->getLongMin(), Decimal(minutes));
                if (degrees <= 89) {
                    EXPECT_EQ(p->getLatDeg(), degrees);
                    ASSERT_EQ(p->getLatMin(), Decimal(minutes));
                }
            }
        }
    }
    // Both minute values are stored slightly low, since 59/60 and 2/60 have no finite decimal
    // form. A plain cut would show 58 and 1.
    Position p(Decimal(15) + Position::setFloatMins(59), -(Decimal(75) + Position::setFloatMins(2)));
    EXPECT_EQ(p.latitudeForDisplay(), "15°59' n");
    EXPECT_EQ(p.longitudeForDisplay(), "075°02' w");
    EXPECT_EQ(p.latitudeToString(), "15°59.000'N");
}

TEST(Position, CalculateDistanceInNauticalMiles)
{
    struct Case {
        Position a;
        Position b;
        double miles;
    };
    // One degree of latitude is 60.108 miles here. A degree of longitude shrinks with the cosine
    // of the latitude: 60.108 × cos 15° = 58.060.
    Case const cases[] = {
        { Position(15, -75), Position(16, -75), 60.108 },
        { Position(15, -75), Position(15, -74), 58.060 },
        { Position(0, 179), Position(0, -179), 120.216 }, // across the date line, the short way
        { Position("15.0754"_dec, "-75.5"_dec), Position("15.0754"_dec, "-75.5"_dec), 0.0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.miles);
        EXPECT_NEAR(Position::CalculateDistance(c.a, c.b), c.miles, 0.0005);
    }
}

// For nearly equal positions rounding can push the cosine sum past 1; the distance must stay a number.
TEST(Position, CalculateDistanceNeverGivesNaN)
{
    // Pairs 0.0000001° apart whose cosine sum comes out as 1.0000000000000002.
    struct Case {
        char const* latitude;
        char const* longitude;
    };
    Case const cases[] = { { "-47.234", "80.7165" }, { "-0.8859", "-43.7139" }, { "14.977", "-141.5217" }, { "6.3402", "142.061" }, { "-3.3072", "-58.5182" } };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.longitude);
        Position a(*Decimal::parse(c.latitude), *Decimal::parse(c.longitude));
        Position b(a.latitude() + "0.0000001"_dec, a.longitude());
        EXPECT_EQ(Position::CalculateDistance(a, a), 0.0);
        // The arc cosine of a value above 1 is NaN, and NaN equals nothing, so this comparison
        // fails if the sum is not limited to 1. The true distance, a few millionths of a mile, is
        // expected to come out as exactly zero.
        EXPECT_EQ(Position::CalculateDistance(a, b), 0.0);
    }
}

TEST(Position, SceneUnitsConvertWithTheOrigin)
{
    Position p;
    p.OffsetLat(15.0f);
    p.OffsetLon(-75.0f);
    // A degree is 111120 scene metres, so 1852 metres is one minute: 15 + 1/60, kept to seven
    // digits as 15.01667.
    p.setPositionFromWorldUnits(1852.0f, 0.0f);
    EXPECT_EQ(p.latitude(), "15.01667"_dec);
    EXPECT_EQ(p.longitude(), Decimal(-75));
    // The wide tolerance allows for the seven-digit latitude: 0.01667 × 111120 = 1852.37, not
    // 1852.
    EXPECT_NEAR(p.transformLatToWorldUnits(p.latitude()), 1852.0f, 1.0f);
    // Longitude uses the same metres per degree as latitude, without a cosine: 0.5 × 111120 =
    // 55560.
    EXPECT_NEAR(p.transformLonToWorldUnits("-74.5"_dec), 55560.0f, 0.01f);
    // This call must leave the stored position alone; taking 0, 0 from the scene would make the
    // latitude 15.
    p.setPositionToWorldUnits(0.0f, 0.0f);
    EXPECT_EQ(p.latitude(), "15.01667"_dec);

    Position copy = p.Clone();
    EXPECT_EQ(copy.OffsetLat(), 15.0f);
    EXPECT_EQ(copy.latitude(), p.latitude());
}

// A position set from scene metres many times and read now and then (a station under way) reads
// what it was last set to, whichever way it is read, copied or overwritten.
TEST(Position, AStationsPositionReadsWhatItWasLastSetToFromSceneUnits)
{
    Position p;
    p.OffsetLat(15.0f);
    p.OffsetLon(-75.0f);
    p.setPositionFromWorldUnits(1852.0f, 0.0f);
    p.setPositionFromWorldUnits(3704.0f, 1852.0f);
    // The copy is taken before anything has been read, so it must carry the pending scene metres
    // and the origin with it.
    Position copy = p.Clone();
    EXPECT_EQ(p.latitude(), "15.03333"_dec);
    EXPECT_EQ(p.longitude(), "-74.98333"_dec);
    EXPECT_EQ(copy.latitudeToString(), p.latitudeToString());
    EXPECT_EQ(copy.longitudeForDisplay(), p.longitudeForDisplay());

    p.setPositionFromWorldUnits(0.0f, -1852.0f);
    // The unknown check is the first read after the move, so it too must work from the new metres.
    EXPECT_FALSE(p.isUnknown());
    // The longitude is now -75.01667, and 0.01667 × 60 = 1.0002 is cut to 1.
    EXPECT_EQ(p.getLongMin(), Decimal(1));
    EXPECT_EQ(p.latitude(), Decimal(15));
    EXPECT_EQ(copy.latitude(), "15.03333"_dec) << "a copy keeps its own";

    p.setPositionFromWorldUnits(1852.0f, 1852.0f);
    // Only the latitude is overwritten, before either coordinate was read; the longitude must
    // still be worked out from the metres set just above.
    p.latitude("16.5"_dec);
    EXPECT_EQ(p.latitude(), "16.5"_dec);
    EXPECT_EQ(p.longitude(), "-74.98333"_dec) << "the other coordinate still from the scene";

    // Set again from the same scene metres as before each overwrite: the scene's reading comes back.
    p.setPositionFromWorldUnits(1852.0f, 1852.0f);
    EXPECT_EQ(p.latitude(), "15.01667"_dec) << "as before it was keyed";
    p.setPositionUnknown();
    EXPECT_TRUE(p.isUnknown());
    EXPECT_EQ(p.latitudeToString(), "99º99.999-");
    p.setPositionFromWorldUnits(1852.0f, 1852.0f);
    EXPECT_EQ(p.longitude(), "-74.98333"_dec) << "as before it was unknown";
    p.setPosition("10"_dec, "20"_dec);
    EXPECT_EQ(p.latitude(), Decimal(10));
    EXPECT_EQ(p.longitude(), Decimal(20));
    p.setPositionFromWorldUnits(1852.0f, 1852.0f);
    EXPECT_EQ(p.latitude(), "15.01667"_dec) << "as before it was set in decimals";
    EXPECT_EQ(p.longitude(), "-74.98333"_dec);
    // This position is never read before being passed on, so CalculateDistance itself has to bring
    // it up to date.
    Position underWay;
    underWay.OffsetLat(15.0f);
    underWay.OffsetLon(-75.0f);
    underWay.setPositionFromWorldUnits(3704.0f, 1852.0f);
    EXPECT_DOUBLE_EQ(Position::CalculateDistance(p, underWay), Position::CalculateDistance(p, Position("15.03333"_dec, "-74.98333"_dec)));
}

TEST(SimPosTimeData, StartsKnownAtTheOriginAndYearOne)
{
    SimPosTimeData record;
    EXPECT_EQ(record.heading(), 0);
    EXPECT_EQ(record.speed(), 0);
    ASSERT_NE(record.position(), nullptr);
    EXPECT_FALSE(record.position()->isUnknown());
    EXPECT_EQ(record.time(), Engine::DateTime::minValue());
    EXPECT_FALSE(record.isTimeUnknown());
    EXPECT_EQ(SimPosTimeData::getTimeUnknown(), "88:88");

    // Setting a time clears the unknown mark, so the flag has to be raised after the time if both
    // are wanted.
    record.isTimeUnknown(true);
    record.time(Engine::DateTime { 2026, 12, 18, 9, 5, 0 });
    EXPECT_FALSE(record.isTimeUnknown());
    EXPECT_EQ(record.time().format("HH:mm"), "09:05");
}

TEST(SimPosTimeData, PositionIsUpdatedInPlaceForLiveReaders)
{
    SimPosTimeData record;
    // The reader keeps the pointer from before the change. Replacing the record's object instead
    // of changing it would leave this reader with the old coordinates.
    std::shared_ptr<Position> reader = record.position();
    record.position()->setPosition("15.5"_dec, "-75.25"_dec);
    EXPECT_EQ(reader->latitude(), "15.5"_dec);
}

}
