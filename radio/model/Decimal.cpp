/*
 * Carries out decimal arithmetic, rounding and text conversion on whole coefficients paired with a
 * scale. Sums and products are first formed exactly in a 256-bit Wide and then brought back to 28
 * digits by DecimalAccess::normalize(), which parsing, division and the conversions from binary
 * floats also use. Results are assembled by DecimalAccess::make(), which keeps zero free of a
 * minus sign; compare() depends on that. Coefficients below 10^28 and scales from 0 to 28 are the
 * invariant the fixed widths and buffer sizes rest on.
 */
#include "radio/model/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Simulation {

namespace {

    __extension__ typedef unsigned __int128 U128;

    // Holds 10^0 to 10^38. The last is the largest power of ten that fits in 128 bits (2^128 is
    // about 3.4 × 10^38), so a longer table would wrap.
    constexpr std::array<U128, 39> makePowersOfTen()
    {
        std::array<U128, 39> powers {};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }

    constexpr auto kPow10 = makePowersOfTen();
    // Exclusive bound: the largest coefficient is 28 nines, which fits the 96 bits of m_high and
    // m_low.
    constexpr U128 kCoefficientLimit = kPow10[Decimal::kMaxDigits];

    // An unsigned 256-bit integer, enough for the exact sum or product of two coefficients (below 10^56)
    // before the result is rounded back into 28 digits.
    struct Wide {
        std::array<std::uint64_t, 4> limb {}; // least significant first

        static Wide from(U128 value)
        {
            Wide w;
            w.limb[0] = static_cast<std::uint64_t>(value);
            w.limb[1] = static_cast<std::uint64_t>(value >> 64);
            return w;
        }

        bool fits128() const { return limb[2] == 0 && limb[3] == 0; }
        U128 low128() const { return (static_cast<U128>(limb[1]) << 64) | limb[0]; }
        // The upper limbs must be checked first, because low128() ignores them and a huge value
        // could otherwise look small.
        bool isBelow(U128 bound) const { return fits128() && low128() < bound; }

        void multiplyBy(std::uint64_t factor)
        {
            U128 carry = 0;
            for (auto& l : limb) {
                // Cannot overflow: the largest 64-bit product plus a 64-bit carry still fits in
                // 128 bits.
                U128 product = static_cast<U128>(l) * factor + carry;
                l = static_cast<std::uint64_t>(product);
                carry = product >> 64;
            }
            if (carry != 0)
                throw std::overflow_error("Decimal: intermediate result out of range");
        }

        void multiplyByPowerOfTen(int exponent)
        {
            while (exponent > 0) {
                // 10^19 is the largest power of ten that fits the 64-bit factor, so an exponent of
                // 28 is applied as 19 and then 9. An exponent of zero or less changes nothing.
                int step = std::min(exponent, 19);
                multiplyBy(static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(step)]));
                exponent -= step;
            }
        }

        // Divides in place and returns the remainder.
        std::uint64_t divideBy(std::uint64_t divisor)
        {
            U128 remainder = 0;
            // Long division from the most significant limb down. The remainder stays below the
            // divisor, so each partial quotient fits one limb.
            for (auto i = limb.size(); i-- > 0;) {
                U128 current = (remainder << 64) | limb[i];
                limb[i] = static_cast<std::uint64_t>(current / divisor);
                remainder = current % divisor;
            }
            return static_cast<std::uint64_t>(remainder);
        }

        void add(Wide const& other)
        {
            U128 carry = 0;
            for (std::size_t i = 0; i < limb.size(); ++i) {
                U128 sum = static_cast<U128>(limb[i]) + other.limb[i] + carry;
                limb[i] = static_cast<std::uint64_t>(sum);
                // A carry out of the top limb is dropped. Aligned operands stay below 10^56, far
                // under 2^256, so the sums made here produce none.
                carry = sum >> 64;
            }
        }

        // Requires *this >= other.
        void subtract(Wide const& other)
        {
            std::uint64_t borrow = 0;
            for (std::size_t i = 0; i < limb.size(); ++i) {
                std::uint64_t a = limb[i];
                std::uint64_t b = other.limb[i];
                std::uint64_t diff = a - b - borrow;
                // Equal limbs still borrow when the lower limb did: 0 - 0 - 1 wraps to 2^64 - 1
                // and passes the borrow on.
                borrow = (a < b || (a == b && borrow != 0)) ? 1 : 0;
                limb[i] = diff;
            }
        }
    };

    int compareWide(Wide const& a, Wide const& b)
    {
        for (auto i = a.limb.size(); i-- > 0;) {
            if (a.limb[i] != b.limb[i])
                return a.limb[i] < b.limb[i] ? -1 : 1;
        }
        return 0;
    }

    Wide multiply(U128 a, U128 b)
    {
        std::array<std::uint64_t, 2> x { static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(a >> 64) };
        std::array<std::uint64_t, 2> y { static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(b >> 64) };
        Wide result;
        for (std::size_t i = 0; i < 2; ++i) {
            U128 carry = 0;
            for (std::size_t j = 0; j < 2; ++j) {
                // The worst case, a full product plus two full 64-bit values, is exactly 2^128 -
                // 1, so this sum just fits.
                U128 current = static_cast<U128>(x[i]) * y[j] + result.limb[i + j] + carry;
                result.limb[i + j] = static_cast<std::uint64_t>(current);
                carry = current >> 64;
            }
            result.limb[i + 2] = static_cast<std::uint64_t>(carry);
        }
        return result;
    }

    // Writes the decimal digits of a coefficient (below 10^38) and returns the end. Two 64-bit halves
    // keep this to one 128-bit division.
    char* writeDigits(U128 value, char* out)
    {
        constexpr std::uint64_t kChunk = 10000000000000000000ull; // 10^19
        auto high = static_cast<std::uint64_t>(value / kChunk);
        auto low = static_cast<std::uint64_t>(value % kChunk);
        if (high == 0)
            return std::to_chars(out, out + 20, low).ptr;
        char* end = std::to_chars(out, out + 20, high).ptr;
        // The low half is written right to left as exactly 19 digits, because its leading zeros
        // count once there is a high half: 10^19 + 5 splits into 1 and 5 and must print a 1,
        // eighteen zeros and a 5.
        for (int i = 18; i >= 0; --i) {
            end[i] = static_cast<char>('0' + low % 10);
            low /= 10;
        }
        return end + 19;
    }

    std::string digitsOf(U128 value)
    {
        char buffer[40];
        // writeDigits() adds no terminating zero, so the string is built from the two ends.
        return std::string(buffer, writeDigits(value, buffer));
    }

    bool isXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

// Builds values from their parts and holds the rounding rule shared by every operation.
struct DecimalAccess {
    static U128 coefficient(Decimal const& d) { return (static_cast<U128>(d.m_high) << 64) | d.m_low; }

    // Does not check its arguments: the caller supplies a coefficient below 10^28 and a scale from
    // 0 to 28.
    static Decimal make(bool negative, U128 coefficient, int scale)
    {
        Decimal d;
        d.m_low = static_cast<std::uint64_t>(coefficient);
        d.m_high = static_cast<std::uint32_t>(coefficient >> 64);
        d.m_scale = static_cast<std::uint8_t>(scale);
        // Zero never carries a sign. compare() settles differing signs without looking at the
        // digits, so a negative zero would sort below zero.
        d.m_negative = negative && coefficient != 0;
        return d;
    }

    // Rounds an exact magnitude × 10^-scale into 28 digits and at most 28 decimals, ties to the even
    // digit. `sticky` says that non-zero digits were already lost below the magnitude's last digit.
    static Decimal normalize(bool negative, Wide magnitude, int scale, bool sticky)
    {
        // A negative scale stands for trailing zeros not yet written: 12 with scale -3 becomes
        // 12000 with scale 0.
        if (scale < 0) {
            magnitude.multiplyByPowerOfTen(-scale);
            scale = 0;
        }
        int roundDigit = 0;
        while (scale > Decimal::kMaxScale || !magnitude.isBelow(kCoefficientLimit)) {
            // With no decimals left to drop, shortening further would remove whole digits and
            // change the size of the number.
            if (scale == 0)
                throw std::overflow_error("Decimal: value out of range");
            // The previous round digit moves into sticky before the next replaces it, so only the
            // last dropped digit decides a tie. 251 at scale 30 drops 1, then 5: the kept 2 rounds
            // up to 3 because of the lost 1, whereas 25 at scale 29 is a true tie and stays 2.
            sticky = sticky || roundDigit != 0;
            roundDigit = static_cast<int>(magnitude.divideBy(10));
            --scale;
        }
        U128 c = magnitude.low128();
        if (roundDigit > 5 || (roundDigit == 5 && (sticky || (c & 1) != 0))) {
            ++c;
            // Rounding up 28 nines gives 10^28, one digit too many. Its last digit is zero, so
            // dividing by ten loses nothing, provided a decimal is left to give up.
            if (c == kCoefficientLimit) {
                if (scale == 0)
                    throw std::overflow_error("Decimal: value out of range");
                c /= 10;
                --scale;
            }
        }
        return make(negative, c, scale);
    }

    // Reads the "d.ddddde±x" text that std::to_chars writes in scientific form.
    static Decimal fromScientific(char const* first, char const* last)
    {
        bool negative = false;
        if (first != last && *first == '-') {
            negative = true;
            ++first;
        }
        U128 c = 0;
        int fractionDigits = 0;
        bool inFraction = false;
        for (; first != last && *first != 'e'; ++first) {
            if (*first == '.') {
                inFraction = true;
                continue;
            }
            c = c * 10 + static_cast<unsigned>(*first - '0');
            if (inFraction)
                ++fractionDigits;
        }
        int exponent = 0;
        // std::from_chars accepts a minus sign but not a plus, so a plus has to be skipped by
        // hand.
        if (first != last)
            std::from_chars(first + 1 + (first[1] == '+' ? 1 : 0), last, exponent);
        int scale = fractionDigits - exponent;
        // Stops at scale 0 so that zeros of the whole part survive. "7.550000e+01" is read as
        // 7550000 with scale 6 - 1 = 5 and shrinks to 755 with scale 1, which is 75.5.
        while (scale > 0 && c % 10 == 0) {
            c /= 10;
            --scale;
        }
        return normalize(negative, Wide::from(c), scale, false);
    }

    template <typename Float>
    static Decimal fromBinary(Float value, int significantDigits)
    {
        if (!std::isfinite(value))
            throw std::overflow_error("Decimal: cannot convert an infinite or not-a-number value");
        if (std::fabs(value) < static_cast<Float>(1e-28))
            return Decimal {};
        std::array<char, 64> buffer {};
        // The precision counts digits after the point, hence one less than the significant digits.
        // A double 0.1 is written as "1.00000000000000e-01" and becomes 1 with scale 1, without
        // the tail of its binary form.
        auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, significantDigits - 1);
        return fromScientific(buffer.data(), result.ptr);
    }
};

Decimal Decimal::fromFloat(float value) { return DecimalAccess::fromBinary(value, 7); }

Decimal Decimal::fromDouble(double value) { return DecimalAccess::fromBinary(value, 15); }

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    while (!text.empty() && isXmlBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isXmlBlank(text.back()))
        text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        // One sign at most is taken; a second one reaches the digit loop and is refused.
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Up to 29 significant digits are kept, enough to round to 28; later ones only count as sticky.
    constexpr int kKeptDigits = Decimal::kMaxDigits + 1;
    U128 c = 0;
    int kept = 0;
    int scale = 0;
    int digitsSeen = 0;
    bool sticky = false;
    bool inFraction = false;
    for (char ch : text) {
        if (ch == '.') {
            if (inFraction)
                return std::nullopt;
            inFraction = true;
            continue;
        }
        if (ch < '0' || ch > '9')
            return std::nullopt;
        ++digitsSeen;
        int digit = ch - '0';
        // Leading zeros use up none of the kept digits, but after the point they still move the
        // scale: "0.0012" gives 12 with scale 4. A text of zeros keeps its decimals too, so "0.00"
        // has scale 2.
        if (kept == 0 && digit == 0) {
            if (inFraction)
                ++scale;
            continue;
        }
        if (kept < kKeptDigits) {
            c = c * 10 + static_cast<unsigned>(digit);
            ++kept;
            if (inFraction)
                ++scale;
        } else {
            sticky = sticky || digit != 0;
            // A whole digit that is not stored still counts as a place, so the scale drops below
            // zero and normalize() then finds the value out of range. An unstored fraction digit
            // only affects rounding.
            if (!inFraction)
                --scale;
        }
    }
    // Refuses an empty text, a lone sign and a lone point, which all pass the loop.
    if (digitsSeen == 0)
        return std::nullopt;
    // A long run of leading zeros after the point is rounded away here rather than digit by digit.
    if (scale > Decimal::kMaxScale + kKeptDigits + 1)
        return DecimalAccess::normalize(false, Wide {}, Decimal::kMaxScale, false);
    // A whole part that is too long becomes an empty result here, so callers of parse() do not
    // have to catch anything.
    try {
        return DecimalAccess::normalize(negative, Wide::from(c), scale, sticky);
    } catch (std::overflow_error const&) {
        return std::nullopt;
    }
}

double Decimal::toDouble() const
{
    U128 c = DecimalAccess::coefficient(*this);
    // Both operands are exact doubles here, so the one division rounds correctly.
    constexpr std::array<double, 23> kExactPowers { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    // Whole numbers below 2^53 and powers of ten up to 10^22 are exact in a double. Scales from 23
    // to 28 therefore take the text path, even for small coefficients.
    if (c < (static_cast<U128>(1) << 53) && m_scale < kExactPowers.size()) {
        double value = static_cast<double>(static_cast<std::uint64_t>(c)) / kExactPowers[m_scale];
        return m_negative ? -value : value;
    }
    // Otherwise the text "digits e-scale" converts with correct rounding.
    char text[48];
    char* end = text;
    if (m_negative)
        *end++ = '-';
    end = writeDigits(c, end);
    *end++ = 'e';
    *end++ = '-';
    end = std::to_chars(end, text + sizeof text, static_cast<int>(m_scale)).ptr;
    double value = 0;
    std::from_chars(text, end, value);
    return value;
}

float Decimal::toFloat() const { return static_cast<float>(toDouble()); }

std::int64_t Decimal::toInt64() const
{
    U128 whole = DecimalAccess::coefficient(*this) / kPow10[m_scale];
    constexpr U128 kMaxPositive = static_cast<U128>(std::numeric_limits<std::int64_t>::max());
    // The negative side reaches one further: -9223372036854775808 is accepted, its positive
    // counterpart is not.
    if (whole > kMaxPositive + (m_negative ? 1 : 0))
        throw std::overflow_error("Decimal: value out of the range of a 64-bit integer");
    // Negates in unsigned arithmetic, because the magnitude 2^63 has no positive signed form.
    if (m_negative)
        return static_cast<std::int64_t>(std::uint64_t(0) - static_cast<std::uint64_t>(whole));
    return static_cast<std::int64_t>(whole);
}

int Decimal::toInt32() const
{
    std::int64_t value = toInt64();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::overflow_error("Decimal: value out of the range of a 32-bit integer");
    return static_cast<int>(value);
}

std::string Decimal::toString() const
{
    std::string digits = digitsOf(DecimalAccess::coefficient(*this));
    if (m_scale > 0) {
        // Pads so that a digit stands before the point: 5 with scale 2 becomes "005" and then
        // "0.05".
        if (digits.size() <= m_scale)
            digits.insert(0, m_scale + 1 - digits.size(), '0');
        digits.insert(digits.size() - m_scale, 1, '.');
    }
    return m_negative ? "-" + digits : digits;
}

std::string Decimal::format(int minIntegerDigits, int decimals) const
{
    decimals = std::clamp(decimals, 0, kMaxScale);
    // After rounding the scale is at most decimals, so the padding length computed for the
    // fraction cannot go below zero.
    Decimal rounded = round(decimals);
    std::string digits = digitsOf(DecimalAccess::coefficient(rounded));
    std::size_t scale = rounded.m_scale;
    if (digits.size() <= scale)
        digits.insert(0, scale + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - scale);
    std::string fraction = digits.substr(digits.size() - scale);
    fraction.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    // The sign is not counted in the width: format(2, 3) of -7.5 gives "-07.500".
    if (whole.size() < static_cast<std::size_t>(std::max(minIntegerDigits, 0)))
        whole.insert(0, static_cast<std::size_t>(minIntegerDigits) - whole.size(), '0');
    std::string out = rounded.m_negative ? "-" + whole : whole;
    if (decimals > 0)
        out += "." + fraction;
    return out;
}

Decimal Decimal::truncate() const
{
    // Going through make() clears the sign when nothing is left, so -0.7 becomes plain 0.
    return DecimalAccess::make(m_negative, DecimalAccess::coefficient(*this) / kPow10[m_scale], 0);
}

Decimal Decimal::round(int decimals) const
{
    decimals = std::clamp(decimals, 0, kMaxScale);
    if (m_scale <= decimals)
        return *this;
    U128 divisor = kPow10[static_cast<std::size_t>(m_scale - decimals)];
    U128 c = DecimalAccess::coefficient(*this);
    U128 quotient = c / divisor;
    U128 remainder = c % divisor;
    U128 half = divisor / 2;
    // The divisor is at least 10, so half is exact. To no decimals, 2.5 has quotient 2 and stays
    // 2, while 3.5 has quotient 3 and becomes 4. At least one digit was dropped, so adding one
    // cannot reach the coefficient limit.
    if (remainder > half || (remainder == half && (quotient & 1) != 0))
        ++quotient;
    return DecimalAccess::make(m_negative, quotient, decimals);
}

Decimal Decimal::abs() const
{
    Decimal copy = *this;
    copy.m_negative = false;
    return copy;
}

Decimal Decimal::operator-() const
{
    Decimal copy = *this;
    copy.m_negative = !m_negative && !isZero();
    return copy;
}

Decimal operator+(Decimal const& a, Decimal const& b)
{
    // Both operands are brought to the larger scale so their digits line up: 1.5 + 0.25 becomes
    // 150 + 25 = 175 with scale 2, which is 1.75.
    int scale = std::max(a.m_scale, b.m_scale);
    Wide x = Wide::from(DecimalAccess::coefficient(a));
    Wide y = Wide::from(DecimalAccess::coefficient(b));
    x.multiplyByPowerOfTen(scale - a.m_scale);
    y.multiplyByPowerOfTen(scale - b.m_scale);
    if (a.m_negative == b.m_negative) {
        x.add(y);
        return DecimalAccess::normalize(a.m_negative, x, scale, false);
    }
    // Wide has no sign, so the smaller magnitude is taken from the larger and the result has the
    // sign of the larger: 5 + -7 gives 2 with the sign of b. Equal magnitudes give zero, whose
    // sign make() clears.
    if (compareWide(x, y) >= 0) {
        x.subtract(y);
        return DecimalAccess::normalize(a.m_negative, x, scale, false);
    }
    y.subtract(x);
    return DecimalAccess::normalize(b.m_negative, y, scale, false);
}

Decimal operator-(Decimal const& a, Decimal const& b) { return a + (-b); }

Decimal operator*(Decimal const& a, Decimal const& b)
{
    Wide product = multiply(DecimalAccess::coefficient(a), DecimalAccess::coefficient(b));
    // Scales add up under multiplication, to 56 at most: 1.5 × 0.25 is 375 with scale 3, or 0.375.
    // Trailing zeros are kept, so 1.50 × 2 is 3.00.
    return DecimalAccess::normalize(a.m_negative != b.m_negative, product, a.m_scale + b.m_scale, false);
}

Decimal operator/(Decimal const& a, Decimal const& b)
{
    if (b.isZero())
        throw std::domain_error("Decimal: division by zero");
    U128 divisor = DecimalAccess::coefficient(b);
    U128 quotient = DecimalAccess::coefficient(a) / divisor;
    U128 remainder = DecimalAccess::coefficient(a) % divisor;
    int extraDigits = 0;
    // Long division, one digit at a time, until the quotient has one digit more than is kept (for
    // rounding) or nothing remains. The remainder stays below the divisor, so ten times it fits.
    while (remainder != 0 && quotient < kPow10[Decimal::kMaxDigits + 1]) {
        remainder *= 10;
        quotient = quotient * 10 + remainder / divisor;
        remainder %= divisor;
        ++extraDigits;
    }
    // Each extra digit adds one decimal: 1 / 8 collects 1, 2 and 5, giving 125 with scale 3. A
    // divisor with more decimals can make the scale negative: 10 / 0.5 is 10 / 5 = 2 with scale
    // -1, which normalize() turns into 20. A remainder left over is passed as sticky, so an
    // inexact quotient is not taken for a tie.
    return DecimalAccess::normalize(a.m_negative != b.m_negative, Wide::from(quotient), a.m_scale - b.m_scale + extraDigits, remainder != 0);
}

int Decimal::compare(Decimal const& a, Decimal const& b)
{
    if (a.m_negative != b.m_negative)
        return a.m_negative ? -1 : 1;
    int scale = std::max(a.m_scale, b.m_scale);
    Wide x = Wide::from(DecimalAccess::coefficient(a));
    Wide y = Wide::from(DecimalAccess::coefficient(b));
    x.multiplyByPowerOfTen(scale - a.m_scale);
    y.multiplyByPowerOfTen(scale - b.m_scale);
    int magnitude = compareWide(x, y);
    // Between two negative numbers the larger magnitude is the smaller value, so the result is
    // reversed: -2 sorts before -1.
    return a.m_negative ? -magnitude : magnitude;
}

namespace DecimalLiterals {

    Decimal operator""_dec(char const* text, std::size_t length)
    {
        // Uses the rules of parse(): a sign belongs inside the quotes, digits past the 28th are
        // rounded, and a whole part that is too long also ends in the abort below.
        auto value = Decimal::parse(std::string_view(text, length));
        if (!value) {
            std::fprintf(stderr, "Decimal literal is not a decimal text: %.*s\n", static_cast<int>(length), text);
            std::abort();
        }
        return *value;
    }

}

}
