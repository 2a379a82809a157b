// Typed quantities to numbers: decimal or hexadecimal, leading spaces only.
#include "numtext.h"
#include "words.h"

#include <charconv>
#include <string_view>

namespace corvale {
namespace {

// The whole run must be digits of the base and fit in 32 bits. from_chars
// takes no sign, prefix or blank for an unsigned type, and leading zeros
// cost nothing, which is exactly the rule for both forms.
bool digitsValue(std::string_view run, int base, std::uint32_t& value)
{
    const char* end = run.data() + run.size();
    auto [ptr, ec] = std::from_chars(run.data(), end, value, base);
    return ec == std::errc{} && ptr == end;
}

std::size_t hexPrefix(std::string_view s)
{
    if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X'))
        return 1;
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        return 2;
    return 0;
}

// Eight hex digits are a 32-bit pattern: FFFFFFFF is -1.
bool hexValue(std::string_view digits, std::int32_t& value)
{
    std::uint32_t bits = 0;
    if (!digitsValue(digits, 16, bits))
        return false;
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool decimalValue(std::string_view s, std::int32_t& value)
{
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-'))
        s.remove_prefix(1);
    std::uint32_t magnitude = 0;
    if (!digitsValue(s, 10, magnitude) || magnitude > (negative ? 2147483648u : 2147483647u))
        return false;
    value = static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
    return true;
}

bool parse(std::string_view s, std::int32_t& value)
{
    while (!s.empty() && s[0] == ' ')
        s.remove_prefix(1);
    const std::size_t prefix = hexPrefix(s);
    return prefix ? hexValue(s.substr(prefix), value) : decimalValue(s, value);
}

} // namespace

std::int32_t StrToInt(const std::string& text)
{
    std::int32_t value = 0;
    if (!parse(text, value))
        throw ConvertError(
            say("Numbers", CORVALE_TEXT("Numbers", "'%1' is not a valid integer value"), {text}));
    return value;
}

} // namespace corvale
