// Figures to text: the game's two-step rounding to 15 significant digits.
#include "numtext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace corvale {
namespace {

std::string g_separator = ".";

// value = 0.d1 d2 ... dn x 10^exponent, d1 not 0.
struct Digits {
    std::array<char, 18> d{};
    int count = 0;
    int exponent = 0;
};

// The exact binary value to 18 significant digits, half to even: libstdc++'s
// to_chars with a precision is exact, so we never round twice here.
Digits eighteenDigits(double magnitude)
{
    // "d.ddddddddddddddddde-ddd"
    std::array<char, 32> buf;
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                             std::chars_format::scientific, 17);
    Digits out;
    out.d[0] = buf[0];
    std::memcpy(out.d.data() + 1, buf.data() + 2, 17);
    out.count = 18;
    int exp = 0;
    std::from_chars(buf.data() + 21, res.ptr, exp);
    out.exponent = (buf[20] == '-' ? -exp : exp) + 1;
    return out;
}

// Half up at the fifteenth digit, on the 18-digit string (not on the binary
// value): a carry through all nines becomes 1 with the exponent bumped.
void roundToFifteen(Digits& x)
{
    x.count = 15;
    if (x.d[15] >= '5') {
        int i = 14;
        while (i >= 0 && x.d[i] == '9')
            x.d[i--] = '0';
        if (i < 0) {
            x.d[0] = '1';
            ++x.exponent;
        } else {
            ++x.d[i];
        }
    }
    while (x.count > 1 && x.d[x.count - 1] == '0')
        --x.count;
}

// Short figures stay in the string's own small buffer; the longest (a sign,
// 15 digits, zeros and a four-byte separator) takes one allocation, as
// copying them out of a buffer of ours did.
void put(std::string& out, const char* s, int n) { out.append(s, static_cast<std::size_t>(n)); }
void fill(std::string& out, int n) { out.append(static_cast<std::size_t>(n), '0'); }
void separator(std::string& out) { out += g_separator; }
void number(std::string& out, int v)
{
    std::array<char, 12> digits;
    out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), v).ptr);
}

void fixed(std::string& out, const Digits& x)
{
    if (x.exponent > 0) {
        const int whole = x.exponent;
        if (x.count <= whole) {
            put(out, x.d.data(), x.count);
            fill(out, whole - x.count);
        } else {
            put(out, x.d.data(), whole);
            separator(out);
            put(out, x.d.data() + whole, x.count - whole);
        }
    } else {
        out += '0';
        separator(out);
        fill(out, -x.exponent);
        put(out, x.d.data(), x.count);
    }
}

void scientific(std::string& out, const Digits& x)
{
    out += x.d[0];
    if (x.count > 1) {
        separator(out);
        put(out, x.d.data() + 1, x.count - 1);
    }
    out += 'E';
    number(out, x.exponent - 1);
}

// The figures never reach infinity or NaN; if one ever does, say so plainly.
std::string nonFinite(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Length of the UTF-8 character that starts with this byte; 0 if it can't.
int charLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

std::string FloatToStr(double value)
{
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return nonFinite(value);
    Digits x = eighteenDigits(std::fabs(value));
    roundToFifteen(x);
    std::string out;
    if (value < 0)
        out += '-';
    if (x.exponent >= -3 && x.exponent <= 15)
        fixed(out, x);
    else
        scientific(out, x);
    return out;
}

std::string IntToStr(std::int32_t value)
{
    std::array<char, 12> buf;
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), res.ptr);
}

// Only the first character counts, as with the desktop's own setting; an
// empty or broken one leaves the point.
void SetDecimalSeparator(const std::string& separator)
{
    const int n = separator.empty() ? 0 : charLength(static_cast<unsigned char>(separator[0]));
    bool whole = n > 0 && static_cast<int>(separator.size()) >= n;
    for (int i = 1; whole && i < n; ++i)
        whole = (static_cast<unsigned char>(separator[i]) & 0xC0) == 0x80;
    g_separator = whole ? separator.substr(0, n) : ".";
}

const std::string& DecimalSeparator() { return g_separator; }

} // namespace corvale
