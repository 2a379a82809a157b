// Property fuzzer for the conversions. Every input is tried three ways: as a
// typed quantity, as the bytes of a double, and as the bytes of an int32.
// The checks use their own plain reference reading, never the code under test.
#include "numtext.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace corvale;

namespace {

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "property broken: %s: \"%s\"\n", what, text.c_str());
    std::abort();
}

void check(bool ok, const char* what, const std::string& text)
{
    if (!ok)
        fail(what, text);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The quantity rule read the slow, obvious way, one character at a time.
bool referenceValue(const std::string& t, std::int64_t& out)
{
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    std::size_t prefix = 0;
    if (i < t.size() && (t[i] == '$' || t[i] == 'x' || t[i] == 'X'))
        prefix = 1;
    else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X'))
        prefix = 2;
    if (prefix) {
        i += prefix;
        if (i == t.size())
            return false;
        std::uint64_t v = 0;
        int significant = 0;
        for (; i < t.size(); ++i) {
            const int d = hexDigit(t[i]);
            if (d < 0)
                return false;
            if (v != 0 || d != 0)
                ++significant;
            if (significant > 8)
                return false;
            v = v * 16 + static_cast<std::uint64_t>(d);
        }
        out = v >= 0x80000000u ? static_cast<std::int64_t>(v) - 0x100000000
                               : static_cast<std::int64_t>(v);
        return true;
    }
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    if (i == t.size())
        return false;
    std::uint64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return false;
        v = std::min<std::uint64_t>(v * 10 + static_cast<std::uint64_t>(t[i] - '0'), 10000000000u);
    }
    const std::int64_t s = negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
    if (s < INT32_MIN || s > INT32_MAX)
        return false;
    out = s;
    return true;
}

void checkStrToInt(const std::string& text)
{
    std::int64_t expected = 0;
    const bool valid = referenceValue(text, expected);
    try {
        const std::int32_t got = StrToInt(text);
        check(valid, "accepted a text the rule refuses", text);
        check(got == expected, "value is not what the digits spell", text);
    } catch (const ConvertError& e) {
        check(!valid, "refused a text the rule accepts", text);
        const std::string message = "'" + text + "' is not a valid integer value";
        check(std::strcmp(e.what(), message.c_str()) == 0, "wrong message", text);
    }
}

void checkInt(std::int32_t x)
{
    const std::string text = IntToStr(x);
    check(StrToInt(text) == x, "IntToStr does not read back", text);
    check(FloatToStr(x) == text, "FloatToStr differs from IntToStr", text);
}

// A figure read back: value = (negative ? -1 : 1) * m * 10^pow.
struct Figure {
    bool negative = false;
    std::uint64_t m = 0;
    int pow = 0;
    int digits = 0; // significant digits in m
    bool scientific = false;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the layout FloatToStr promises and refuses anything looser: no stray
// leading or trailing zeros, one digit before the point in scientific form.
bool readFigure(const std::string& t, Figure& f)
{
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') {
        f.negative = true;
        ++i;
    }
    std::string whole, fraction;
    while (i < t.size() && isDigit(t[i]))
        whole += t[i++];
    if (whole.empty() || (whole.size() > 1 && whole[0] == '0'))
        return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i]))
            fraction += t[i++];
        if (fraction.empty() || fraction.back() == '0')
            return false;
    }
    int exponent = 0;
    if (i < t.size() && t[i] == 'E') {
        f.scientific = true;
        ++i;
        const bool down = i < t.size() && t[i] == '-';
        if (down)
            ++i;
        std::string e;
        while (i < t.size() && isDigit(t[i]))
            e += t[i++];
        if (e.empty() || e.size() > 4 || (e.size() > 1 && e[0] == '0'))
            return false;
        if (whole.size() != 1 || whole == "0" || e == "0")
            return false;
        exponent = down ? -std::atoi(e.c_str()) : std::atoi(e.c_str());
    }
    if (i != t.size())
        return false;
    std::string all = whole + fraction;
    f.pow = exponent - static_cast<int>(fraction.size());
    while (all.size() > 1 && all.back() == '0') {
        all.pop_back();
        ++f.pow;
    }
    all.erase(0, all.find_first_not_of('0'));
    f.digits = static_cast<int>(all.size());
    if (f.digits == 0 || f.digits > 15)
        return false;
    f.m = std::strtoull(all.c_str(), nullptr, 10);
    return true;
}

void checkFloat(double x)
{
    if (x == 0 || !(x - x == 0)) // zero and the non-finite words are pinned by the unit tests
        return;
    const std::string text = FloatToStr(x);
    Figure f;
    check(readFigure(text, f), "not a figure of at most 15 digits", text);
    check(f.negative == (x < 0), "wrong sign", text);

    // Into long double: the largest doubles round up past the double range.
    long double back = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    check(ec == std::errc{} && ptr == text.data() + text.size(), "does not parse back", text);

    // 0.d1..dn x 10^E: fixed exactly when E is from -3 to 15.
    const int e = f.pow + f.digits;
    check(f.scientific == (e < -3 || e > 15), "wrong layout for its size", text);

    // The input to 30 digits: x ~ mx * 10^(ex - 29), close enough to judge the
    // 15th digit exactly in 128-bit integers.
    char buf[64];
    auto r =
        std::to_chars(buf, buf + sizeof buf, x < 0 ? -x : x, std::chars_format::scientific, 29);
    std::string mantissa(buf, 1);
    mantissa.append(buf + 2, 29);
    *r.ptr = '\0';
    const int ex = std::atoi(std::strchr(buf, 'e') + 1);
    unsigned __int128 mx = 0;
    for (char c : mantissa)
        mx = mx * 10 + static_cast<unsigned>(c - '0');

    const int shift = f.pow - (ex - 29);
    check(shift >= 0 && shift <= 30, "magnitude off", text);
    unsigned __int128 mt = f.m;
    for (int k = 0; k < shift; ++k)
        check(!__builtin_mul_overflow(mt, 10, &mt), "magnitude off", text);
    const unsigned __int128 diff = mt > mx ? mt - mx : mx - mt;
    // Half a unit of the 15th digit, plus the first step's half unit of the
    // 18th, plus the 30-digit reading's own rounding.
    const unsigned __int128 unit15 = 1000000000000000ull;
    check(diff <= unit15 / 2 + unit15 / 2000 + 1, "more than half a unit off at the 15th digit",
          text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkStrToInt(std::string(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(std::int32_t)) {
        std::int32_t x;
        std::memcpy(&x, data, sizeof x);
        checkInt(x);
    }
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        checkFloat(x);
    }
    return 0;
}
