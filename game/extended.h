#pragma once
// Money and food arithmetic is formed with a 64-bit mantissa and rounded to
// double only when the result is stored; that is what makes 3 goldfish cost
// the double nearest 3.6 rather than the one below it.
//
// The shop's figures were always worked out in the x87's 80-bit extended
// format, which only x86 has in hardware. Extended is that format in plain
// C++: a sign, a 64-bit mantissa with its leading bit, and an exponent, with
// every +, - and * rounded to nearest, ties to even, at 64 bits, as the x87
// does at extended precision. So every machine reckons the same money to
// the last bit.
//
// The exponent's range is the x87's at the top (past it a result is
// infinite, as the x87 rounds it). At the bottom the x87 would lose
// precision below 2^-16382; here a value keeps all 64 bits down to that
// and becomes zero under 2^-16445. The shop's figures are doubles and
// counts times constants of at least 0.05, so they never come near either end.
#include "wide.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

namespace corvale {

class Extended {
public:
    constexpr Extended() = default; // +0

    // Exact: every double is an extended value.
    constexpr Extended(double value); // NOLINT: as implicit as the hardware's widening
    // Exact: every int32 fits the mantissa.
    constexpr explicit Extended(std::int32_t value);

    // From the x87's bit pattern: sign and biased exponent, then the mantissa
    // with its explicit leading bit. Only normal numbers, zero and infinity.
    static constexpr Extended fromX87(std::uint16_t signExponent, std::uint64_t mantissa);

    // Rounded to nearest, ties to even; infinite past double's range.
    constexpr explicit operator double() const;

    // The x87's bit pattern of this value (NaN as the x87's default NaN).
    struct X87 {
        std::uint16_t signExponent;
        std::uint64_t mantissa;
        friend constexpr bool operator==(X87, X87) = default;
    };
    constexpr X87 toX87() const;

    constexpr bool isNaN() const { return kind_ == Kind::NaN; }

    constexpr Extended operator-() const
    {
        Extended r = *this;
        r.negative_ = !negative_;
        return r;
    }
    friend constexpr Extended operator+(Extended a, Extended b) { return sum(a, b); }
    friend constexpr Extended operator-(Extended a, Extended b) { return sum(a, -b); }
    friend constexpr Extended operator*(Extended a, Extended b) { return product(a, b); }
    constexpr Extended& operator+=(Extended b) { return *this = *this + b; }

private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

    // A finite value is mantissa_ * 2^(exponent_ - 63), the mantissa's top bit set.
    static constexpr int kMaxExponent = 16383;
    static constexpr int kMinExponent = -16445;
    static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

    constexpr Extended(Kind kind, bool negative, int exponent = 0, std::uint64_t mantissa = 0)
        : kind_(kind), negative_(negative), exponent_(exponent), mantissa_(mantissa)
    {
    }
    static constexpr Extended nan() { return {Kind::NaN, false}; }
    static constexpr Extended zero(bool negative) { return {Kind::Zero, negative}; }
    static constexpr Extended infinity(bool negative) { return {Kind::Infinite, negative}; }

    // Rounds bits.hi.bits.lo * 2^(exponent - 63), bits.hi's top bit set, to 64 bits.
    static constexpr Extended rounded(bool negative, int exponent, wide::U128 bits);
    static constexpr bool magnitudeBelow(const Extended& a, const Extended& b);
    static constexpr Extended sum(Extended a, Extended b);
    static constexpr Extended product(Extended a, Extended b);

    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    int exponent_ = 0;
    std::uint64_t mantissa_ = 0;
};

constexpr Extended::Extended(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    negative_ = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        kind_ = fraction ? Kind::NaN : Kind::Infinite;
    } else if (biased != 0) {
        kind_ = Kind::Finite;
        exponent_ = biased - 1023;
        mantissa_ = (fraction | (std::uint64_t{1} << 52)) << 11;
    } else if (fraction != 0) {
        // Subnormal: fraction * 2^-1074, normalised here.
        const int shift = std::countl_zero(fraction);
        kind_ = Kind::Finite;
        exponent_ = -1011 - shift;
        mantissa_ = fraction << shift;
    }
}

constexpr Extended::Extended(std::int32_t value)
{
    if (value == 0)
        return;
    negative_ = value < 0;
    // Through 64 bits, so that the lowest int32 has a magnitude too.
    const std::int64_t wider = value;
    const auto magnitude = static_cast<std::uint64_t>(negative_ ? -wider : wider);
    const int shift = std::countl_zero(magnitude);
    kind_ = Kind::Finite;
    exponent_ = 63 - shift;
    mantissa_ = magnitude << shift;
}

constexpr Extended Extended::fromX87(std::uint16_t signExponent, std::uint64_t mantissa)
{
    const bool negative = (signExponent & 0x8000) != 0;
    const int biased = signExponent & 0x7FFF;
    if (biased == 0)
        return zero(negative);
    if (biased == 0x7FFF)
        return infinity(negative);
    return {Kind::Finite, negative, biased - 16383, mantissa | kTopBit};
}

constexpr Extended::operator double() const
{
    const std::uint64_t sign = negative_ ? kTopBit : 0;
    switch (kind_) {
    case Kind::Zero:
        return std::bit_cast<double>(sign);
    case Kind::Infinite:
        return negative_ ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
    case Kind::NaN:
        return std::numeric_limits<double>::quiet_NaN();
    case Kind::Finite:
        break;
    }
    if (exponent_ > 1023)
        return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    // The bits that fall below double's last place: 11 for a normal double,
    // more for a subnormal one, whose last place is fixed at 2^-1074.
    const int drop = exponent_ >= -1022 ? 11 : -1011 - exponent_;
    if (drop > 64)
        return std::bit_cast<double>(sign); // under half the least subnormal
    std::uint64_t kept = drop == 64 ? 0 : mantissa_ >> drop;
    const std::uint64_t rest =
        drop == 64 ? mantissa_ : mantissa_ & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    if (rest > half || (rest == half && (kept & 1)))
        ++kept;
    if (drop > 11) // subnormal; a carry into bit 52 makes the least normal, as it should
        return std::bit_cast<double>(sign | kept);
    int exponent = exponent_;
    if (kept == std::uint64_t{1} << 53) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent > 1023)
        return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    const auto biased = static_cast<std::uint64_t>(exponent + 1023);
    return std::bit_cast<double>(sign | (biased << 52) | (kept & ((std::uint64_t{1} << 52) - 1)));
}

constexpr Extended::X87 Extended::toX87() const
{
    const std::uint16_t sign = negative_ ? 0x8000 : 0;
    switch (kind_) {
    case Kind::Zero:
        return {sign, 0};
    case Kind::Infinite:
        return {static_cast<std::uint16_t>(sign | 0x7FFF), kTopBit};
    case Kind::NaN:
        return {0xFFFF, 0xC000000000000000u};
    case Kind::Finite:
        break;
    }
    return {static_cast<std::uint16_t>(sign | (exponent_ + 16383)), mantissa_};
}

constexpr Extended Extended::rounded(bool negative, int exponent, wide::U128 bits)
{
    std::uint64_t mantissa = bits.hi;
    if (bits.lo > kTopBit || (bits.lo == kTopBit && (mantissa & 1))) {
        if (++mantissa == 0) {
            mantissa = kTopBit;
            ++exponent;
        }
    }
    if (exponent > kMaxExponent)
        return infinity(negative);
    if (exponent < kMinExponent)
        return zero(negative);
    return {Kind::Finite, negative, exponent, mantissa};
}

constexpr bool Extended::magnitudeBelow(const Extended& a, const Extended& b)
{
    return a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.mantissa_ < b.mantissa_);
}

constexpr Extended Extended::sum(Extended a, Extended b)
{
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
        return nan();
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == b.kind_ && a.negative_ != b.negative_)
            return nan();
        return a.kind_ == Kind::Infinite ? a : b;
    }
    if (b.kind_ == Kind::Zero)
        return a.kind_ == Kind::Zero ? zero(a.negative_ && b.negative_) : a;
    if (a.kind_ == Kind::Zero)
        return b;
    if (magnitudeBelow(a, b))
        std::swap(a, b);
    // The smaller is aligned below the larger; 64 bits under both mantissas and
    // a sticky lowest bit keep the exact sum's rounding.
    const int gap = a.exponent_ - b.exponent_;
    const wide::U128 big{a.mantissa_, 0};
    const wide::U128 small = wide::shiftRightSticky({b.mantissa_, 0}, gap > 128 ? 128 : gap);
    int exponent = a.exponent_;
    if (a.negative_ == b.negative_) {
        bool carry = false;
        wide::U128 total = wide::add(big, small, carry);
        if (carry) {
            total = wide::shiftRightSticky(total, 1);
            total.hi |= kTopBit;
            ++exponent;
        }
        return rounded(a.negative_, exponent, total);
    }
    const wide::U128 difference = wide::sub(big, small);
    if (difference == wide::U128{})
        return zero(false); // x - x is +0 when rounding to nearest
    // Only a gap of 0 or 1, where nothing was shifted out, can cancel more than one bit.
    const int shift = wide::countlZero(difference);
    return rounded(a.negative_, exponent - shift, wide::shiftLeft(difference, shift));
}

constexpr Extended Extended::product(Extended a, Extended b)
{
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
        return nan();
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero)
            return nan();
        return infinity(negative);
    }
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero)
        return zero(negative);
    // Both mantissas in [2^63, 2^64), so the exact product is in [2^126, 2^128).
    const wide::U128 bits = wide::mul(a.mantissa_, b.mantissa_);
    if (bits.hi & kTopBit)
        return rounded(negative, a.exponent_ + b.exponent_ + 1, bits);
    return rounded(negative, a.exponent_ + b.exponent_, wide::shiftLeft(bits, 1));
}

// The shop's two prices and rates that no double holds exactly, as the x87
// holds them: 1.2 and 0.05 rounded to 64 bits.
inline constexpr Extended kOnePointTwo = Extended::fromX87(0x3FFF, 0x999999999999999Au);
inline constexpr Extended kOneTwentieth = Extended::fromX87(0x3FFA, 0xCCCCCCCCCCCCCCCDu);

// quantity x factor, rounded once to double.
constexpr double extMul(std::int32_t quantity, Extended factor)
{
    return static_cast<double>(Extended(quantity) * factor);
}

constexpr double extMul(double value, Extended factor)
{
    return static_cast<double>(Extended(value) * factor);
}

constexpr double extAdd(double a, double b)
{
    return static_cast<double>(Extended(a) + Extended(b));
}

constexpr double extSub(double a, double b)
{
    return static_cast<double>(Extended(a) - Extended(b));
}

} // namespace corvale
