#pragma once
// Money and food arithmetic is formed with a 64-bit mantissa and rounded to
// double only when the result is stored; that is what makes 3 goldfish cost
// the double nearest 3.6 rather than the one below it.
#include <cstdint>
#include <limits>

namespace corvale {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the money rules need an 80-bit extended long double (x86-64 Linux)");

using Extended = long double;

// quantity x factor, rounded once to double.
inline double extMul(std::int32_t quantity, Extended factor)
{
    return static_cast<double>(static_cast<Extended>(quantity) * factor);
}

inline double extMul(double value, Extended factor)
{
    return static_cast<double>(static_cast<Extended>(value) * factor);
}

inline double extAdd(double a, double b)
{
    return static_cast<double>(static_cast<Extended>(a) + static_cast<Extended>(b));
}

inline double extSub(double a, double b)
{
    return static_cast<double>(static_cast<Extended>(a) - static_cast<Extended>(b));
}

} // namespace corvale
