#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Simulation {

// An exact base-10 number of up to 28 significant digits with up to 28 decimals, the number type of
// latitudes, longitudes and their minutes. A value is a whole coefficient and a scale (the number of
// decimals); the scale is kept as given, so 1.50 prints "1.50" and still equals 1.5.
//
// Results that need more digits than the type holds are rounded to the nearest, ties to the even digit.
// A result whose whole part needs more than 28 digits, a division by zero and a conversion of an infinite
// or not-a-number float throw std::overflow_error or std::domain_error.
class Decimal {
public:
    static constexpr int kMaxScale = 28;
    static constexpr int kMaxDigits = 28;

    constexpr Decimal() = default;

    // Whole numbers convert implicitly (Position(0, 0)); floats must go through fromFloat or fromDouble,
    // which say how many digits they keep.
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(T value)
    {
        std::uint64_t magnitude;
        if constexpr (std::is_signed_v<T>) {
            m_negative = value < 0;
            magnitude = m_negative ? std::uint64_t(0) - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        } else {
            magnitude = static_cast<std::uint64_t>(value);
        }
        m_low = magnitude;
    }
    Decimal(float) = delete;
    Decimal(double) = delete;

    // A 32-bit float keeps at most 7 significant digits, rounded to the nearest (ties to even); trailing
    // zeros are dropped (0.5f gives 0.5). Magnitudes below 1e-28 give 0.
    static Decimal fromFloat(float value);
    // A 64-bit float keeps at most 15 significant digits, otherwise as fromFloat.
    static Decimal fromDouble(double value);
    // Parses an XML Schema decimal text: optional sign, digits with an optional point ("-75.5", "15.",
    // ".25"), no exponent; blanks around it are allowed. Digits beyond the 28th are rounded off.
    // Nothing is returned for any other text or a whole part of more than 28 digits.
    static std::optional<Decimal> parse(std::string_view text);

    // The nearest double (ties to even), and the nearest float of that double.
    double toDouble() const;
    float toFloat() const;
    // The whole part as an integer (truncated toward zero); throws std::overflow_error when it does not fit.
    std::int64_t toInt64() const;
    int toInt32() const;

    // All digits with the value's own scale: "-15.0754", "0.50", "30".
    std::string toString() const;
    // At least minIntegerDigits whole digits (zero padded) and exactly decimals decimals, rounded to the
    // even digit: format(2, 3) of 4.5245 gives "04.524". The sign is written only for a non-zero result.
    std::string format(int minIntegerDigits, int decimals) const;

    // Toward zero, keeping no decimals.
    Decimal truncate() const;
    // To `decimals` decimals (0 to 28), ties to the even digit; a value with fewer decimals is unchanged.
    Decimal round(int decimals) const;
    Decimal abs() const;

    bool isZero() const { return m_low == 0 && m_high == 0; }
    int scale() const { return m_scale; }

    Decimal operator-() const;
    friend Decimal operator+(Decimal const& a, Decimal const& b);
    friend Decimal operator-(Decimal const& a, Decimal const& b);
    friend Decimal operator*(Decimal const& a, Decimal const& b);
    // Rounded to 28 significant digits; throws std::domain_error when b is zero.
    friend Decimal operator/(Decimal const& a, Decimal const& b);
    Decimal& operator+=(Decimal const& other) { return *this = *this + other; }
    Decimal& operator-=(Decimal const& other) { return *this = *this - other; }
    Decimal& operator*=(Decimal const& other) { return *this = *this * other; }
    Decimal& operator/=(Decimal const& other) { return *this = *this / other; }

    // Compares values, not scales: 1.50 == 1.5.
    friend bool operator==(Decimal const& a, Decimal const& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(Decimal const& a, Decimal const& b) { return compare(a, b) <=> 0; }

private:
    friend struct DecimalAccess;
    static int compare(Decimal const& a, Decimal const& b);

    // The coefficient, below 10^28, split over 96 bits.
    std::uint64_t m_low { 0 };
    std::uint32_t m_high { 0 };
    std::uint8_t m_scale { 0 };
    bool m_negative { false };
};

namespace DecimalLiterals {
    // "15.0754"_dec, for constants written in code; a malformed text is a programmer error and aborts.
    Decimal operator""_dec(char const* text, std::size_t length);
}

}
