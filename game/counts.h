#pragma once
// Fish counts are signed 32-bit and saturate instead of wrapping; the week
// number wraps, but in a defined way.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace corvale {

inline std::int32_t saturate(std::int64_t value)
{
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lo, hi));
}

inline std::int32_t satAdd(std::int32_t a, std::int32_t b) { return saturate(std::int64_t{a} + b); }

inline std::int32_t satSub(std::int32_t a, std::int32_t b) { return saturate(std::int64_t{a} - b); }

// week + 1, wrapping from 2147483647 to -2147483648 (two's complement).
inline std::int32_t nextWeek(std::int32_t week)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(week) + 1u);
}

} // namespace corvale
