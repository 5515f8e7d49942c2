/*
 * Checks Decimal by following values from text, floats and integers through rounding and
 * arithmetic, then back to text or binary numbers. Expected results are often compared as printed
 * text, because equality ignores the scale: 1.50 equals 1.5, yet the two print differently. The
 * larger groups run through tables of cases, with the input or expected text added to a failure's
 * trace. The keyed-minutes case chains several operations to show where rounding at 28 digits
 * becomes visible.
 */
#include "radio/model/Decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using Simulation::Decimal;
using namespace Simulation::DecimalLiterals;

namespace {

TEST(Decimal, ParsesAndPrintsDecimalTexts)
{
    struct Case {
        char const* text;
        char const* printed;
    };
    Case const cases[] = {
        { "15.0754", "15.0754" },
        { "-75.5", "-75.5" },
        { "+0.50", "0.50" }, // the scale of the text is kept
        { "15.", "15" },
        { ".25", "0.25" },
        { "  42\n", "42" },
        { "-0.0", "0.0" }, // zero carries no sign
        { "000123.4500", "123.4500" },
        { "0.0000000000000000000000000001", "0.0000000000000000000000000001" },
        { "9999999999999999999999999999", "9999999999999999999999999999" },
        // Beyond 28 significant digits the text is rounded, ties to even.
        { "1.00000000000000000000000000005", "1.000000000000000000000000000" },
        { "1.00000000000000000000000000015", "1.000000000000000000000000000" },
        { "1.000000000000000000000000000150001", "1.000000000000000000000000000" },
        { "1.0000000000000000000000000015", "1.000000000000000000000000002" },
        { "0.00000000000000000000000000005", "0.0000000000000000000000000000" },
        { "0.00000000000000000000000000015", "0.0000000000000000000000000002" },
        { "-0.000000000000000000000000000000000000000000000000000000000000000009", "0.0000000000000000000000000000" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        auto value = Decimal::parse(c.text);
        // An empty optional must not be dereferenced below, so a failed parse ends the whole test
        // here and later cases are not run.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->toString(), c.printed);
    }
}

TEST(Decimal, RejectsTextsThatAreNotDecimals)
{
    // The last text is refused for its size: surplus whole digits cannot be rounded away as
    // surplus fraction digits are.
    for (char const* text : { "", " ", "-", ".", "1.2.3", "1e5", "12a", "0x10", "1,5", "- 1", "10000000000000000000000000000" }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::parse(text).has_value());
    }
}

TEST(Decimal, RoundsToDecimalsWithTiesToEven)
{
    struct Case {
        char const* value;
        int decimals;
        char const* rounded;
    };
    // 4.5245 lies exactly between 4.524 and 4.525 and goes to the even last digit, 4.524. 4.52451
    // is past the tie and goes up.
    Case const cases[] = {
        { "4.5245", 3, "4.524" },
        { "4.5255", 3, "4.526" },
        { "4.52451", 3, "4.525" },
        { "-4.5245", 3, "-4.524" },
        { "2.5", 0, "2" },
        { "3.5", 0, "4" },
        { "59.9999994", 3, "60.000" }, // the plotter's 15°60.000'
        { "1.5", 3, "1.5" }, // fewer decimals: unchanged
        { "-0.0004", 3, "0.000" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Decimal::parse(c.value)->round(c.decimals).toString(), c.rounded);
    }
}

TEST(Decimal, TruncatesTowardZero)
{
    EXPECT_EQ("15.99999999"_dec.truncate().toString(), "15");
    EXPECT_EQ("-75.9"_dec.truncate().toString(), "-75");
    EXPECT_EQ("-0.9"_dec.truncate().toString(), "0");
    // Integer conversion also cuts toward zero, so -75.9 gives -75 and not the floor, -76.
    EXPECT_EQ("-75.9"_dec.toInt64(), -75);
    EXPECT_EQ("179.999"_dec.toInt32(), 179);
    EXPECT_THROW("9999999999999999999999999999"_dec.toInt64(), std::overflow_error);
}

TEST(Decimal, ConvertsFromFloatsKeepingTheirSignificantDigits)
{
    struct Case {
        double value;
        bool single;
        char const* decimal;
    };
    // Floats keep seven significant digits and doubles fifteen, whatever the size: 123456789.0f
    // becomes 123456800. 1e-30f is too small for 28 decimals and becomes zero.
    Case const cases[] = {
        { 15.016666f, true, "15.01667" },
        { 0.1f, true, "0.1" },
        { 0.5f, true, "0.5" },
        { -75.0f, true, "-75" },
        { 123456789.0f, true, "123456800" },
        { 1048576.5f, true, "1048576" }, // exact tie, to even
        { 1048577.5f, true, "1048578" },
        { 1e-30f, true, "0" },
        { 0.1, false, "0.1" },
        { 15.0754, false, "15.0754" },
        { 1.0 / 3.0, false, "0.333333333333333" },
        { -2.0 / 3.0, false, "-0.666666666666667" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.decimal);
        // The table holds floats widened to double, which is exact, so the cast back recovers the
        // same float.
        Decimal d = c.single ? Decimal::fromFloat(static_cast<float>(c.value)) : Decimal::fromDouble(c.value);
        EXPECT_EQ(d.toString(), c.decimal);
    }
    EXPECT_THROW(Decimal::fromFloat(std::numeric_limits<float>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity()), std::overflow_error);
}

TEST(Decimal, ConvertsToTheNearestFloats)
{
    EXPECT_EQ("15.0754"_dec.toDouble(), 15.0754);
    EXPECT_EQ("-75.5"_dec.toDouble(), -75.5);
    EXPECT_EQ("0.3333333333333333333333333333"_dec.toDouble(), 1.0 / 3.0);
    EXPECT_EQ("15.01667"_dec.toFloat(), 15.01667f);
    EXPECT_EQ(Decimal(99).toFloat(), 99.0f);
}

TEST(Decimal, ArithmeticIsExactUntilTwentyEightDigits)
{
    EXPECT_EQ("0.1"_dec + "0.2"_dec, "0.3"_dec);
    // The product keeps the decimals of its factors, two plus none, hence 3.00 rather than 3.
    EXPECT_EQ(("1.50"_dec * 2).toString(), "3.00");
    EXPECT_EQ("1.50"_dec, "1.5"_dec);
    EXPECT_LT("-0.5"_dec, Decimal(0));
    EXPECT_GT("15.0000000000000000000000001"_dec, Decimal(15));
    EXPECT_EQ((Decimal(1) / 3).toString(), "0.3333333333333333333333333333");
    EXPECT_EQ((Decimal(2) / 3).toString(), "0.6666666666666666666666666667");
    // A quotient that comes out exact carries no trailing zeros, unlike the product above.
    EXPECT_EQ((Decimal(30) / 60).toString(), "0.5");
    EXPECT_EQ((Decimal(5) / "0.5"_dec).toString(), "10");
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
    // The sum needs a 29th whole digit, so it throws instead of losing precision.
    EXPECT_THROW("9999999999999999999999999999"_dec + 1, std::overflow_error);
}

// The position entry builds 15°59' as 15 + ((59 × 100) / 60) / 100. With 28 digits the sum is rounded
// just below the exact value, and the minutes read back as 58.99999999999999999999999998: truncating
// them gives 58. Position rounds before truncating (see PositionTest).
TEST(Decimal, KeyedMinutesComeBackJustBelowTheirValue)
{
    // 5900 / 60 gives 98.33… cut to 28 digits. Adding 15 to the fraction then leaves room for only
    // 26 decimals, so two more digits are lost.
    Decimal fraction = ((Decimal(59) * 100) / 60) / 100;
    EXPECT_EQ(fraction.toString(), "0.9833333333333333333333333333");
    Decimal latitude = Decimal(15) + fraction;
    EXPECT_EQ(latitude.toString(), "15.98333333333333333333333333");
    Decimal minutes = (latitude - latitude.truncate()) * 60;
    // 0.98333333333333333333333333 × 60 falls short of 59 by 2 in the 25th decimal.
    EXPECT_EQ(minutes.toString(), "58.99999999999999999999999980");
    EXPECT_EQ(minutes.truncate(), Decimal(58));
    // Rounding to ten decimals absorbs that shortfall before the cut, which is why the order of
    // the two calls matters.
    EXPECT_EQ(minutes.round(10).truncate(), Decimal(59));
}

TEST(Decimal, FormatsWithPaddingAndFixedDecimals)
{
    // The first argument is the least number of whole digits, the second the exact number of
    // decimals; unlike round, format adds missing zeros.
    EXPECT_EQ("4.524"_dec.format(2, 3), "04.524");
    EXPECT_EQ(Decimal(30).format(2, 3), "30.000");
    EXPECT_EQ(Decimal(4).format(2, 0), "04");
    // The sign is settled after rounding, so a value that rounds to zero shows no minus.
    EXPECT_EQ("-0.0001"_dec.format(2, 3), "00.000");
    EXPECT_EQ("-1.5"_dec.format(1, 1), "-1.5");
}

}
