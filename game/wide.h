#pragma once
// Unsigned 128-bit arithmetic from two 64-bit halves: just what the extended
// type needs to keep every bit of a 64 x 64-bit product or of an aligned sum.
// Plain C++ so that 32-bit targets, which have no 128-bit integer, work the same.
#include <bit>
#include <cstdint>

namespace corvale::wide {

struct U128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
    friend constexpr bool operator==(U128, U128) = default;
};

constexpr U128 mul(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    // The middle column gathers three terms of at most 32 bits each: no carry is lost.
    const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xFFFFFFFFu)};
}

// a + b; carry is set when the sum passed 2^128.
constexpr U128 add(U128 a, U128 b, bool& carry)
{
    const std::uint64_t lo = a.lo + b.lo;
    const std::uint64_t c = lo < a.lo ? 1 : 0;
    const std::uint64_t hi = a.hi + b.hi + c;
    carry = hi < a.hi || (c && hi == a.hi);
    return {hi, lo};
}

// a - b, for a >= b.
constexpr U128 sub(U128 a, U128 b)
{
    const std::uint64_t borrow = a.lo < b.lo ? 1 : 0;
    return {a.hi - b.hi - borrow, a.lo - b.lo};
}

constexpr int countlZero(U128 a)
{
    return a.hi ? std::countl_zero(a.hi) : 64 + std::countl_zero(a.lo);
}

// a << n, for n < 128.
constexpr U128 shiftLeft(U128 a, int n)
{
    if (n == 0)
        return a;
    if (n >= 64)
        return {a.lo << (n - 64), 0};
    return {(a.hi << n) | (a.lo >> (64 - n)), a.lo << n};
}

// a >> n, with every bit shifted out folded into the lowest bit ("sticky"),
// so that rounding can still tell an exact half from a little more.
constexpr U128 shiftRightSticky(U128 a, int n)
{
    if (n == 0)
        return a;
    if (n >= 128)
        return {0, (a.hi | a.lo) ? 1u : 0u};
    U128 r;
    std::uint64_t lost;
    if (n >= 64) {
        const int m = n - 64;
        lost = a.lo | (m ? a.hi << (64 - m) : 0);
        r = {0, m ? a.hi >> m : a.hi};
    } else {
        lost = a.lo << (64 - n);
        r = {a.hi >> n, (a.lo >> n) | (a.hi << (64 - n))};
    }
    r.lo |= lost ? 1u : 0u;
    return r;
}

} // namespace corvale::wide
