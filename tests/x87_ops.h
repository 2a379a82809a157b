#pragma once
// A seeded stream of the arithmetic the shop does, and worse: counts and
// doubles times the kind table's constants, sums and differences of money,
// and extended operands picked to land on every rounding path (exact ties,
// bits shifted out by a gap of 63 to 66 places, cancellation, results at the
// edges of double's range). Run through any arithmetic that has the
// Arith interface below, so that the game's Extended and the x87 hardware
// can be held against each other and against a fixed digest.
#include "extended.h"
#include "state.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>

namespace corvale::testing {

enum class OpKind : std::uint8_t { MulCount, MulMoney, MulAny, Add, Sub, Narrow };

struct Op {
    OpKind kind;
    std::int32_t count;
    double a, b;   // doubles, for the rules' own operations
    Extended x, y; // extended operands, for the rounding paths
};

// Everything an operation gives: the extended result and its rounding to double.
struct Outcome {
    Extended::X87 wide;
    std::uint64_t narrow;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The constants a count or a double meets in the rules: every price and
// ration of the kind table and the food's price per unit.
inline std::array<Extended, 21> ruleConstants()
{
    std::array<Extended, 21> all{};
    std::size_t i = 0;
    for (const KindInfo& kind : KindTable) {
        all[i++] = kind.price;
        for (Extended ration : kind.ration)
            all[i++] = ration;
    }
    all[i] = kOneTwentieth;
    return all;
}

class OpStream {
public:
    explicit OpStream(std::uint64_t seed) : rng_(seed) {}

    Op next()
    {
        Op op{};
        const std::uint64_t pick = rng_() % 100;
        if (pick < 15) {
            op.kind = OpKind::MulCount;
            op.count = anyCount();
            op.y = constant();
        } else if (pick < 30) {
            op.kind = OpKind::MulMoney;
            op.a = anyDouble();
            op.y = constant();
        } else if (pick < 45) {
            op.kind = OpKind::MulAny;
            op.x = anyExtended(anyExponent());
            op.y = anyExtended(anyExponent());
        } else if (pick < 80) {
            op.kind = pick < 62 ? OpKind::Add : OpKind::Sub;
            pickPair(op);
        } else {
            op.kind = OpKind::Narrow;
            op.x = nearDoubleEdges();
        }
        return op;
    }

private:
    std::uint64_t bits(int n) { return rng_() >> (64 - n); }
    bool coin() { return (rng_() & 1) != 0; }

    std::int32_t anyCount()
    {
        static constexpr std::array<std::int32_t, 6> edges{
            0,
            1,
            -1,
            2,
            std::numeric_limits<std::int32_t>::max(),
            std::numeric_limits<std::int32_t>::min()};
        if (rng_() % 8 == 0)
            return edges[rng_() % edges.size()];
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(rng_()));
    }

    Extended constant()
    {
        static const std::array<Extended, 21> all = ruleConstants();
        return all[rng_() % all.size()];
    }

    double anyDouble()
    {
        static constexpr double inf = std::numeric_limits<double>::infinity();
        static constexpr std::array<double, 14> edges{0.0,
                                                      -0.0,
                                                      inf,
                                                      -inf,
                                                      std::numeric_limits<double>::quiet_NaN(),
                                                      std::numeric_limits<double>::denorm_min(),
                                                      -std::numeric_limits<double>::denorm_min(),
                                                      std::numeric_limits<double>::min(),
                                                      std::numeric_limits<double>::max(),
                                                      -std::numeric_limits<double>::max(),
                                                      1.0,
                                                      100.0,
                                                      2147483647.0,
                                                      -2147483648.0};
        switch (rng_() % 8) {
        case 0:
            return edges[rng_() % edges.size()];
        case 1:
        case 2: { // money as the shop holds it: a count at a price, mostly small
            // Drawn one after the other: the two operands of * may be worked
            // out in either order, and compilers for arm and x86 differ there.
            const Extended price = constant();
            const auto count = static_cast<std::int32_t>(bits(24));
            return static_cast<double>(Extended(count) * price);
        }
        case 3: { // a subnormal
            const std::uint64_t sign = coin() ? std::uint64_t{1} << 63 : 0;
            return std::bit_cast<double>(sign | (rng_() >> 12));
        }
        default: // any bit pattern: every exponent, the odd NaN
            return std::bit_cast<double>(rng_());
        }
    }

    int anyExponent() { return static_cast<int>(rng_() % 2400) - 1200; }

    std::uint64_t anyMantissa()
    {
        static constexpr std::uint64_t top = std::uint64_t{1} << 63;
        switch (rng_() % 6) {
        case 0:
            return ~std::uint64_t{0};
        case 1:
            return top | 1;
        case 2: // few bits set, so products and sums come out exact or on a tie
            return top | (rng_() & rng_() & rng_() & rng_());
        default:
            return top | rng_();
        }
    }

    Extended anyExtended(int exponent)
    {
        const auto signExponent =
            static_cast<std::uint16_t>((coin() ? 0x8000 : 0) | (exponent + 16383));
        return Extended::fromX87(signExponent, anyMantissa());
    }

    // Two operands whose exponents differ by 0 to 140, most often by the
    // gaps where bits are shifted out around the 64 kept ones; or two doubles.
    void pickPair(Op& op)
    {
        if (rng_() % 4 == 0) {
            op.a = anyDouble();
            // Another double, or one a few places or a few binades away.
            const auto near =
                std::bit_cast<std::uint64_t>(op.a) + (coin() ? bits(4) : bits(3) << 52);
            op.b = coin() ? anyDouble() : std::bit_cast<double>(near);
            op.x = Extended(op.a);
            op.y = Extended(op.b);
            return;
        }
        const int exponent = anyExponent();
        const int gap =
            rng_() % 3 == 0 ? 62 + static_cast<int>(rng_() % 6) : static_cast<int>(rng_() % 141);
        op.x = anyExtended(exponent);
        op.y = anyExtended(exponent - gap);
        if (coin())
            std::swap(op.x, op.y);
    }

    // Values whose rounding to double lands at its largest or smallest
    // numbers, or on an exact tie between two doubles.
    Extended nearDoubleEdges()
    {
        int exponent;
        switch (rng_() % 3) {
        case 0:
            exponent = 1020 + static_cast<int>(rng_() % 6);
            break;
        case 1:
            exponent = -1020 - static_cast<int>(rng_() % 60);
            break;
        default:
            exponent = static_cast<int>(rng_() % 200) - 100;
            break;
        }
        std::uint64_t mantissa = anyMantissa();
        if (coin()) {
            // Cut exactly half-way below the last place a double of this
            // exponent keeps (11 bits for a normal one, more for a subnormal).
            const int drop = exponent >= -1022 ? 11 : std::min(63, -1011 - exponent);
            const std::uint64_t low = (std::uint64_t{1} << drop) - 1;
            mantissa =
                (mantissa & ~low) | (std::uint64_t{1} << (drop - 1)) | (std::uint64_t{1} << 63);
        }
        const auto signExponent =
            static_cast<std::uint16_t>((coin() ? 0x8000 : 0) | (exponent + 16383));
        return Extended::fromX87(signExponent, mantissa);
    }

    std::mt19937_64 rng_;
};

// Arith: the game's own extended arithmetic.
struct SoftArith {
    using T = Extended;
    static T from(double d) { return Extended(d); }
    static T from(std::int32_t n) { return Extended(n); }
    static T from(Extended e) { return e; }
    static Extended::X87 pattern(T t) { return t.toX87(); }
    static double narrow(T t) { return static_cast<double>(t); }
    static bool isNaN(T t) { return t.isNaN(); }
};

// One operation through an arithmetic. NaNs compare by being NaN: the x87's
// NaN patterns are not part of the shop's rules.
template <class Arith> Outcome perform(const Op& op)
{
    using T = typename Arith::T;
    T r{};
    switch (op.kind) {
    case OpKind::MulCount:
        r = Arith::from(op.count) * Arith::from(op.y);
        break;
    case OpKind::MulMoney:
        r = Arith::from(op.a) * Arith::from(op.y);
        break;
    case OpKind::MulAny:
        r = Arith::from(op.x) * Arith::from(op.y);
        break;
    case OpKind::Add:
        r = Arith::from(op.x) + Arith::from(op.y);
        break;
    case OpKind::Sub:
        r = Arith::from(op.x) - Arith::from(op.y);
        break;
    case OpKind::Narrow:
        r = Arith::from(op.x);
        break;
    }
    if (Arith::isNaN(r))
        return {{0xFFFF, 0}, 0x7FF8000000000000u};
    const double d = Arith::narrow(r);
    return {Arith::pattern(r), std::bit_cast<std::uint64_t>(d)};
}

// The digest of the stream's first million outcomes, as the x87 gives them:
// extended_x87_test.cpp checks the hardware against it on every x86 run.
inline constexpr std::uint64_t kDigestSeed = 20261217;
inline constexpr int kDigestCount = 1'000'000;
inline constexpr std::uint64_t kX87Digest = 0x0AAA598CF0432577u;

// FNV-1a over every outcome of the first `count` operations of the stream.
template <class Arith> std::uint64_t digest(std::uint64_t seed, int count)
{
    OpStream stream(seed);
    std::uint64_t h = 0xCBF29CE484222325u;
    const auto mix = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 0x100000001B3u;
        }
    };
    for (int i = 0; i < count; ++i) {
        const Outcome o = perform<Arith>(stream.next());
        mix(o.wide.signExponent);
        mix(o.wide.mantissa);
        mix(o.narrow);
    }
    return h;
}

} // namespace corvale::testing
